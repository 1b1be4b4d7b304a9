// The plain and the vendor look; the XP look is in ZuXPStyle.cpp.

#include "src/panels/ZuComponentStyles.h"

#include "platform/classes/Resources.h"
#include "platform/rtl/Exception.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/PngImage.h"

namespace zu {
namespace {

// The vendor look's border and group colours.
constexpr vcl::TColor kQuorvaneBorder = 0xAB4D2A;
// TColor keeps red in the lowest byte, so 0xC97534 is red 0x34, green 0x75, blue 0xC9.
constexpr vcl::TColor kQuorvaneGroup = 0xC97534;

// Changes a local copy of the style set and writes it back through SetStyle, so an italic or
// underline already set stays.
void AddBold(vcl::TFont* Font) {
  vcl::TFontStyles style = Font->GetStyle();
  style.Include(vcl::fsBold);
  Font->SetStyle(style);
}

}  // namespace

// Both gradients get the same colour at either end, so header and group are flat fills. Settings
// not named here keep the values they had.
void ApplyPlainLook(TZuGroupBaseStyle* Style) {
  Style->GetBody()->SetBorderColor(vcl::clBtnFace);
  Style->GetBody()->SetBodyColor(vcl::clWindow);
  Style->GetHeader()->SetBorderColor(vcl::clBtnFace);
  Style->GetHeader()->GetGradient()->SetStartColor(vcl::clBtnFace);
  Style->GetHeader()->GetGradient()->SetEndColor(vcl::clBtnFace);
  AddBold(Style->GetHeader()->GetFont());
  AddBold(Style->GetHeader()->GetFocusFont());
  Style->GetGroup()->GetGradient()->SetTopColor(vcl::clWindow);
  Style->GetGroup()->GetGradient()->SetBottomColor(vcl::clWindow);
}

// ---- TZuCustomComponentStyle

TZuCustomComponentStyle::TZuCustomComponentStyle(vcl::TComponent* AOwner)
    : TZuGroupBaseStyle(AOwner), FPanels(new TZuPanelStyleWrapper(this)) {
  ApplyPlainLook(this);
}

// The wrapper belongs to the style for its whole life: SetPanels assigns into it and does not swap
// the pointer.
TZuCustomComponentStyle::~TZuCustomComponentStyle() { vcl::FreeAndNil(FPanels); }

// ---- TZuQuorvaneComponentStyle

TZuQuorvaneComponentStyle::TZuQuorvaneComponentStyle(vcl::TComponent* AOwner)
    : TZuCustomAnimatedComponentStyle(AOwner) {
  TZuPanelBodyStyle* body = GetBody();
  body->SetBodyColor(vcl::clWhite);
  body->SetBorderColor(kQuorvaneBorder);
  TZuPanelHeaderStyle* header = GetHeader();
  header->SetBorderColor(kQuorvaneBorder);
  TZuPanelHeaderButton* button = header->GetButton();
  // Image indexes into FImages, which LoadImages hands to the button. Hot and pressed share a
  // picture: 3 for maximize, 2 for minimize, so the strip must supply indexes 0 to 3 in that
  // order.
  button->SetMaximize(1);
  button->SetMaximizeHot(3);
  button->SetMaximizePressed(3);
  button->SetMinimize(0);
  button->SetMinimizeHot(2);
  button->SetMinimizePressed(2);
  header->GetHeaderImage()->SetDoStretch(true);
  header->GetHeaderImage()->SetStretchPointAt(1);
  header->GetHeaderImage()->SetTransparent(false);
  header->SetHeight(23);
  for (vcl::TFont* font : {header->GetFont(), header->GetFocusFont()}) {
    font->SetColor(vcl::clWhite);
    AddBold(font);
  }
  header->SetEdgeWidth(3);
  // Must exist before LoadImages, which adds the button strip to it. The style is its owner and
  // frees it, so no destructor is needed for it.
  FImages = new vcl::TImageList(this);
  LoadImages();
  GetAnimation()->SetEnabled(true);
  GetGroup()->GetGradient()->SetTopColor(kQuorvaneGroup);
  GetGroup()->GetGradient()->SetBottomColor(kQuorvaneGroup);
}

void TZuQuorvaneComponentStyle::LoadImages() {
  // The constructor calls this method, so an exception let out here would abort the creation of
  // the style.
  try {
    vcl::TResourceStream face(vcl::HInstance, "QUORVANE_HEADER_IMAGE", kStyleDataResourceType);
    vcl::TPNGObject png;
    png.LoadFromStream(face);
    // The PNG object is a local that dies with this block, so the picture is passed on by Assign,
    // not by pointer.
    GetHeader()->GetHeaderImage()->GetImage()->Assign(&png);
    vcl::TResourceStream buttons(vcl::HInstance, "QUORVANE_HEADER_BUTTON", kStyleDataResourceType);
    vcl::TBitmap strip;
    strip.LoadFromStream(buttons);
    // Red marks the strip's transparent pixels.
    FImages->AddMasked(&strip, vcl::clRed);
    // Reached only after both resources were read; a failure above leaves the button without this
    // list.
    GetHeader()->GetButton()->SetImageList(FImages);
  } catch (const vcl::Exception&) {
    // The look stays without the images that could not be read.
  }
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuCustomComponentStyle)
  ZU_PROPERTY(Object, Panels);
  ZU_PROPERTY(Object, Group);
  ZU_EVENT(OnChange);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuCustomAnimatedComponentStyle)
  p.Object("Animation", &ThisClass::GetAnimationStyle, &ThisClass::SetAnimationStyle);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu

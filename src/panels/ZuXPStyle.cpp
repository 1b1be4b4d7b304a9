// The XP look: the theme's explorer-bar parts while themes are on, fallback buttons otherwise.

#include "platform/classes/Resources.h"
#include "platform/vcl/forms/Themes.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "src/panels/ZuComponentStyles.h"

namespace zu {
namespace {

// Fills one image list with header button pictures and tells the header button which index serves
// which state. The constructor and UpdateStyleData both go through LoadImages, where StyleEnabled
// chooses between drawing theme parts and loading a bitmap resource. The themed path also renders
// the header face, the body background and the group bitmap, and ends by telling the clients.
constexpr vcl::Integer kButtonSize = 18;

void DrawPart(vcl::TBitmap* Bitmap, vcl::TThemedExplorerBar Part, const vcl::TRect& Rect) {
  const vcl::TThemeServices& themes = vcl::ThemeServices();
  themes.DrawElement(Bitmap->GetCanvas()->GetHandle(), themes.GetElementDetails(Part), Rect);
}

void SetButtonIndexes(TZuPanelHeaderButton* Button, vcl::TImageIndex Minimize,
                      vcl::TImageIndex MinimizeHot, vcl::TImageIndex MinimizePressed,
                      vcl::TImageIndex Maximize, vcl::TImageIndex MaximizeHot,
                      vcl::TImageIndex MaximizePressed) {
  Button->SetMinimize(Minimize);
  Button->SetMinimizeHot(MinimizeHot);
  Button->SetMinimizePressed(MinimizePressed);
  Button->SetMaximize(Maximize);
  Button->SetMaximizeHot(MaximizeHot);
  Button->SetMaximizePressed(MaximizePressed);
  Button->SetRightOffset(2);
}

}  // namespace

TZuXPComponentStyle::TZuXPComponentStyle(vcl::TComponent* AOwner)
    : TZuCustomAnimatedComponentStyle(AOwner) {
  ApplyPlainLook(this);
  // The list and the bitmap must exist before LoadImages, which uses both. The style owns the list
  // as a component, while the bitmap has no owner and is freed in the destructor.
  FImages = new vcl::TImageList(this);
  FGroupBitmap = new vcl::TBitmap;
  LoadImages();
  GetAnimation()->SetEnabled(true);
}

TZuXPComponentStyle::~TZuXPComponentStyle() { vcl::FreeAndNil(FGroupBitmap); }

bool TZuXPComponentStyle::StyleEnabled() {
  // False at design time, so the designer shows the fallback buttons even when themes are on.
  return !IsDesigning() && !IsDestroying() && vcl::ThemeServices().GetThemesEnabled();
}

vcl::TPersistent* TZuXPComponentStyle::GetObjectStyleElement(vcl::Integer ElementId) {
  // Without themes the bitmap may never have been drawn, so it is not handed out.
  if (ElementId == seGroupImage) return StyleEnabled() ? FGroupBitmap : nullptr;
  return TZuCustomAnimatedComponentStyle::GetObjectStyleElement(ElementId);
}

bool TZuXPComponentStyle::StyledElementEnabled(vcl::Integer ElementId) {
  if (ElementId == seGroupImage) return StyleEnabled();
  return TZuCustomAnimatedComponentStyle::StyledElementEnabled(ElementId);
}

vcl::Integer TZuXPComponentStyle::UpdateStyleData(vcl::Integer) {
  if (StyleEnabled()) LoadImages();
  return 0;
}

void TZuXPComponentStyle::LoadImages() {
  // Emptying the list first makes new images start at index 0 again, which the fixed button
  // indexes rely on. The list cuts strips by its width and height, so these are set before
  // anything is added.
  FImages->Clear();
  FImages->SetWidth(kButtonSize);
  FImages->SetHeight(kButtonSize);
  if (StyleEnabled()) {
    DrawThemedImages();
  } else {
    LoadFallbackImages();
  }
}

void TZuXPComponentStyle::LoadFallbackImages() {
  vcl::TResourceStream buttons(vcl::HInstance, "XP_HEADER_BUTTON", kStyleDataResourceType);
  vcl::TBitmap strip;
  strip.LoadFromStream(buttons);
  // Red pixels of the strip become transparent.
  FImages->AddMasked(&strip, vcl::clRed);
  TZuPanelHeaderButton* button = GetHeader()->GetButton();
  button->SetImageList(FImages);
  // The fallback strip has no separate pressed pictures: minimize uses image 2 and, hot or
  // pressed, image 1; maximize uses image 0 and, hot or pressed, image 3.
  SetButtonIndexes(button, 2, 1, 1, 0, 3, 3);
}

void TZuXPComponentStyle::DrawThemedImages() {
  TZuPanelHeaderStyle* header = GetHeader();
  vcl::TBitmap face;
  face.SetSize(200, 50);
  // Drawn 60 rows high, so that the part's lower edge falls outside the face.
  DrawPart(&face, vcl::tebNormalGroupHead, vcl::TRect{0, 0, 200, 60});
  // Assign copies the picture, so the local bitmap may go at the end of the method.
  header->GetHeaderImage()->GetImage()->Assign(&face);
  header->GetHeaderImage()->SetTransparent(false);
  header->GetHeaderImage()->SetDoStretch(true);
  header->GetHeaderImage()->SetStretchPointAt(1);
  header->SetEdgeWidth(4);

  vcl::TBitmap strip;
  strip.SetSize(6 * kButtonSize, kButtonSize);
  // The strip is first filled with the colour that AddMasked takes as transparent; whatever the
  // theme leaves undrawn around a button then shows the header behind it.
  strip.GetCanvas()->GetBrush()->SetColor(vcl::clLime);
  strip.GetCanvas()->FillRect(vcl::TRect{0, 0, 6 * kButtonSize, kButtonSize});
  // The order fixes the image indexes passed to SetButtonIndexes below: collapse at 0 to 2 for
  // minimize, expand at 3 to 5 for maximize.
  const vcl::TThemedExplorerBar parts[] = {
      vcl::tebNormalGroupCollapseNormal,  vcl::tebNormalGroupCollapseHot,
      vcl::tebNormalGroupCollapsePressed, vcl::tebNormalGroupExpandNormal,
      vcl::tebNormalGroupExpandHot,       vcl::tebNormalGroupExpandPressed};
  // Each part fills its own 18-pixel cell; for i = 2 that is x from 36 to 54 in a strip 108 wide.
  for (vcl::Integer i = 0; i < 6; ++i)
    DrawPart(&strip, parts[i], vcl::TRect{i * kButtonSize, 0, (i + 1) * kButtonSize, kButtonSize});
  FImages->AddMasked(&strip, vcl::clLime);
  header->GetButton()->SetImageList(FImages);
  SetButtonIndexes(header->GetButton(), 0, 1, 2, 3, 4, 5);

  vcl::TBitmap body;
  body.SetSize(400, 400);
  DrawPart(&body, vcl::tebNormalGroupBackground, vcl::TRect{0, 0, 400, 400});
  GetBody()->GetBodyImage()->Assign(&body);

  // Drawn in place, because clients get this very object from GetObjectStyleElement. In the
  // constructor the Changed call that follows has no effect, as no client has registered yet.
  FGroupBitmap->SetSize(200, 500);
  DrawPart(FGroupBitmap, vcl::tebHeaderBackgroundNormal, vcl::TRect{0, 0, 200, 500});
  // The group reads the bitmap through its element; tell it the background changed.
  Changed(seGroup);
}

}  // namespace zu

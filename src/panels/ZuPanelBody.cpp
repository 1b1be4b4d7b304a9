// The panel body: its bitmap, the fade towards the group's background, and the item area.

#include <algorithm>
#include <cmath>

#include "platform/gdi/Blit.h"
#include "platform/user/Rect.h"
#include "src/panels/ZuGradients.h"
#include "src/panels/ZuGroup.h"
#include "src/panels/ZuPanel.h"
#include "src/panels/ZuPanelParts.h"
#include "src/panels/ZuStoreValue.h"

namespace zu {
namespace {

// The most a collapsing body fades: 155 of 255.
constexpr vcl::Single kMaxFadeAlpha = 155;

}  // namespace

// Both handlers lead to BodyChanged, so a picture or gradient edited in place makes the bitmap
// stale just as a setter does.
TZuPanelBody::TZuPanelBody(vcl::TComponent* AOwner)
    : TZuPanelItemsContainer(AOwner),
      FBodyImage(new vcl::TPicture),
      FGradient(new TZuPanelBodyGradient),
      FBitmap(new vcl::TBitmap) {
  FBodyImage->SetOnChange([this](vcl::TObject*) { BodyChanged(); });
  FGradient->SetOnChange([this](vcl::TObject*) { BodyChanged(); });
  FBitmap->SetPixelFormat(vcl::pf32bit);
  FControlStyle.Include(vcl::csReplicatable);
  SetBounds(0, 0, 100, 100);
}

TZuPanelBody::~TZuPanelBody() {
  vcl::FreeAndNil(FBitmap);
  vcl::FreeAndNil(FGradient);
  vcl::FreeAndNil(FBodyImage);
}

// ---- Properties

void TZuPanelBody::SetBorderWidth(vcl::Integer Value) {
  if (StoreValue(FBorderWidth, Value)) BodyChanged();
}

void TZuPanelBody::SetBorderColor(vcl::TColor Value) {
  if (StoreValue(FBorderColor, Value)) BodyChanged();
}

// The panel takes the new colour as well, and just when StoreValue reports a change; an equal
// value returns before any repaint.
void TZuPanelBody::SetBodyColor(vcl::TColor Value) {
  if (!StoreValue(FBodyColor, Value)) return;
  BodyChanged();
  if (TZuBasePanel* panel = GetOwnerPanel()) panel->SetColor(Value);
}

// Copies the elements the style enables and leaves the others as they are. Each value goes through
// its setter, so the bitmap is marked stale by the same path as a direct change.
void TZuPanelBody::ApplyStyle(TZuGroupBaseStyle* Style) {
  if (!Style || IsDestroying()) return;
  TZuPanelBodyStyle* body = Style->GetBody();
  const auto provides = [Style](vcl::Integer Id) { return Style->StyledElementEnabled(Id); };
  if (provides(seBodyImage)) SetBodyImage(body->GetBodyImage());
  if (provides(seBodyBorderWidth)) SetBorderWidth(body->GetBorderWidth());
  if (provides(seBodyColor)) SetBodyColor(body->GetBodyColor());
  if (provides(seBodyBorderColor)) SetBorderColor(body->GetBorderColor());
  if (provides(seBodyGradient)) SetGradient(body->GetGradient());
  if (provides(seBodyFont)) SetFont(body->GetFont());
}

// Null while the body has no parent or its parent is not a TZuBasePanel; callers have to test for
// that.
TZuBasePanel* TZuPanelBody::GetOwnerPanel() const {
  return dynamic_cast<TZuBasePanel*>(GetParent());
}

vcl::Integer TZuPanelBody::OwnerHeaderHeight() const {
  TZuBasePanel* panel = GetOwnerPanel();
  return panel ? panel->GetHeaderHeight() : 0;
}

// ---- Layout

vcl::TRect TZuPanelBody::GetAdjustedClientRect() const {
  // The top edge also skips the header, because the body reaches up behind it. A 100 by 100 body
  // with a border of 1 and a header of 25 gives left 1, top 26, right 99, bottom 99.
  return vcl::TRect{FBorderWidth, OwnerHeaderHeight() + FBorderWidth, GetWidth() - FBorderWidth,
                    GetHeight() - FBorderWidth};
}

void TZuPanelBody::AdjustClientRect(vcl::TRect& Rect) { Rect = GetAdjustedClientRect(); }

// Inside a panel the answer is the opposite of the panel's own, so that one of the two aligns the
// items and not both.
bool TZuPanelBody::CanAlignPanelItems() const {
  TZuBasePanel* panel = GetOwnerPanel();
  return panel ? !panel->CanAlignPanelItems() : TZuPanelItemsContainer::CanAlignPanelItems();
}

// ---- The bitmap

vcl::TBitmap* TZuPanelBody::CreateGradientBitmap(vcl::Integer AWidth, vcl::Integer AHeight) const {
  const bool vertical = FGradient->GetDirection() == gdVertical;
  const vcl::TColor start = FGradient->GetStartColor();
  const vcl::TColor end = FGradient->GetEndColor();
  // The number of colour steps is the length along the gradient: rows when it is vertical, columns
  // otherwise. The caller owns the returned bitmap, and PaintBitmap frees it.
  const vcl::Integer count = vertical ? AHeight : AWidth;
  return CreateGradient(AWidth, AHeight, vertical,
                        [&](vcl::Integer i) { return LinearGradientColor(start, end, i, count); });
}

// Just marks the bitmap stale. Draw rebuilds it at the next paint, so several changes in a row
// cost one rebuild.
void TZuPanelBody::BodyChanged() {
  FBitmapValid = false;
  Invalidate();
}

// Rebuilds the bitmap at once instead of leaving it to the next Draw.
void TZuPanelBody::InitBodyImage() {
  PaintBitmap();
  Invalidate();
}

void TZuPanelBody::PaintBitmap() {
  const vcl::Integer w = GetWidth();
  const vcl::Integer h = GetHeight();
  // An empty body leaves FBitmapValid as it was; Draw tests the flag again for this case.
  if (w < 1 || h < 1) return;
  const vcl::Integer bw = FBorderWidth;
  FBitmap->SetSize(w, h);
  vcl::TCanvas* canvas = FBitmap->GetCanvas();
  canvas->GetPen()->SetStyle(vcl::psSolid);
  canvas->GetPen()->SetWidth(std::max(bw, 1));
  canvas->GetPen()->SetColor(FBorderColor);
  canvas->GetBrush()->SetColor(FBodyColor);
  canvas->GetBrush()->SetStyle(vcl::bsSolid);
  const vcl::TRect client{0, 0, w, h};
  bool painted = false;
  vcl::TGraphic* image = FBodyImage->GetGraphic();
  // A picture wins over the gradient, and the gradient over the plain colour.
  if (image && !image->GetEmpty()) {
    vcl::TBitmap picture;
    picture.Assign(image);
    // The picture starts below the header and stays clear of the frame at the left, right and
    // bottom. With a size of 100 by 100, a border of 1 and a header of 25 it fills 1, 25 to 99,
    // 99.
    canvas->StretchDraw(vcl::TRect{bw, OwnerHeaderHeight(), w - bw, h - bw}, &picture);
    painted = true;
  } else if (FGradient->GetEnabled()) {
    vcl::TBitmap* gradient = CreateGradientBitmap(w, h);
    canvas->CopyRect(client, gradient->GetCanvas(), client);
    gradient->Free();
    painted = true;
  }
  // Rectangle fills its inside with the brush. A clear brush keeps the picture or gradient; a
  // solid one lays down the body colour in the same call as the frame.
  canvas->GetBrush()->SetStyle(painted ? vcl::bsClear : vcl::bsSolid);
  if (bw > 0) {
    // The wide pen is centred on the outline; this keeps the whole frame inside the bitmap.
    const vcl::Integer e = bw % 2 == 0 ? 1 : 0;
    // GDI leaves out the right and bottom coordinates, so with w 100 and a border of 2 the outline
    // runs in columns 1 and 99, and the pen covers 0 to 1 and 98 to 99.
    canvas->Rectangle(bw / 2, 0, w - bw / 2 + e, h - bw / 2 + e);
  } else if (!painted) {
    // Without a border Rectangle is not called, so the plain colour has to be filled here.
    canvas->FillRect(client);
  }
  FBitmapValid = true;
  if (IsDesigning()) {
    if (TZuBasePanel* panel = GetOwnerPanel()) panel->Invalidate();
  }
}

// ---- Painting

void TZuPanelBody::Paint() {
  TZuPanelItemsContainer::Paint();
  Draw();
}

void TZuPanelBody::Draw() {
  if (!FBitmapValid) PaintBitmap();
  // Still false when PaintBitmap returned early for an empty size; there is nothing to copy then.
  if (!FBitmapValid) return;
  TZuBasePanel* panel = GetOwnerPanel();
  vcl::TCanvas* canvas = GetCanvas();
  const vcl::TRect clip = canvas->GetClipRect();
  // The body's top lies at panel height - body height, so rows above this one are under the
  // header.
  const vcl::Integer firstVisible =
      panel ? OwnerHeaderHeight() + GetHeight() - panel->GetHeight() : 0;
  // With a panel 60 high, a body of 100 and a header of 25, firstVisible is 25 + 100 - 60 = 65.
  // Row 65 lies at 60 - 100 + 65 = 25 in the panel, just below the header.
  const vcl::TRect visible{clip.left, std::max(clip.top, firstVisible), clip.right, clip.bottom};
  if (visible.bottom <= visible.top || visible.right <= visible.left) return;
  // The bitmap has the body's own coordinates, so source and target are the same rectangle. The
  // background has to be blended after this copy, which would otherwise cover it.
  canvas->CopyRect(visible, FBitmap->GetCanvas(), visible);
  if (FAnimating) BlendGroupBackground(visible);
}

// Only the part of the group's background that exists is blended, over the same part of the
// body; a body beside or beyond the group's bitmap blends nothing there.
void TZuPanelBody::BlendGroupBackground(const vcl::TRect& Rect) {
  TZuBasePanel* panel = GetOwnerPanel();
  auto* group = panel ? dynamic_cast<TZuGroup*>(panel->GetParent()) : nullptr;
  if (!group) return;
  const win::BYTE alpha = FadeAlpha();
  if (alpha == 0) return;
  vcl::TBitmap* background = group->GetBackgroundBitmap();
  const vcl::Integer dx = panel->GetLeft();
  // The body's top is relative to the panel, so both tops are added. With a panel at 200 and a
  // body at -40, body row 65 reads background row 225.
  const vcl::Integer dy = panel->GetTop() + GetTop();
  win::RECT source{Rect.left + dx, Rect.top + dy, Rect.right + dx, Rect.bottom + dy};
  const win::RECT available{0, 0, background->GetWidth(), background->GetHeight()};
  // The target is worked out from the clipped source, so both keep the same size and stay aligned.
  if (!win::IntersectRect(&source, &source, &available)) return;
  win::BLENDFUNCTION blend;
  blend.SourceConstantAlpha = alpha;
  win::AlphaBlend(GetCanvas()->GetHandle(), source.left - dx, source.top - dy,
                  source.right - source.left, source.bottom - source.top, group->GetBkDC(),
                  source.left, source.top, source.right - source.left, source.bottom - source.top,
                  blend);
}

// ---- The fade

void TZuPanelBody::StartAnimate() {
  // Draw blends the background while this flag is set. The fade starts at 0, where the alpha is 0
  // and the body shows unblended.
  FAnimating = true;
  FFade = 0;
}

void TZuPanelBody::MoveAnimate(vcl::Single Fade) {
  // NaN is tested first because clamp would pass it on, and converting it to a byte is undefined.
  // A value of 1.5 becomes 1.
  FFade = std::isnan(Fade) ? 0.0f : std::clamp(Fade, 0.0f, 1.0f);
}

// The fraction is cut off: a fade of 0.5 gives 77, a fade of 1 gives 155. The clamp in MoveAnimate
// keeps the product within a byte.
win::BYTE TZuPanelBody::FadeAlpha() const { return win::BYTE(FFade * kMaxFadeAlpha); }

// ---- Framework hooks

void TZuPanelBody::Loaded() {
  // The size is set after the inherited call, so it replaces whatever size the form file gave.
  TZuPanelItemsContainer::Loaded();
  SetWidth(100);
  SetHeight(100);
}

void TZuPanelBody::Resize() {
  TZuPanelItemsContainer::Resize();
  BodyChanged();
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuPanelBody)
  ZU_PROPERTY(Object, BodyImage);
  ZU_PROPERTY(Int, BorderWidth).Default(1);
  ZU_PROPERTY(Color, BorderColor).Default(vcl::clWindow);
  ZU_PROPERTY(Color, BodyColor).Default(vcl::clBtnFace);
  ZU_PROPERTY(Object, Gradient);
  ZU_PROPERTY(Object, Font);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu

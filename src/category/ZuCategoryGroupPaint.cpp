/*
 * Draws the group: a picture of the background, kept in FBodyImage at client size, with the
 * categories on top. A paint message runs from WMPaint through PaintWindow to Paint, which redraws
 * the clip rectangle, while UpdateCategory and HighLightCategory draw single categories at once,
 * without waiting for one. These routes meet in DoDrawCategory, where a handler may draw in place
 * of the category or change the collection; the layout and the highlight are therefore checked
 * again afterwards.
 */
#include <memory>

#include "platform/gdi/Blit.h"
#include "platform/user/Rect.h"
#include "src/category/ZuCategoryGroup.h"

namespace zu {

using vcl::Integer;
using vcl::TRect;

bool TZuCustomCategoryGroup::CanDrawAtOnce() const {
  return HandleAllocated() && !IsLoading() && !IsDestroying();
}

// The background is BodyColor, or BackGroundImage stretched (not tiled) over the client area.
void TZuCustomCategoryGroup::InitBodyImage() {
  const TRect client = GetClientRect();
  FBodyImage->SetSize(client.right, client.bottom);
  // The size is set before this return, so an empty client area leaves an empty picture, which
  // ClearBackGround tests for.
  if (client.right <= 0 || client.bottom <= 0) return;
  auto source = std::make_unique<vcl::TBitmap>();
  source->SetPixelFormat(vcl::pf32bit);
  vcl::TGraphic* graphic = FBackGroundImage->GetGraphic();
  if (!graphic || graphic->GetEmpty()) {
    // A small square of one colour is enough, since the copy below stretches it over the client
    // area.
    source->SetSize(10, 10);
    source->GetCanvas()->GetBrush()->SetColor(FBodyColor);
    source->GetCanvas()->FillRect(TRect{0, 0, 10, 10});
  } else {
    source->SetSize(graphic->GetWidth(), graphic->GetHeight());
    source->GetCanvas()->Draw(0, 0, graphic);
  }
  FBodyImage->GetCanvas()->CopyRect(client, source->GetCanvas(),
                                    TRect{0, 0, source->GetWidth(), source->GetHeight()});
}

void TZuCustomCategoryGroup::ClearBackGround(vcl::TCanvas* Canvas, const TRect& Rect) {
  const TRect client = GetClientRect();
  // Only a change of size is noticed here. After a new BodyColor or BackGroundImage the picture
  // has to be rebuilt through InitBodyImage.
  if (FBodyImage->GetWidth() != client.right || FBodyImage->GetHeight() != client.bottom)
    InitBodyImage();
  if (win::IsRectEmpty(&Rect) || FBodyImage->GetEmpty()) return;
  win::BitBlt(Canvas->GetHandle(), Rect.left, Rect.top, vcl::RectWidth(Rect), vcl::RectHeight(Rect),
              FBodyImage->GetCanvas()->GetHandle(), Rect.left, Rect.top, win::SRCCOPY);
}

void TZuCustomCategoryGroup::DoDrawCategory(TZuCategoryGroupItem* Item, const TRect& Rect,
                                            bool Highlighted) {
  bool defaultDraw = true;
  if (FOnDrawCategory) {
    FOnDrawCategory(this, FCanvas, Item, Rect, defaultDraw);
    // The handler may have taken the category out of the collection.
    if (!FLayoutValid) return;
  }
  // Item->Draw restores the background first; a handler that clears defaultDraw has to cover the
  // old drawing itself.
  if (defaultDraw) Item->Draw(FCanvas, Rect, Highlighted ? 1 : 0, FSelectionParams);
}

// Only the categories the clip rectangle meets are drawn, found from their rows.
void TZuCustomCategoryGroup::Paint() {
  const TRect clip = FCanvas->GetClipRect();
  ClearBackGround(FCanvas, clip);
  FCanvas->GetBrush()->SetStyle(vcl::bsClear);
  FCanvas->GetFont()->Assign(GetFont());
  const auto [first, end] = OrdinalsBetween(clip.top, clip.bottom);
  for (Integer k = first; k < end; ++k) {
    if (!FLayoutValid) {
      // A drawing handler changed the categories; the next paint shows them as they are now.
      Invalidate();
      return;
    }
    const TRect r = OrdinalRect(k);
    TRect met;
    // The rows were chosen by height alone; a clip rectangle beside the category is sorted out
    // here.
    if (!win::IntersectRect(&met, &r, &clip)) continue;
    TZuCategoryGroupItem* item = FVisible[std::size_t(k)];
    DoDrawCategory(item, r, item == FHighlighted);
  }
}

void TZuCustomCategoryGroup::UpdateCategory(TZuCategoryGroupItem* Item) {
  if (!CanDrawAtOnce() || !Item || Item->GetCollection() != FCategories) return;
  const TRect r = GetCategoryDrawRect(Item);
  if (win::IsRectEmpty(&r)) return;
  FCanvas->GetFont()->Assign(GetFont());
  DoDrawCategory(Item, r, Item == FHighlighted);
}

void TZuCustomCategoryGroup::HighLightCategory(TZuCategoryGroupItem* Item) {
  if (Item == FHighlighted) return;
  TZuCategoryGroupItem* old = FHighlighted;
  // Stored before any drawing, because a draw handler may call back into this method.
  FHighlighted = Item;
  const bool draw = CanDrawAtOnce();
  if (draw) FCanvas->GetFont()->Assign(GetFont());
  if (old) {
    // The flag follows the drawing; a category that cannot be drawn now must still lose it.
    old->FHighlighted = false;
    const TRect r = GetCategoryDrawRect(old);
    if (draw && !win::IsRectEmpty(&r)) DoDrawCategory(old, r, false);
  }
  // Comparing with FHighlighted comes before the call on Item: if drawing the old category moved
  // the highlight elsewhere, Item is neither drawn nor touched.
  if (draw && Item && Item == FHighlighted && Item->CanHighlight())
    DoDrawCategory(Item, GetCategoryDrawRect(Item), true);
}

void TZuCustomCategoryGroup::PaintWindow(win::HDC DC) {
  vcl::TCanvasPaintScope scope(FCanvas, DC);
  FCanvas->UpdateTextFlags();
  Paint();
}

void TZuCustomCategoryGroup::WMPaint(vcl::TMessage& Message) {
  // The flag makes the inherited handler go through PaintWindow even when the group has no child
  // controls.
  FControlState.Include(vcl::csCustomPaint);
  inherited::WMPaint(Message);
  FControlState.Exclude(vcl::csCustomPaint);
}

}  // namespace zu

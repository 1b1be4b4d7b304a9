/*
 * Builds and frees the category group and keeps its layout, scrolling and property setters.
 * Rectangles are not stored: they are worked out from a category's ordinal among the visible ones,
 * the sizes and the scroll position. The visible list and the ordinals are a cache that
 * VisibleCategories rebuilds after FLayoutValid has been cleared, so it must run before either is
 * read. Setters that affect the layout recompute the scroll range before invalidating, and those
 * that affect the background rebuild its bitmap first.
 */
#include "src/category/ZuCategoryGroup.h"

#include <algorithm>
#include <cstdlib>

#include "platform/user/Rect.h"
#include "platform/user/WindowStyles.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"
#include "platform/rtl/Saturate.h"

namespace zu {

using vcl::Integer;
using vcl::TRect;

namespace {

// Division rounding towards minus infinity, for rows above the first category.
Integer FloorDiv(Integer Value, Integer Divisor) {
  // C++ division truncates towards zero: -5 / 20 gives 0 and is corrected to -1, while -20 / 20 is
  // exact and stays -1. Divisor must be positive, since only the sign of Value is looked at.
  const Integer quotient = Value / Divisor;
  return (Value % Divisor != 0 && Value < 0) ? quotient - 1 : quotient;
}

}  // namespace

TZuCustomCategoryGroup::TZuCustomCategoryGroup(vcl::TComponent* AOwner)
    : TZuScrollingWinControl(AOwner) {
  FControlStyle.Include(vcl::csCaptureMouse);
  FControlStyle.Include(vcl::csClickEvents);
  FControlStyle.Include(vcl::csDoubleClicks);
  FControlStyle.Include(vcl::csAcceptsControls);
  FControlStyle.Exclude(vcl::csOpaque);
  FCanvas = new vcl::TControlCanvas();
  FCanvas->SetControl(this);
  FCategories = new TZuCategoryGroupItems(this);
  FBodyImage = new vcl::TBitmap();
  FBackGroundImage = new vcl::TPicture();
  // The handlers capture this. The objects holding them belong to the group and are freed in its
  // destructor.
  FBackGroundImage->SetOnChange([this](vcl::TObject* Sender) { BackGroundChanged(Sender); });
  FSelectionParams = new TZuCategorySelection(this);
  FStates = new TZuCategoryGroupItemStates();
  FStates->SetOnChange([this](vcl::TObject*) { Invalidate(); });
  FImageChangeLink = new vcl::TChangeLink();
  FImageChangeLink->SetOnChange([this](vcl::TObject* Sender) { ImagesChanged(Sender); });
  // Setting the bounds can call Resize, which uses the categories and the body image, so these
  // calls follow the creation of the objects.
  SetAlign(vcl::alLeft);
  SetWidth(160);
  SetDoubleBuffered(true);
  SetTabStop(true);
  // The group draws its categories at the new position itself after every scroll.
  SetScrollWindowContents(false);
}

TZuCustomCategoryGroup::~TZuCustomCategoryGroup() {
  // The categories go first, while the objects they may reach through the group still exist.
  vcl::FreeAndNil(FCategories);
  vcl::FreeAndNil(FImageChangeLink);
  vcl::FreeAndNil(FStates);
  vcl::FreeAndNil(FSelectionParams);
  vcl::FreeAndNil(FBackGroundImage);
  vcl::FreeAndNil(FBodyImage);
  vcl::FreeAndNil(FCanvas);
}

void TZuCustomCategoryGroup::BeforeDestruction() {
  // Detaches the image list while the change link is still alive, so the destructor frees a link
  // that the list no longer holds.
  SetCategoryImages(nullptr);
  inherited::BeforeDestruction();
}

// ---- Geometry

const std::vector<TZuCategoryGroupItem*>& TZuCustomCategoryGroup::VisibleCategories() {
  if (FLayoutValid) return FVisible;
  FVisible.clear();
  for (Integer i = 0; i < FCategories->GetCount(); ++i) {
    TZuCategoryGroupItem* item = FCategories->GetItems(i);
    // The size before the push is the item's own ordinal: visible, hidden, visible gives 0, -1, 1.
    item->FVisibleOrdinal = item->GetVisible() ? Integer(FVisible.size()) : -1;
    if (item->GetVisible()) FVisible.push_back(item);
  }
  FLayoutValid = true;
  return FVisible;
}

// With height 20, spacing 5, offset 5, a client width of 160 and scroll position 30, ordinal 2
// gives top 5 + 50 - 30 = 25 and the rectangle (5, 25, 155, 45). The ordinal is not checked, which
// lets OrdinalsBetween ask for 0 in an empty group.
TRect TZuCustomCategoryGroup::OrdinalRect(Integer Ordinal) const {
  const TRect client = GetClientRect();
  const Integer top = client.top + FCategorySpacing +
                      Ordinal * (FCategoryHeight + FCategorySpacing) -
                      GetVertScrollBar()->GetPosition();
  return TRect{client.left + FCategoryOffset, top, client.right - FCategoryOffset,
               top + FCategoryHeight};
}

// Both the rows and the result are half-open: Bottom and the second ordinal are excluded. With
// height 20, spacing 5 and no scrolling, row 24 gives {0, 1}, while row 26 lies in the gap and
// gives {1, 1}, which is empty.
std::pair<Integer, Integer> TZuCustomCategoryGroup::OrdinalsBetween(Integer Top, Integer Bottom) {
  const Integer count = Integer(VisibleCategories().size());
  const Integer step = FCategoryHeight + FCategorySpacing;
  // Without a positive step the rows cannot be divided into ordinals, so the full range is
  // returned and the caller has to test the rectangles.
  if (step <= 0 || FCategoryHeight <= 0) return {0, count};
  const Integer origin = OrdinalRect(0).top;
  const Integer first = FloorDiv(Top - origin - FCategoryHeight, step) + 1;
  const Integer end = FloorDiv(Bottom - origin - 1, step) + 1;
  // Rows above the first or below the last category produce ordinals outside the list; clamping
  // makes them safe to use as indexes.
  return {std::clamp(first, Integer(0), count), std::clamp(end, Integer(0), count)};
}

TRect TZuCustomCategoryGroup::GetCategoryDrawRect(TZuCategoryGroupItem* Item) {
  // The collection is compared first, because an ordinal from another group would mean nothing
  // here.
  if (!Item || Item->GetCollection() != FCategories) return TRect{};
  // Called for its effect: it brings FVisibleOrdinal up to date before the next line reads it.
  VisibleCategories();
  return Item->FVisibleOrdinal < 0 ? TRect{} : OrdinalRect(Item->FVisibleOrdinal);
}

TZuCategoryGroupItem* TZuCustomCategoryGroup::GetCategoryAtXY(Integer X, Integer Y) {
  const auto [first, end] = OrdinalsBetween(Y, Y + 1);
  // A negative spacing makes neighbours overlap, so one row can meet several categories and the
  // lowest ordinal wins. The rectangle test is also what checks X, as the range covers rows only.
  // FVisible can be read directly because OrdinalsBetween has just refreshed it.
  for (Integer k = first; k < end; ++k) {
    const TRect r = OrdinalRect(k);
    if (win::PtInRect(&r, vcl::TPoint{X, Y})) return FVisible[std::size_t(k)];
  }
  return nullptr;
}

// The sum is formed in 64 bits so that it cannot wrap before it is clamped. Ten categories of
// height 20 with spacing 5 give 10 * 25 + 10 = 260.
void TZuCustomCategoryGroup::CalcScrollbarRange() {
  // The range stops at the end of the Integer range, however tall and spaced the categories are.
  GetVertScrollBar()->SetRange(vcl::ClampToInteger(
      std::int64_t(FCategories->GetCount()) * (std::int64_t(FCategoryHeight) + FCategorySpacing) +
      2 * std::int64_t(FCategorySpacing)));
}

void TZuCustomCategoryGroup::ScrollVertically(Integer Delta) {
  TZuControlScrollBar* bar = GetVertScrollBar();
  bar->SetPosition(bar->GetPosition() + Delta);
  // The scroll bar does not move the window's contents, as the constructor turned that off, so the
  // group must repaint.
  Invalidate();
}

void TZuCustomCategoryGroup::MakeVisible(TZuCategoryGroupItem* Item) {
  const TRect r = GetCategoryDrawRect(Item);
  // A hidden category, or one from another collection, has an empty rectangle and causes no
  // scrolling.
  if (win::IsRectEmpty(&r)) return;
  const TRect client = GetClientRect();
  TRect inside;
  if (win::IntersectRect(&inside, &r, &client) && inside == r) return;
  // In a client area from 0 to 100, a category at 110 to 130 is nearer the bottom: scrolling by
  // 130 - 100 + 10 = 40 brings it to 70 to 90. One at -30 to -10 scrolls by -40 and ends at 10 to
  // 30.
  if (std::abs(client.bottom - r.bottom) < std::abs(client.top - r.top)) {
    ScrollVertically(r.bottom - client.bottom + 10);
  } else {
    ScrollVertically(r.top - client.top - 10);
  }
}

void TZuCustomCategoryGroup::ScrollAndMakeVisible(TZuCategoryGroupItem* Item, Integer Delta) {
  // Delta is applied first, so MakeVisible measures from the new position and corrects it if the
  // category is out of view.
  ScrollVertically(Delta);
  MakeVisible(Item);
}

// ---- Properties

void TZuCustomCategoryGroup::FitImageHeight() {
  // The height is only raised here; it does not shrink again when the list is removed or its
  // images get smaller.
  if (FCategoryImages && FCategoryHeight < FCategoryImages->GetHeight())
    FCategoryHeight = FCategoryImages->GetHeight();
}

void TZuCustomCategoryGroup::SetCategoryHeight(Integer Value) {
  if (Value == FCategoryHeight) return;
  FCategoryHeight = Value;
  // Follows the assignment because it may raise the new value: asking for 16 with images 24 high
  // stores 24.
  FitImageHeight();
  CalcScrollbarRange();
  Invalidate();
}

// The list is watched by a change link and a free notification, so the group neither keeps a
// freed list nor leaves a handler behind in one.
void TZuCustomCategoryGroup::SetCategoryImages(vcl::TCustomImageList* Value) {
  // Also keeps the same list from being registered twice.
  if (Value == FCategoryImages) return;
  if (FCategoryImages) {
    FCategoryImages->UnRegisterChanges(FImageChangeLink);
    FCategoryImages->RemoveFreeNotification(this);
  }
  // Must be set before FitImageHeight, which reads the height from this field.
  FCategoryImages = Value;
  if (Value) {
    Value->RegisterChanges(FImageChangeLink);
    Value->FreeNotification(this);
    FitImageHeight();
  }
  // During destruction the links are still dropped, but the scroll bar and the window are left
  // alone.
  if (IsDestroying()) return;
  CalcScrollbarRange();
  Invalidate();
}

void TZuCustomCategoryGroup::ImagesChanged(vcl::TObject*) {
  if (IsDestroying()) return;
  FitImageHeight();
  CalcScrollbarRange();
  Invalidate();
}

void TZuCustomCategoryGroup::Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  if (Operation != vcl::opRemove || AComponent != FCategoryImages) return;
  // The list is itself being removed, so only the pointer is cleared; SetCategoryImages would call
  // back into it.
  FCategoryImages = nullptr;
  if (IsDestroying()) return;
  CalcScrollbarRange();
  Invalidate();
}

// A narrow group would otherwise get a negative offset, and categories wider than its client.
void TZuCustomCategoryGroup::SetCategoryOffset(Integer Value) {
  if (Value == FCategoryOffset) return;
  // At width 160 the limit is 80 - 10 = 70, so -100 is stored as 70. At width 16 the limit is -2
  // and the result is 0.
  FCategoryOffset = std::max(Integer(0), std::min(std::abs(Value), GetWidth() / 2 - 10));
  CalcScrollbarRange();
  Invalidate();
}

void TZuCustomCategoryGroup::SetCategorySpacing(Integer Value) {
  if (Value == FCategorySpacing) return;
  FCategorySpacing = Value;
  CalcScrollbarRange();
  Invalidate();
}

void TZuCustomCategoryGroup::SetBodyColor(TColor Value) {
  if (Value == FBodyColor) return;
  FBodyColor = Value;
  // The bitmap contains the colour, so it has to be rebuilt before the repaint copies from it.
  InitBodyImage();
  Invalidate();
}

void TZuCustomCategoryGroup::BackGroundChanged(vcl::TObject*) {
  InitBodyImage();
  Invalidate();
}

void TZuCustomCategoryGroup::SetSingleSelected(bool Value) {
  if (Value == FSingleSelected) return;
  FSingleSelected = Value;
  // A form file states the selection as it was; only a change made afterwards deselects.
  if (!IsLoading()) FCategories->CheckSingleItem(-1);
}

void TZuCustomCategoryGroup::SetStates(TZuCategoryGroupItemStates* Value) {
  FStates->Assign(Value);
  Invalidate();
}

// ---- Life cycle

void TZuCustomCategoryGroup::CategoryRemoved(TZuCategoryGroupItem* Item) {
  // FHighlighted does not own the category and would dangle once it is freed.
  if (Item == FHighlighted) FHighlighted = nullptr;
}

void TZuCustomCategoryGroup::Loaded() {
  inherited::Loaded();
  // The properties have now been read, so the range and the bitmap are built from their final
  // values.
  CalcScrollbarRange();
  InitBodyImage();
}

void TZuCustomCategoryGroup::Resize() {
  inherited::Resize();
  // The bitmap has the client size, so it is made again before the repaint.
  InitBodyImage();
  CalcScrollbarRange();
  Invalidate();
}

void TZuCustomCategoryGroup::CreateParams(vcl::TCreateParams& Params) {
  inherited::CreateParams(Params);
  // Category widths and the stretched background depend on the client size, so a resize must
  // redraw the entire window and not just the uncovered strip.
  Params.WindowClass.style |= win::CS_VREDRAW | win::CS_HREDRAW;
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuCustomCategoryGroup)
  ZU_PROPERTY(Object, States);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuCategoryGroup)
  using P = vcl::TControlProperty;
  ZU_PROPERTY(Object, Categories);
  ZU_PROPERTY(Int, CategoryHeight);
  ZU_PROPERTY(Component, CategoryImages);
  ZU_PROPERTY(Int, CategoryOffset);
  ZU_PROPERTY(Int, CategorySpacing);
  ZU_PROPERTY(Object, BackGroundImage);
  // A default is the value a form file leaves out, so it must equal what a new group starts with;
  // change it together with the field's initial value.
  ZU_PROPERTY(Color, BodyColor).Default(vcl::clBtnFace);
  ZU_PROPERTY(Bool, PlaySound).Default(false);
  ZU_PROPERTY(Bool, AllowAllUp);
  ZU_PROPERTY(Object, SelectionParams);
  ZU_PROPERTY(Bool, SingleSelected).Default(true);
  // TabStop and Align are published by hand with defaults that match the constructor's
  // SetTabStop(true) and SetAlign(alLeft).
  p.Bool("TabStop", &ThisClass::GetTabStop, &ThisClass::SetTabStop).Default(true);
  p.Enum("Align", &ThisClass::GetAlign, &ThisClass::SetAlign).Default(vcl::alLeft);
  PublishControlProperties(p, table,
                           {P::DragCursor, P::DragKind, P::DragMode, P::Enabled, P::Font,
                            P::ParentColor, P::ParentFont, P::ParentShowHint, P::ShowHint,
                            P::Visible});
  ZU_EVENT(OnDrawCategory);
  ZU_EVENT(OnCategoryClick);
  ZU_EVENT(OnChange);
  ZU_EVENT(OnChanging);
  ZU_EVENT(OnInfoTip);
  PublishControlProperties(
      p, table,
      {P::OnClick, P::OnContextPopup, P::OnDblClick, P::OnDragDrop, P::OnDragOver, P::OnEndDock,
       P::OnEndDrag, P::OnMouseDown, P::OnMouseMove, P::OnMouseUp, P::OnStartDock, P::OnStartDrag,
       P::OnMouseWheel, P::OnMouseWheelUp, P::OnMouseWheelDown});
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu

/*
 * Holds the categories of a group: their properties and drawing, and the collection that keeps the
 * single selection and moves the highlight for the keyboard. The property setters here share one
 * path: an equal value is ignored, the group is asked, the value is stored, the category is
 * redrawn and the group is told. A category finds its group through its collection and may have
 * none. The collection reports added and removed categories to the group, which then lays them out
 * anew.
 */
#include "src/category/ZuCategoryItems.h"

#include <algorithm>

#include "platform/gdi/text/TextApi.h"
#include "platform/rtl/IntConvert.h"
#include "platform/vcl/graphics/ImgList.h"
#include "src/category/ZuCategoryGroup.h"

namespace zu {

using vcl::Integer;
using vcl::TRect;

namespace {

// The caption is drawn on a copy: an ellipsis must not rewrite the category's Caption.
constexpr win::UINT kCaptionFormat =
    win::DT_SINGLELINE | win::DT_VCENTER | win::DT_EXPANDTABS | win::DT_END_ELLIPSIS;
// Pixels left free before the image, between image and caption, and at the right end. In a row
// from 0 to 100 that is not raised, a 16 pixel image starts at 6 and the caption runs from 27 to
// 95.
constexpr Integer kInset = 5;

}  // namespace

// ---- TZuCategoryGroupItem

TZuCategoryGroupItem::TZuCategoryGroupItem(vcl::TCollection* Collection)
    : TZuActionedCollectionItem(Collection), FSelection(new TZuCategorySelection(nullptr)) {
  // The index counts from zero, so the third category's caption ends in 2.
  SetCaption(ClassName() + " " + vcl::IntToStr(GetIndex()));
}

// FSelection belongs to the category; Draw falls back on it when the caller passes no selection
// parameters.
TZuCategoryGroupItem::~TZuCategoryGroupItem() { vcl::FreeAndNil(FSelection); }

void TZuCategoryGroupItem::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuCategoryGroupItem*>(Source);
  if (!source) return inherited::Assign(Source);
  // The setters are used on purpose: each property can be refused by the group on its own and
  // reports its own change.
  SetCaption(source->GetCaption());
  SetImageIndex(source->GetImageIndex());
  SetVisible(source->GetVisible());
  SetEnabled(source->GetEnabled());
  SetSelected(source->GetSelected());
  SetAction(source->GetAction());
  SetTag(source->GetTag());
}

vcl::String TZuCategoryGroupItem::GetDisplayName() const {
  return GetCaption().empty() ? ClassName() : GetCaption();
}

TZuCategoryGroupItems* TZuCategoryGroupItem::Items() const {
  return static_cast<TZuCategoryGroupItems*>(GetCollection());
}

TZuCustomCategoryGroup* TZuCategoryGroupItem::GetOwnerControl() const {
  return Items() ? Items()->GetGroup() : nullptr;
}

vcl::TCustomImageList* TZuCategoryGroupItem::GetImageList() const {
  return GetOwnerControl() ? GetOwnerControl()->GetCategoryImages() : nullptr;
}

TZuCategoryGroupItemStates* TZuCategoryGroupItem::GetStates() const {
  return GetOwnerControl() ? GetOwnerControl()->GetStates() : nullptr;
}

bool TZuCategoryGroupItem::ItemEnabled() const {
  const TZuCustomCategoryGroup* group = GetOwnerControl();
  // In the designer the stored Enabled property alone decides; the inherited rule applies at run
  // time.
  if (group && group->IsDesigning()) return GetEnabled();
  return inherited::ItemEnabled();
}

bool TZuCategoryGroupItem::CanChange(TZuItemChange Change) {
  TZuCustomCategoryGroup* group = GetOwnerControl();
  // A category without a group has nobody to ask and may change freely.
  return !group || group->CanChangeCategory(this, Change);
}

void TZuCategoryGroupItem::Changed(TZuItemChange Change) {
  if (TZuCustomCategoryGroup* group = GetOwnerControl()) group->CategoryChanged(this, Change);
}

void TZuCategoryGroupItem::UpdateSelf() {
  if (TZuCustomCategoryGroup* group = GetOwnerControl()) group->UpdateCategory(this);
}

void TZuCategoryGroupItem::SetCaption(const vcl::TCaption& Value) {
  if (Value == GetCaption() || !CanChange(icText)) return;
  inherited::SetCaption(Value);
  UpdateSelf();
  Changed(icText);
}

void TZuCategoryGroupItem::SetImageIndex(vcl::TImageIndex Value) {
  if (Value == GetImageIndex() || !CanChange(icImage)) return;
  inherited::SetImageIndex(Value);
  UpdateSelf();
  Changed(icImage);
}

void TZuCategoryGroupItem::SetEnabled(bool Value) {
  if (Value == GetEnabled() || !CanChange(icEnabled)) return;
  inherited::SetEnabled(Value);
  UpdateSelf();
  Changed(icEnabled);
}

void TZuCategoryGroupItem::SetChecked(bool Value) {
  if (Value == GetChecked() || !CanChange(icChecked)) return;
  inherited::SetChecked(Value);
  UpdateSelf();
  // Runs once the value is stored, so the nested CheckSingleItem finds this category checked and
  // leaves it alone. Changed comes last, when the other categories have already been dealt with. A
  // hidden category does not clear the others; SetVisible catches up when it is shown.
  if (Value && GetVisible() && Items()) Items()->ItemSelected(this);
  Changed(icChecked);
}

void TZuCategoryGroupItem::SetVisible(bool Value) {
  if (Value == GetVisible() || !CanChange(icVisible)) return;
  TZuCategoryGroupItems* items = Items();
  // Must run before the value changes, while the drawing rectangles are still the old ones. Hiding
  // index 1 of four visible categories erases 1, 2 and 3, and RepaintItems then draws 2 and 3 in
  // their new places.
  if (items) items->ErazeItems(GetIndex());
  inherited::SetVisible(Value);
  if (TZuCustomCategoryGroup* group = GetOwnerControl()) group->LayoutChanged();
  if (items) {
    items->RepaintItems(GetIndex());
    if (Value && GetSelected()) items->ItemSelected(this);
  }
  Changed(icVisible);
}

const TZuCategoryGroupItemState* TZuCategoryGroupItem::LookFor(bool Highlighted) const {
  const TZuCategoryGroupItemStates* states = GetStates();
  // The order is the priority: a disabled category looks disabled even when selected, and a
  // selected one ignores the highlight. The states come from the group, so a group is required;
  // Draw returns early without one.
  if (!ItemEnabled()) return states->GetDisabled();
  if (GetSelected()) return states->GetSelected();
  if (Highlighted) return states->GetHighlited();
  return states->GetNormal();
}

void TZuCategoryGroupItem::DrawImage(vcl::TCanvas* Canvas, vcl::TImageIndex Index, Integer X,
                                     Integer Top) const {
  vcl::TCustomImageList* images = GetImageList();
  // Centres the image in the category's height: 20 high with a 16 pixel image puts it 2 below Top.
  // The caller must have checked that the image list exists and holds Index.
  const Integer y = Top + (GetOwnerControl()->GetCategoryHeight() - images->GetHeight()) / 2;
  if (ItemEnabled()) {
    images->Draw(Canvas, X, y, Index);
  } else {
    images->Draw(Canvas, X, y, Index, vcl::dsSelected, vcl::itImage);
  }
}

void TZuCategoryGroupItem::Draw(vcl::TCanvas* Canvas, TRect R, vcl::Cardinal State,
                                TZuCategorySelection* Selection) {
  TZuCustomCategoryGroup* group = GetOwnerControl();
  if (!GetVisible() || !group) return;
  group->ClearBackGround(Canvas, R);
  // Kept in the category because keyboard navigation looks for the highlighted category to start
  // from. Drawing is what sets it, so a category that is never drawn highlighted does not count as
  // such.
  FHighlighted = (State & 1) != 0;
  if (!Selection) Selection = FSelection;
  const TZuCategoryGroupItemState* look = LookFor(FHighlighted);
  const Integer edge = Selection->GetEdgeWidth();
  const bool selected = GetSelected();

  R.left += 1;
  R.top += 1;
  // A raised look moves the frame up and left by one pixel: {0, 0, 100, 20} has become {1, 1, 100,
  // 20} above and is now {0, 0, 99, 19}.
  if (look->GetRaised()) R = vcl::TRect{R.left - 1, R.top - 1, R.right - 1, R.bottom - 1};
  Canvas->GetPen()->SetStyle(vcl::psSolid);
  Canvas->GetPen()->SetWidth(1);
  if (FHighlighted && !selected) {
    // The body drawn next covers all of it but a line along the right and bottom edges.
    Canvas->GetBrush()->SetStyle(vcl::bsClear);
    Canvas->GetPen()->SetColor(look->GetShadowColor());
    Canvas->RoundRect(R.left, R.top, R.right, R.bottom, edge, edge);
  }
  // An enabled category that is neither highlighted nor selected gets no body, and the background
  // shows through.
  if (FHighlighted || selected || !ItemEnabled()) {
    Canvas->GetBrush()->SetColor(look->GetBodyColor());
    Canvas->GetBrush()->SetStyle(Selection->GetTransparent() ? vcl::bsClear : vcl::bsSolid);
    Canvas->GetPen()->SetColor(look->GetBorderColor());
    Canvas->RoundRect(R.left, R.top, R.right - 1, R.bottom - 1, edge, edge);
  }

  vcl::TCustomImageList* images = GetImageList();
  R.left += kInset;
  // An index of -1, or one past the end of the list, means no image, and the caption moves left
  // into its place.
  if (images && GetImageIndex() >= 0 && GetImageIndex() < images->GetCount()) {
    DrawImage(Canvas, GetImageIndex(), R.left, R.top);
    R.left += images->GetWidth() + kInset;
  }
  R.right -= kInset;

  // Paint sets the font once for all categories, so the colour has to be put back for the next
  // one.
  const TColor fontColor = Canvas->GetFont()->GetColor();
  Canvas->GetFont()->SetColor(look->GetTextColor());
  Canvas->GetBrush()->SetStyle(vcl::bsClear);
  win::RECT text = R;
  win::DrawTextA(Canvas->GetHandle(), GetCaption().c_str(), Integer(GetCaption().size()), &text,
                 kCaptionFormat);
  Canvas->GetFont()->SetColor(fontColor);

  // The mark of a selected category comes from the same image list as the categories' own images.
  const vcl::TImageIndex mark = Selection->GetSelectedIndex();
  if (selected && images && mark >= 0 && mark < images->GetCount())
    DrawImage(Canvas, mark, R.right - images->GetWidth() - kInset, R.top);
}

// ---- TZuCategoryGroupItems

TZuCategoryGroupItems::TZuCategoryGroupItems(TZuCustomCategoryGroup* AGroup)
    : vcl::TCollection(TZuCategoryGroupItem::StaticClass()), FGroup(AGroup) {}

vcl::TPersistent* TZuCategoryGroupItems::GetOwner() const { return FGroup; }

void TZuCategoryGroupItems::Update(vcl::TCollectionItem* Item) {
  inherited::Update(Item);
  if (!FGroup) return;
  // The layout is dropped first, so that the scroll range is worked out from the categories as
  // they are now.
  FGroup->LayoutChanged();
  FGroup->Invalidate();
  FGroup->CalcScrollbarRange();
}

void TZuCategoryGroupItems::Notify(vcl::TCollectionItem* Item,
                                   vcl::TCollectionNotification Action) {
  inherited::Notify(Item, Action);
  if (!FGroup) return;
  FGroup->LayoutChanged();
  // Whatever is not an addition takes the category away, so the group is told while the pointer
  // can still be matched against those it holds.
  if (Action != vcl::cnAdded) FGroup->CategoryRemoved(static_cast<TZuCategoryGroupItem*>(Item));
}

void TZuCategoryGroupItems::ErazeItems(Integer Index) {
  // Drawing outside a paint message needs a live window. RepaintItems has no such test because
  // UpdateCategory makes it for each category.
  if (!FGroup || !FGroup->CanDrawAtOnce()) return;
  for (Integer i = std::max(Index, 0); i < GetCount(); ++i) {
    TZuCategoryGroupItem* item = GetItems(i);
    if (item->GetVisible())
      FGroup->ClearBackGround(FGroup->GetCanvas(), FGroup->GetCategoryDrawRect(item));
  }
}

void TZuCategoryGroupItems::RepaintItems(Integer Index) {
  if (!FGroup) return;
  for (Integer i = std::max(Index, 0); i < GetCount(); ++i) {
    TZuCategoryGroupItem* item = GetItems(i);
    if (item->GetVisible()) FGroup->UpdateCategory(item);
  }
}

// A handler of a change may add or delete categories: the count is read at every step.
void TZuCategoryGroupItems::CheckSingleItem(Integer Index) {
  // Checking the chosen category can lead back here through ItemSelected. That ends by itself, as
  // SetChecked returns at once for a value already set.
  for (Integer i = 0; i < GetCount(); ++i) GetItems(i)->SetChecked(i == Index);
}

void TZuCategoryGroupItems::ItemSelected(TZuCategoryGroupItem* Item) {
  // While loading, the stored selection is taken as it comes, without clearing other categories.
  if (FGroup && FGroup->GetSingleSelected() && !FGroup->IsLoading())
    CheckSingleItem(Item->GetIndex());
}

Integer TZuCategoryGroupItems::SelectedCount() const {
  Integer count = 0;
  // Hidden categories count too, so a hidden selected one satisfies AllowAllUp being off.
  for (Integer i = 0; i < GetCount(); ++i) count += GetItems(i)->GetSelected() ? 1 : 0;
  return count;
}

TZuCategoryGroupItem* TZuCategoryGroupItems::FirstSelectedCategory() const {
  for (Integer i = 0; i < GetCount(); ++i)
    if (GetItems(i)->GetSelected()) return GetItems(i);
  return nullptr;
}

Integer TZuCategoryGroupItems::FirstItemToHighlight() const {
  for (Integer i = 0; i < GetCount(); ++i)
    if (GetItems(i)->CanHighlight()) return i;
  return -1;
}

Integer TZuCategoryGroupItems::LastItemToHighlight() const {
  for (Integer i = GetCount() - 1; i >= 0; --i)
    if (GetItems(i)->CanHighlight()) return i;
  return -1;
}

std::optional<Integer> TZuCategoryGroupItems::NavigationStart(bool Forward) const {
  const Integer count = GetCount();
  std::optional<Integer> start;
  // The list is walked in the direction of travel. A highlighted category wins at once; otherwise
  // the last selected one met is the start: with 1 and 4 selected, forward starts from 4 and
  // backward from 1.
  for (Integer step = 0; step < count; ++step) {
    const Integer i = Forward ? step : count - 1 - step;
    const TZuCategoryGroupItem* item = GetItems(i);
    if (item->GetHighlighted()) return i;
    if (item->GetSelected()) start = i;
  }
  if (start) return start;
  const Integer first = FirstItemToHighlight();
  if (first < 0) return std::nullopt;
  // One place outside the range, so that the first step lands on the category itself: first 0
  // gives -1 going forward, last 5 gives 6 going back.
  return Forward ? first - 1 : LastItemToHighlight() + 1;
}

void TZuCategoryGroupItems::Highlight(TZuCategoryGroupItem* Item) {
  // Scrolling comes first, so that the highlight is drawn where the category ends up. FGroup must
  // be set; the callers check it.
  FGroup->MakeVisible(Item);
  FGroup->HighLightCategory(Item);
}

void TZuCategoryGroupItems::HighlightStep(bool Forward, bool Wrap) {
  const Integer count = GetCount();
  const std::optional<Integer> start = NavigationStart(Forward);
  if (!FGroup || count == 0 || !start) return;
  Integer i = *start;
  do {
    i += Forward ? 1 : -1;
    if (i < 0 || i >= count) {
      if (!Wrap) return;
      // Wraps round either end: with five categories -1 becomes 4 and 5 becomes 0. Without Wrap
      // the highlight stays where it is.
      i = (i + count) % count;
    }
  } while (i != *start && !GetItems(i)->CanHighlight());
  Highlight(GetItems(i));
}

void TZuCategoryGroupItems::HighlightNext(bool Wrap) { HighlightStep(true, Wrap); }
void TZuCategoryGroupItems::HighlightPrev(bool Wrap) { HighlightStep(false, Wrap); }

// The start is taken into the list: without a highlight or a selection it lies just outside it
// when the first (last) category can take the highlight.
void TZuCategoryGroupItems::HighlightPage(bool Forward) {
  const Integer count = GetCount();
  const std::optional<Integer> start = NavigationStart(Forward);
  if (!FGroup || count == 0 || !start) return;
  const Integer height = FGroup->GetCategoryHeight();
  const Integer page = FGroup->GetClientHeight() - height;
  TZuCategoryGroupItem* target = nullptr;
  Integer walked = 0;
  // Only categories that can be highlighted add to the distance, and the start counts as one. With
  // a height of 20 and a client height of 100 the page is 80, so from index 2 forward the walk
  // takes 2, 3, 4 and 5 and stops at 5. A client area no higher than one category gives no target.
  for (Integer i = std::clamp(*start, Integer(0), count - 1); walked < page && i >= 0 && i < count;
       i += Forward ? 1 : -1) {
    TZuCategoryGroupItem* item = GetItems(i);
    if (!item->CanHighlight()) continue;
    walked += height;
    target = item;
  }
  if (!target) return;
  // The distance is signed like the scrolling: positive moves down the list, negative up.
  FGroup->ScrollAndMakeVisible(target, Forward ? walked : -walked);
  FGroup->HighLightCategory(target);
}

void TZuCategoryGroupItems::HighlightNextPage() { HighlightPage(true); }
void TZuCategoryGroupItems::HighlightPrevPage() { HighlightPage(false); }

void TZuCategoryGroupItems::HighlightFirst() {
  const Integer first = FirstItemToHighlight();
  if (FGroup && first >= 0) Highlight(GetItems(first));
}

void TZuCategoryGroupItems::HighlightLast() {
  const Integer last = LastItemToHighlight();
  // When no category can be highlighted the index is -1 and the current highlight stays.
  if (FGroup && last >= 0) Highlight(GetItems(last));
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuCategoryGroupItem)
  ZU_PROPERTY(Int, Tag).Default(0);
  ZU_PROPERTY(Bool, Visible);
  ZU_PROPERTY(Component, Action);
  ZU_PROPERTY(Str, Caption);
  // Bound to Set_ImageIndex, not to the SetImageIndex that Assign calls.
  p.Int("ImageIndex", &ThisClass::GetImageIndex, &ThisClass::Set_ImageIndex);
  ZU_PROPERTY(Bool, Enabled);
  ZU_PROPERTY(Bool, Selected);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu

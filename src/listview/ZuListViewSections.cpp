// TZuSection and TZuSections: sections, the display options, their drawing resources and the
// vertical layout.
#include <algorithm>

#include "platform/classes/Resources.h"
#include "platform/gdi/MulDiv.h"
#include "platform/rtl/IntConvert.h"
#include "src/listview/ZuListView.h"

namespace zu {

using vcl::Integer;

namespace {

// Pixels between a section header and its first row. Relayout adds them for a section with hidden
// rows too. WheelStep has its own literal 4 for this gap, so the two must change together.
constexpr Integer kHeaderGap = 4;
// Side of the check box square and the least row height with check boxes on. ClickAt repeats the
// value as a literal 14 when it tests a click.
constexpr Integer kCheckBoxSize = 14;

}  // namespace

// ---- TZuSection

TZuSection::TZuSection(vcl::TCollection* Collection) : vcl::TCollectionItem(Collection) {
  // The items come first because the sort manager is built on them. The default caption is the
  // class name followed by the section's index, so the first section's name ends in 0.
  FItems = new TZuSectionItems(this);
  FCaption = ClassName() + vcl::IntToStr(GetIndex());
  FSortManager = new TZuSectionItemsSortManager(FItems);
  // A section added after a column was chosen takes over the view's sort column, order and custom
  // compare, so it sorts like its neighbours.
  if (TZuCustomListView* view = GetOwnerControl()) view->GetSortManager()->Adopt(FSortManager);
}

// The reverse of construction: the sort manager works on FItems and so goes before it.
TZuSection::~TZuSection() {
  vcl::FreeAndNil(FSortManager);
  vcl::FreeAndNil(FItems);
}

// The cast is unchecked and relies on sections being created only inside a TZuSections. A section
// without a collection gives null, which GetOwnerControl passes on as "no view".
TZuSections* TZuSection::GetSections() const { return static_cast<TZuSections*>(GetCollection()); }

TZuCustomListView* TZuSection::GetOwnerControl() const {
  TZuSections* sections = GetSections();
  return sections ? sections->GetListView() : nullptr;
}

vcl::String TZuSection::GetDisplayName() const {
  return FCaption.empty() ? ClassName() : FCaption;
}

// Copies the caption, image index and items. The collapsed state and the sort settings stay as
// they are in the target. Any other source type is left to the base class.
void TZuSection::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuSection*>(Source);
  if (!source) return vcl::TCollectionItem::Assign(Source);
  SetCaption(source->FCaption);
  SetImageIndex(source->FImageIndex);
  FItems->Assign(source->FItems);
}

void TZuSection::SetCaption(const vcl::String& Value) {
  if (Value == FCaption) return;
  FCaption = Value;
  if (TZuCustomListView* view = GetOwnerControl()) view->UpdateSection(this);
}

void TZuSection::SetImageIndex(vcl::TImageIndex Value) {
  if (Value == FImageIndex) return;
  FImageIndex = Value;
  if (TZuCustomListView* view = GetOwnerControl()) view->UpdateSection(this);
}

void TZuSection::SetCollapsed(bool Value) {
  if (Value == FCollapsed) return;
  TZuCustomListView* view = GetOwnerControl();
  // A value from a form file is taken as it is: the Collapsing option and the host's handlers
  // may not be there yet.
  const bool reading = view && view->IsLoadingOrReading();
  // CanCollapseSection can refuse the change; it is asked before FCollapsed is stored, so a
  // refusal leaves nothing to undo.
  if (view && !reading && !view->CanCollapseSection(this, Value)) return;
  FCollapsed = Value;
  if (!view) return;
  // The view was reached through the sections, so GetSections() is not null here. While reading,
  // marking the layout stale is enough, and the scroll range and repaint are skipped.
  GetSections()->LayoutChanged();
  if (reading) return;
  view->UpdateVerticalRange();
  view->Invalidate();
}

// FCollapsed counts only while the Collapsing option is on. Turning the option off shows the rows
// but keeps the flag, so turning it on again hides the same sections.
bool TZuSection::ShowsItems() const {
  const TZuSections* sections = GetSections();
  return !(FCollapsed && sections && sections->GetCollapsing());
}

bool TZuSection::HasImage() const {
  const TZuCustomListView* view = GetOwnerControl();
  const vcl::TImageList* images = view ? view->GetSectionImages() : nullptr;
  return images && FImageIndex >= 0 && FImageIndex < images->GetCount();
}

// A 9 x 9 square, centred in the header H. For a header from 0 to 20 the top is 10 - 4 = 6 and the
// bottom 15. With Collapsing off the rectangle is empty, so no point hits it.
vcl::TRect TZuSection::GetCrossImageRect(const vcl::TRect& H) const {
  const TZuSections* sections = GetSections();
  if (!sections || !sections->GetCollapsing()) return vcl::TRect{};
  const Integer left = H.left + sections->GetHeaderTextOffset();
  const Integer top = (H.top + H.bottom) / 2 - 9 / 2;
  return vcl::TRect{left, top, left + 9, top + 9};
}

vcl::TRect TZuSection::GetCrossImageRect() const {
  const TZuCustomListView* view = GetOwnerControl();
  return view ? GetCrossImageRect(view->GetSectionRect(this)) : vcl::TRect{};
}

// ---- TZuSections

TZuSections::TZuSections(TZuCustomListView* ListView)
    : vcl::TCollection(TZuSection::StaticClass()), FListView(ListView) {
  // The bold style is set before the change handler is attached, so FontChanged does not run from
  // this constructor and recompute the header height.
  FFont = new vcl::TFont();
  FFont->SetStyle(vcl::TFontStyles{vcl::fsBold});
  FFont->SetOnChange([this](vcl::TObject* Sender) { FontChanged(Sender); });
  FGradientBitmap = new vcl::TBitmap();
  FGradientBitmap->SetPixelFormat(vcl::pf32bit);
  vcl::TBitmap cross;
  try {
    cross.LoadFromResourceName(vcl::HInstance, "ZUSECTION_CROSS");
  } catch (const vcl::Exception&) {
    // Without the bitmap the cross is simply not drawn; collapsing still works.
  }
  // The bitmap holds two frames side by side, so 18 x 9 pixels give 9 x 9 frames. The lower limit
  // of 1 keeps the size valid when nothing was loaded.
  FCrossImages = vcl::TImageList::CreateSize(std::max(cross.GetWidth() / 2, 1),
                                             std::max(cross.GetHeight(), 1));
  if (!cross.GetEmpty()) FCrossImages->AddMasked(&cross, vcl::clNone);
  RebuildGradient();
}

TZuSections::~TZuSections() {
  // The items leave without repainting a list view that is going away.
  FUpdateCount = 1;
  // Clearing happens here, not in the base destructor, because the notifications it causes still
  // need this class's overrides and fields. The nonzero count turns Paint and CollectionChanged
  // into no-ops.
  Clear();
  vcl::FreeAndNil(FCrossImages);
  vcl::FreeAndNil(FGradientBitmap);
  vcl::FreeAndNil(FFont);
}

vcl::TPersistent* TZuSections::GetOwner() const { return FListView; }

// The class keeps its own nesting count beside the base one; Paint, CollectionChanged and
// UpdateItem do nothing while it is above zero.
void TZuSections::BeginUpdate() {
  vcl::TCollection::BeginUpdate();
  ++FUpdateCount;
}

// The base call comes first, while FUpdateCount is still positive, so an Update it triggers does
// not paint. Only the outermost call refreshes: with two nested batches the count goes 2, 1
// (return), 0 (one range update and one repaint). A surplus call leaves the count at 0.
void TZuSections::EndUpdate() {
  vcl::TCollection::EndUpdate();
  if (FUpdateCount <= 0 || --FUpdateCount > 0) return;
  CollectionChanged();
  Paint();
}

void TZuSections::Update(vcl::TCollectionItem* Item) {
  vcl::TCollection::Update(Item);
  CollectionChanged();
  Paint();
}

// The spans go stale on every notification, even inside a batch, so a Span call in the middle of
// an update still computes from the current sections.
void TZuSections::Notify(vcl::TCollectionItem* Item, vcl::TCollectionNotification Action) {
  LayoutChanged();
  vcl::TCollection::Notify(Item, Action);
}

// Single repaints are dropped during a batch, since the closing EndUpdate invalidates the whole
// view.
void TZuSections::UpdateItem(TZuSectionItem* Item) {
  if (FUpdateCount == 0) FListView->UpdateItem(Item);
}

void TZuSections::CollectionChanged() {
  if (FUpdateCount == 0 && FListView->GetAutoScroll()) FListView->UpdateVerticalRange();
}

void TZuSections::Paint() {
  if (FUpdateCount == 0) FListView->Invalidate();
}

// Empties the sections but keeps them. The catch block restores the update count; without it an
// exception would leave the view unpainted from then on.
void TZuSections::ClearItems() {
  BeginUpdate();
  try {
    for (Integer i = 0; i < GetCount(); ++i) GetItem(i)->GetItems()->Clear();
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

// Sorts each section's items among themselves with the caller's compare; no item moves to another
// section. The column sort goes through the sort managers instead.
void TZuSections::Sort(const TZuSectionItemsCompare& Compare, Integer Param) {
  BeginUpdate();
  try {
    for (Integer i = 0; i < GetCount(); ++i) GetItem(i)->GetItems()->Sort(Compare, Param);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

// ---- Options

template <class T>
void TZuSections::Repaint(T& Field, T Value) {
  // For options that change only the drawing. An option that moves rows or changes heights must
  // also call LayoutChanged and CollectionChanged, as SetCollapsing does.
  if (Field == Value) return;
  Field = Value;
  Paint();
}

void TZuSections::SetHeaderTextOffset(Integer Value) { Repaint(FHeaderTextOffset, Value); }
void TZuSections::SetItemsOffset(Integer Value) { Repaint(FItemsOffset, Value); }
void TZuSections::SetTextAlign(TZuSectionTextAlign Value) { Repaint(FTextAlign, Value); }
void TZuSections::SetFlatCheckBoxes(bool Value) { Repaint(FFlatCheckBoxes, Value); }

void TZuSections::SetCollapsing(bool Value) {
  if (Value == FCollapsing) return;
  FCollapsing = Value;
  // Collapsed sections show their rows again, or hide them.
  LayoutChanged();
  CollectionChanged();
  Paint();
}

void TZuSections::SetGradient(vcl::TColor Value) {
  if (Value == FGradient) return;
  FGradient = Value;
  RebuildGradient();
  Paint();
}

// The value is used directly as the bitmap's width, one pixel column per unit, so a change needs a
// rebuild and not just a repaint.
void TZuSections::SetGradientWidth(TPercent Value) {
  if (Value == FGradientWidth) return;
  FGradientWidth = Value;
  RebuildGradient();
  Paint();
}

void TZuSections::SetGradientHeight(Integer Value) {
  Value = std::max(Value, 0);
  if (Value == FGradientHeight) return;
  // The line takes at most a fifth of the header: with a header of 20, a request for 10 stores 4.
  FGradientHeight = std::min(Value, FHeaderHeight / 5);
  RebuildGradient();
  Paint();
}

void TZuSections::SetHeaderHeight(Integer Value) {
  if (Value == FHeaderHeight) return;
  // The header must hold the gradient line, the section image and 2 spare pixels: a gradient of 1
  // and images 16 high give at least 19.
  if (const vcl::TImageList* images = FListView->GetSectionImages())
    Value = std::max(Value, FGradientHeight + images->GetHeight() + 2);
  FHeaderHeight = Value;
  // A lower header can break the one-fifth limit of the gradient: 4 under a header cut from 20 to
  // 10 becomes 2.
  if (FGradientHeight > FHeaderHeight / 5) {
    FGradientHeight = FHeaderHeight / 5;
    RebuildGradient();
  }
  LayoutChanged();
  CollectionChanged();
  Paint();
}

// Unlike SetHeaderHeight this has no early return for an unchanged height, so the image minimum
// and the gradient limit are applied again even when the value is the current one.
void TZuSections::ApplyHeaderHeightRule(Integer Value) {
  if (const vcl::TImageList* images = FListView->GetSectionImages())
    Value = std::max(Value, FGradientHeight + images->GetHeight() + 2);
  FHeaderHeight = Value;
  if (FGradientHeight > FHeaderHeight / 5) {
    FGradientHeight = FHeaderHeight / 5;
    RebuildGradient();
  }
  LayoutChanged();
  CollectionChanged();
  Paint();
}

// A font read from a form file leaves the height alone: the file holds the height it went with.
void TZuSections::FontChanged(vcl::TObject*) {
  if (FListView->IsLoadingOrReading()) return;
  // One line of the header font plus the gradient and 2 pixels: 13 + 1 + 2 = 16, which section
  // images can raise further. This replaces a height set earlier.
  ApplyHeaderHeightRule(FListView->LineHeight(FFont) + FGradientHeight + 2);
}

void TZuSections::SetCheckBoxes(bool Value) {
  if (Value == FCheckBoxes) return;
  FCheckBoxes = Value;
  // Switching the boxes on can raise the row height; switching them off does not lower it again.
  if (Value && FItemHeight < kCheckBoxSize) SetItemHeight(kCheckBoxSize);
  Paint();
}

// The tallest of the list font's line, the item images and the check box. A line of 13 with images
// of 16 and check boxes gives 16.
Integer TZuSections::ItemHeightMinimum() const {
  Integer minimum = FListView->LineHeight(FListView->GetFont());
  if (const vcl::TImageList* images = FListView->GetItemImages())
    minimum = std::max(minimum, images->GetHeight());
  if (FCheckBoxes) minimum = std::max(minimum, kCheckBoxSize);
  return minimum;
}

void TZuSections::SetItemHeight(Integer Value) {
  if (Value == FItemHeight) return;
  StoreItemHeight(std::max(Value, ItemHeightMinimum()));
}

// For use when something behind the minimum has changed. Rows grow if they are now too low but do
// not shrink.
void TZuSections::ReapplyItemHeightMinimum() {
  StoreItemHeight(std::max(FItemHeight, ItemHeightMinimum()));
}

// Both height setters end here, with the minimum already applied. The view is told directly, so
// this refresh is not held back by FUpdateCount.
void TZuSections::StoreItemHeight(Integer Value) {
  if (Value == FItemHeight) return;
  FItemHeight = Value;
  LayoutChanged();
  FListView->UpdateVerticalRange();
  FListView->Invalidate();
}

// Column i of n goes from Gradient towards the list view's colour, reaching it at the last
// column. A single column (its divisor would be 0) is the start colour.
void TZuSections::RebuildGradient() {
  const Integer n = FGradientWidth;
  FGradientBitmap->SetSize(n, FGradientHeight);
  if (n <= 0 || FGradientHeight <= 0) return;
  const Integer start = vcl::ColorToRGB(FGradient);
  const Integer end = vcl::ColorToRGB(FListView->GetColor());
  vcl::TCanvas* canvas = FGradientBitmap->GetCanvas();
  for (Integer i = 0; i < n; ++i) {
    // The divisor grows with i, so the blend is faster at the start. With n = 60, column 30 has
    // divisor 45 and is two thirds of the way, and column 59 has divisor 59 and is exactly the end
    // colour.
    const Integer divisor = (n + i) / 2;
    Integer colour = 0;
    // The red, green and blue bytes are blended separately. From 0 to 255 at column 30 of 60 a
    // channel gets 30 * 255 / 45 = 170.
    for (int shift : {0, 8, 16}) {
      const Integer from = (start >> shift) & 0xFF, to = (end >> shift) & 0xFF;
      const Integer value = divisor > 0 ? from + win::MulDiv(i, to - from, divisor) : from;
      colour |= (value & 0xFF) << shift;
    }
    canvas->GetPen()->SetColor(vcl::TColor(colour));
    canvas->MoveTo(i, 0);
    // LineTo leaves out its end point, so this fills rows 0 to FGradientHeight - 1.
    canvas->LineTo(i, FGradientHeight);
  }
}

// ---- Layout

void TZuSections::Relayout() const {
  // Fills the cached spans from top to bottom in unscrolled coordinates starting at 0. With a
  // header and rows of 20, a section of three rows has Top 0, ItemsTop 24 and Bottom 84; a
  // collapsed one after it runs from 84 to 108.
  FSpans.resize(std::size_t(GetCount()));
  Integer y = 0;
  for (Integer i = 0; i < GetCount(); ++i) {
    const TZuSection* section = GetItem(i);
    TZuSectionSpan& span = FSpans[std::size_t(i)];
    span.Top = y;
    span.ItemsTop = y + FHeaderHeight + kHeaderGap;
    span.Bottom = span.ItemsTop +
                  (section->ShowsItems() ? section->GetItems()->GetCount() * FItemHeight : 0);
    y = span.Bottom;
  }
  FLayoutValid = true;
}

// Recomputes the spans only when they are stale or their number no longer fits. The index is not
// checked, and the reference holds only until the next Relayout.
const TZuSectionSpan& TZuSections::Span(Integer SectionIndex) const {
  if (!FLayoutValid || FSpans.size() != std::size_t(GetCount())) Relayout();
  return FSpans[std::size_t(SectionIndex)];
}

Integer TZuSections::GetTotalHeight() const {
  return GetCount() > 0 ? Span(GetCount() - 1).Bottom : 0;
}

// Finds the last section whose Top is not below Y. With tops at 0 and 84, Y = 83 gives 0 and Y =
// 84 gives 1. A Y past the last section still gives that section, so callers needing an exact hit
// must compare Bottom too.
Integer TZuSections::SectionIndexAt(Integer Y) const {
  if (GetCount() == 0 || Y < 0) return -1;
  // Called only to bring FSpans up to date before the search reads it directly.
  Span(0);
  const auto after = std::upper_bound(FSpans.begin(), FSpans.end(), Y,
                                      [](Integer y, const TZuSectionSpan& s) { return y < s.Top; });
  return Integer(after - FSpans.begin()) - 1;
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuSection)
  ZU_PROPERTY(Str, Caption).StoredWhenEmpty();
  ZU_PROPERTY(Object, Items);
  ZU_PROPERTY(Int, ImageIndex).Default(-1);
  ZU_PROPERTY(Bool, Collapsed).Default(false);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuSections)
  ZU_PROPERTY(Object, Font);
  ZU_PROPERTY(Color, Gradient);
  ZU_PROPERTY(Int, HeaderTextOffset);
  ZU_PROPERTY(Int, ItemsOffset);
  ZU_PROPERTY(Int, HeaderHeight).Default(20);
  ZU_PROPERTY(Bool, CheckBoxes).Default(false);
  ZU_PROPERTY(Bool, FlatCheckBoxes).Default(false);
  ZU_PROPERTY(Int, GradientWidth).Default(60);
  ZU_PROPERTY(Int, GradientHeight).Default(1);
  ZU_PROPERTY(Enum, TextAlign).Default(taBottom);
  ZU_PROPERTY(Int, ItemHeight).Default(20);
  ZU_PROPERTY(Bool, Collapsing).Default(false);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu

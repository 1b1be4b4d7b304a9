// What the list view paints: backgrounds, captions cut at the first column, sub-item columns,
// the options' size rules, custom drawing, and how much one paint asks for.

#include "ListViewFixture.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/user/Painting.h"

namespace zutest {
namespace {

using ListViewPaint = ListViewTest;

constexpr TColor kWhite = 0xFFFFFF;

// The columns of the picture's row y that are not white.
std::vector<Integer> InkColumns(const testsupport::ControlPicture& shot, Integer y) {
  std::vector<Integer> xs;
  for (Integer x = 0; x < shot.Width; ++x)
    if (shot.At(x, y) != kWhite) xs.push_back(x);
  return xs;
}

bool AnyInk(const testsupport::ControlPicture& shot, const TRect& area) {
  for (Integer y = area.top; y < area.bottom; ++y)
    for (Integer x = area.left; x < area.right; ++x)
      if (shot.At(x, y) != kWhite) return true;
  return false;
}

TEST_F(ListViewPaint, AnEmptyListViewPaintsOnlyItsBackground) {
  TZuListView* view = Place();
  view->SetBorderStyle(bsNone);
  const testsupport::ControlPicture shot = Picture(view);
  EXPECT_FALSE(AnyInk(shot, TRect{0, 0, shot.Width, shot.Height}));
}

TEST_F(ListViewPaint, CaptionsEndBeforeTheFirstColumnAndSubItemsStartAtIt) {
  TZuListView* view = Place({1});
  view->SetBorderStyle(bsNone);
  view->SetStyle(zu::lsHeadered);
  for (Integer width : {80, 90}) view->GetHeader()->GetSections()->Add()->SetWidth(width);
  TZuSectionItem* item = Item(view, 0, 0);
  item->SetCaption("A caption far too long for the first column");
  item->GetSubItems()->Add("Sub");
  const TRect row = view->GetItemRect(item);
  const testsupport::ControlPicture shot = Picture(view);
  std::vector<Integer> ink;
  for (Integer y = row.top; y < row.bottom; ++y)
    for (Integer x : InkColumns(shot, y)) ink.push_back(x);
  ASSERT_FALSE(ink.empty());
  EXPECT_TRUE(std::any_of(ink.begin(), ink.end(), [](Integer x) { return x < 80; }));
  EXPECT_TRUE(std::any_of(ink.begin(), ink.end(), [](Integer x) { return x > 82; }))
      << "the sub-item";
  // The caption (with its ellipsis) stops at 80 and the sub-item begins with a blank.
  EXPECT_FALSE(AnyInk(shot, TRect{80, row.top, 82, row.bottom}));
}

TEST_F(ListViewPaint, MoreSubItemsThanColumnsAreNotDrawnNorRaise) {
  TZuListView* view = Place({1});
  view->SetStyle(zu::lsHeadered);
  for (Integer width : {80, 90}) view->GetHeader()->GetSections()->Add()->SetWidth(width);
  for (const char* text : {"one", "two", "three"}) Item(view, 0, 0)->GetSubItems()->Add(text);
  view->Invalidate();
  EXPECT_NO_THROW(Pump());
}

TEST_F(ListViewPaint, AnAmpersandIsDrawnAndMeasuredAsACharacter) {
  TZuListView* view = Place({1});
  TZuSectionItem* item = Item(view, 0, 0);
  item->SetCaption("R&D");
  const TRect hit = item->GetItemRect(view->GetItemRect(item));
  TCanvas* canvas = view->GetMeasureCanvas();
  EXPECT_EQ(hit.right - (hit.left + 2), canvas->TextWidth("R&D"));
}

TEST_F(ListViewPaint, TheOptionsKeepTheirSizeRules) {
  TZuListView* view = Place({1});
  zu::TZuSections* sections = view->GetSections();
  EXPECT_EQ(sections->GetHeaderHeight(), 20) << "no sections font assigned";
  sections->SetItemHeight(12);
  const Integer textHeight = view->LineHeight(view->GetFont());
  EXPECT_EQ(sections->GetItemHeight(), std::max<Integer>(12, textHeight));
  sections->SetCheckBoxes(true);
  EXPECT_EQ(sections->GetItemHeight(), std::max<Integer>(14, textHeight));
  sections->SetGradientHeight(10);
  EXPECT_EQ(sections->GetGradientHeight(), 4);
  TFont font;
  font.SetSize(14);
  sections->SetFont(&font);
  EXPECT_EQ(sections->GetHeaderHeight(), view->LineHeight(sections->GetFont()) + 4 + 2);
  EXPECT_LE(sections->GetGradientHeight(), sections->GetHeaderHeight() / 5);
}

TEST_F(ListViewPaint, AFontChangeKeepsALargerItemHeightAndRaisesASmallerOne) {
  TZuListView* view = Place({1});
  view->GetSections()->SetItemHeight(30);
  view->GetFont()->SetSize(9);
  EXPECT_EQ(view->GetSections()->GetItemHeight(), 30);
  view->GetFont()->SetHeight(-40);
  EXPECT_EQ(view->GetSections()->GetItemHeight(), view->LineHeight(view->GetFont()));
  EXPECT_GT(view->GetSections()->GetItemHeight(), 30);
}

TEST_F(ListViewPaint, TheGradientRunsFromItsColourToTheListsAndASingleColumnIsTheStart) {
  TZuListView* view = Place();
  zu::TZuSections* sections = view->GetSections();
  sections->SetGradient(0x000080);
  TBitmap* gradient = sections->GetGradientBitmap();
  ASSERT_EQ(gradient->GetWidth(), 60);
  EXPECT_EQ(gradient->GetCanvas()->GetPixel(0, 0), 0x000080);
  EXPECT_EQ(gradient->GetCanvas()->GetPixel(59, 0), kWhite);
  // Column 1 of 60: 0x80 + MulDiv(1, 0x7F, 30) for red, MulDiv(1, 0xFF, 30) (8.5, so 9) for
  // green and blue.
  EXPECT_EQ(gradient->GetCanvas()->GetPixel(1, 0), TColor(0x090984));
  sections->SetGradientWidth(1);
  EXPECT_EQ(gradient->GetCanvas()->GetPixel(0, 0), 0x000080);
}

TEST_F(ListViewPaint, AHostThatDrawsARowItselfGetsOnlyTheBackgroundThere) {
  TZuListView* view = Place({2});
  view->SetBorderStyle(bsNone);
  TZuSectionItem* skipped = Item(view, 0, 1);
  view->FOnDrawItem = [&](TObject*, TCanvas*, TZuSectionItem* item, TRect&, bool& defaultDraw) {
    defaultDraw = item != skipped;
  };
  const testsupport::ControlPicture shot = Picture(view);
  EXPECT_FALSE(AnyInk(shot, view->GetItemRect(skipped)));
  EXPECT_TRUE(AnyInk(shot, view->GetItemRect(Item(view, 0, 0))));
}

TEST_F(ListViewPaint, ACollapsedSectionDrawsNoRows) {
  TZuListView* view = Place({2, 1});
  view->SetBorderStyle(bsNone);
  view->GetSections()->SetCollapsing(true);
  const TRect rows{0, 24, 200, 64};
  EXPECT_TRUE(AnyInk(Picture(view), rows));
  view->GetSections()->GetItem(0)->SetCollapsed(true);
  const testsupport::ControlPicture shot = Picture(view);
  // Section 1's header now follows at 24; nothing below its row.
  EXPECT_FALSE(AnyInk(shot, TRect{0, 24 + 24 + 20, 200, shot.Height}));
}

TEST_F(ListViewPaint, TheCrossShowsMinusAndPlusFromTheLibrarysBitmap) {
  TZuListView* view = Place({2, 0});
  view->SetBorderStyle(bsNone);
  view->GetSections()->SetCollapsing(true);
  // The cross of section 0 at (5, 6): the minus is row 4, the plus adds column 4.
  testsupport::ControlPicture shot = Picture(view);
  EXPECT_EQ(shot.At(5 + 2, 6 + 4), TColor(0));
  EXPECT_EQ(shot.At(5 + 6, 6 + 4), TColor(0));
  EXPECT_NE(shot.At(5 + 4, 6 + 2), TColor(0));
  EXPECT_EQ(shot.At(5, 6), TColor(0x96938F)) << "the grey border (143, 147, 150)";
  view->GetSections()->GetItem(0)->SetCollapsed(true);
  shot = Picture(view);
  EXPECT_EQ(shot.At(5 + 4, 6 + 2), TColor(0));
  // An empty section shows no cross.
  const Integer top = view->GetSectionRect(view->GetSections()->GetItem(1)).top;
  EXPECT_NE(shot.At(5, top + 6), TColor(0x96938F));
  EXPECT_EQ(view->GetSortManager()->GetArrowImages()->GetCount(), 2);
}

// One paint asks for the rows it shows and the sections it crosses, wherever the view is
// scrolled and however many rows there are.
TEST_F(ListViewPaint, APaintAsksOnlyForTheVisibleRows) {
  for (Integer count : {100, 1000000}) {
    TZuListView* view = Place({count / 2, count / 2});
    view->SetBorderStyle(bsNone);
    view->GetVertScrollBar()->SetPosition(view->GetVertScrollBar()->GetRange() / 2);
    Integer cells = 0;
    view->FOnDrawItem = [&](TObject*, TCanvas*, TZuSectionItem*, TRect&, bool&) { ++cells; };
    view->FOnDrawSection = [&](TObject*, TCanvas*, TZuSection*, TRect&, bool&) { ++cells; };
    view->Invalidate();
    Pump();
    const Integer visibleRows = view->GetHeight() / view->GetSections()->GetItemHeight();
    EXPECT_GT(cells, 0) << count;
    EXPECT_LE(cells, visibleRows + 2) << count;
    view->Free();
  }
}

// A paint while the view is being destroyed still takes the update region off the window (no
// paint is asked again); selected items are freed before the selection they are in.
TEST_F(ListViewPaint, APaintWhileDestroyedValidatesAndSelectedItemsGoFirst) {
  TZuListView* view = Place({3});
  view->SetMultiSelect(true);
  for (Integer i = 0; i < 3; ++i) Item(view, 0, i)->SetSelected(true);
  view->IncludeState(csDestroying);
  win::InvalidateRect(view->GetHandle(), nullptr, win::TRUE);
  win::UpdateWindow(view->GetHandle());
  EXPECT_FALSE(win::GetUpdateRect(view->GetHandle(), nullptr, win::FALSE));
  view->ExcludeState(csDestroying);
  view->Free();
}

}  // namespace
}  // namespace zutest

// Scrolling the rows: the wheel, ShowItem, the header during scroll messages; and the hints.

#include "ListViewFixture.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/ScrollBar.h"

namespace zutest {
namespace {

using zu::TZuListViewHeaderSection;

using ListViewScroll = ListViewTest;

// Scrolls the view by wheel, by ShowItem and by message, and checks where rows and scroll bar end
// up; a second fixture asks for hints at chosen points. Bar positions are pixels: the first
// section's header takes 24 and each row 20, so rows begin at 24, 44, 64 and so on. A row's
// rectangle is in client coordinates and moves with the bar, which is why the hint tests fetch it
// after any scrolling.
TEST_F(ListViewScroll, OneNotchOnARowBoundaryScrollsExactlyOneRow) {
  TZuListView* view = Place({40});
  view->SetFocus();
  zu::TZuControlScrollBar* bar = view->GetVertScrollBar();
  bar->SetPosition(24);  // the first row's top at the top of the view
  Wheel(view, TPoint{100, 80}, -1);
  EXPECT_EQ(bar->GetPosition(), 44);
  Wheel(view, TPoint{100, 80}, 1);
  EXPECT_EQ(bar->GetPosition(), 24);
  // Off a boundary, a notch goes to the next one.
  bar->SetPosition(30);
  Wheel(view, TPoint{100, 80}, -1);
  // 30 lies between the row tops 24 and 44; a plain step of 20 would have ended at 50.
  EXPECT_EQ(bar->GetPosition(), 44);
}

TEST_F(ListViewScroll, ShowItemBringsARowTenPixelsInsideTheNearerEdge) {
  TZuListView* view = Place({40});
  zu::TZuControlScrollBar* bar = view->GetVertScrollBar();
  TZuSectionItem* far = Item(view, 0, 20);
  view->ShowItem(far);
  // Row 20 starts below the view, so the bottom edge is the nearer one.
  EXPECT_EQ(view->GetItemRect(far).bottom, view->GetClientHeight() - 10);
  const Integer position = bar->GetPosition();
  // Row 19 ends 30 above the bottom edge, so nothing has to move.
  view->ShowItem(Item(view, 0, 19));  // already whole in view
  EXPECT_EQ(bar->GetPosition(), position);
  view->ShowItem(Item(view, 0, 2));
  // Row 2 now lies above the view and comes in from the top: its own top is at 64, which puts the
  // bar at 54.
  EXPECT_EQ(view->GetItemRect(Item(view, 0, 2)).top, 10);
}

TEST_F(ListViewScroll, TheHeaderDrawsAgainAfterAScrollMessageWithoutEndScroll) {
  TZuListView* view = Place({40});
  view->SetStyle(zu::lsHeadered);
  view->GetHeader()->GetSections()->Add()->SetWidth(100);
  // Lets the paints caused by the setup happen before they are counted.
  Pump();
  const win::HWND header = view->GetHeaderControl()->GetHandle();
  const int before = win::GetPaintCount(header);
  view->Perform(win::WM_VSCROLL, win::SB_LINEDOWN, 0);
  Pump();
  EXPECT_GT(win::GetPaintCount(header), before);
  // The first repaint alone could be a single one made by the scroll; a fresh invalidation shows
  // that the header still answers.
  win::InvalidateRect(header, nullptr, win::TRUE);
  Pump();
  EXPECT_GT(win::GetPaintCount(header), before + 1) << "its drawing is on again";
}

class ListViewHints : public ListViewTest {
 protected:
  // Asks as the application does before showing a hint, with the point in client coordinates.
  // Perform returns only after the view has handled the message, so the address of a local
  // structure is enough.
  THintInfo Hint(TZuListView* view, TPoint at) {
    THintInfo info;
    info.HintControl = view;
    info.CursorPos = at;
    view->Perform(CM_HINTSHOW, 0, reinterpret_cast<win::LPARAM>(&info));
    return info;
  }
  // One section with two rows under the given columns. Row 0 has a sub-item too wide for its
  // column, row 1 one that fits, so the same x gives a cut cell or a whole one.
  TZuListView* Headered(std::vector<Integer> widths) {
    TZuListView* view = Place({2});
    view->SetStyle(zu::lsHeadered);
    for (Integer width : widths) view->GetHeader()->GetSections()->Add()->SetWidth(width);
    Item(view, 0, 0)->GetSubItems()->Add("a sub-item much wider than its column");
    Item(view, 0, 1)->GetSubItems()->Add("short");
    Pump();
    return view;
  }
};

TEST_F(ListViewHints, ACutCellShowsItsTextOverTheCell) {
  TZuListView* view = Headered({80, 60});
  const TRect row = view->GetItemRect(Item(view, 0, 0));
  // x 100 lies in the second column, from 80 to 140. ShowHint is not turned on here: a cut text is
  // shown without it.
  const THintInfo info = Hint(view, TPoint{100, row.top + 5});
  EXPECT_EQ(info.HintStr, "a sub-item much wider than its column");
  EXPECT_EQ(info.CursorRect.left, row.left + 80) << "client coordinates";
  EXPECT_EQ(info.CursorRect.top, row.top);
  // The place is in screen coordinates, unlike the rectangle above, and puts the full text right
  // over the cut one.
  EXPECT_EQ(info.HintPos, view->ClientToScreen(TPoint{row.left + 80, row.top}));
  EXPECT_EQ(info.HintMaxWidth, view->GetClientWidth());
}

TEST_F(ListViewHints, AShortCellGivesTheHostsInfoTipWhenShowHintIsOn) {
  TZuListView* view = Headered({80, 60});
  view->FOnInfoTip = [](TObject*, TZuSectionItem* item, String& tip) {
    tip = "tip for " + tip + " " + std::to_string(item->GetIndex());
  };
  const TRect row = view->GetItemRect(Item(view, 0, 1));
  // The text fits and ShowHint is off, so neither kind of hint applies.
  EXPECT_EQ(Hint(view, TPoint{100, row.top + 5}).HintStr, "");
  view->SetShowHint(true);
  const THintInfo info = Hint(view, TPoint{100, row.top + 5});
  // The handler receives the item's caption as the tip to start from, here S0 I1, and adds the
  // index 1.
  EXPECT_EQ(info.HintStr, "tip for S0 I1 1");
  const TPoint corner = view->ClientToScreen(TPoint{row.left + 80, row.top});
  // Unlike the text of a cut cell, a tip keeps clear of the cell's corner by the size of the
  // cursor.
  EXPECT_EQ(info.HintPos, (TPoint{corner.x + win::GetSystemMetrics(win::SM_CXCURSOR),
                                   corner.y + win::GetSystemMetrics(win::SM_CYCURSOR)}));
}

TEST_F(ListViewHints, TheColumnIsFoundInTheScrolledAreaAndNoColumnsMeansNoCell) {
  TZuListView* view = Headered({200, 200});
  view->GetHorzScrollBar()->SetPosition(130);
  // The bar holds positions within its range, so this makes sure that the 400 pixels of columns
  // really allow 130.
  ASSERT_EQ(view->GetHorzScrollBar()->GetPosition(), 130);
  const TRect row = view->GetItemRect(Item(view, 0, 0));
  // x 80 is 210 in the rows: the second column.
  THintInfo info = Hint(view, TPoint{80, row.top + 5});
  EXPECT_EQ(info.CursorRect.left, row.left + 200);
  // Without columns there is no cell to be cut, and the hint falls back to the item's tip.
  view->GetHeader()->GetSections()->Clear();
  view->SetShowHint(true);
  view->FOnInfoTip = [](TObject*, TZuSectionItem*, String& tip) { tip += "!"; };
  info = Hint(view, TPoint{20, row.top + 5});
  EXPECT_EQ(info.HintStr, "S0 I0!");
}

}  // namespace
}  // namespace zutest

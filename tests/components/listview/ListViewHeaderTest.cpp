// The list view's header control: reordering by drag, divider tracking, automatic widths,
// window re-creation, clicks, flipping and the sort mark.

#include "ListViewFixture.h"
#include "platform/user/Messages.h"
#include "platform/user/SystemParameters.h"
#include "platform/user/controls/Header.h"

namespace zutest {
namespace {

using zu::TZuListViewHeaderControl;
using zu::TZuListViewHeaderSection;

// Drives header controls with mouse gestures and property changes, then compares two records of
// the same state: the section collection, and the items of the native header window, read back
// with HDM messages. Most tests place a header of their own on the form; the last two use the one
// inside a list view, where a click also reaches the sort manager. Expected positions and widths
// follow from the section widths each test passes in.
class ListViewHeader : public ListViewTest {
 protected:
  // Sections are named C0, C1 and so on, in the order of their widths. They are added before
  // HandleNeeded, so the window is created with its sections already known. alNone comes before
  // SetBounds so that alignment to the form does not replace the given width. The form owns the
  // header, which a test may still free earlier.
  TZuListViewHeaderControl* PlaceHeader(std::vector<Integer> widths, Integer width = 300) {
    auto* header = new TZuListViewHeaderControl(FForm);
    header->SetParent(FForm);
    header->SetAlign(alNone);
    header->SetBounds(10, 10, width, 20);
    for (std::size_t i = 0; i < widths.size(); ++i) {
      TZuListViewHeaderSection* section = header->GetSections()->Add();
      section->SetText("C" + std::to_string(i));
      section->SetWidth(widths[i]);
    }
    header->HandleNeeded();
    Pump();
    return header;
  }
  // The window's items, in display order, by their texts.
  static std::vector<std::string> WindowOrder(TZuListViewHeaderControl* header) {
    const win::HWND window = header->GetHandle();
    const auto count = win::SendMessageA(window, win::HDM_GETITEMCOUNT, 0, 0);
    std::vector<int> order(static_cast<std::size_t>(count));
    // Fills the array with item indexes from left to right, which need not be ascending after a
    // drag. Reading texts through it gives the order seen on screen, whether the items were moved
    // or only their order array changed.
    win::SendMessageA(window, win::HDM_GETORDERARRAY, win::WPARAM(count),
                      reinterpret_cast<win::LPARAM>(order.data()));
    std::vector<std::string> texts;
    for (int index : order) {
      char text[32] = {};
      win::HDITEMA item;
      // The mask names the fields that count, so the rest of the structure can stay unset. The
      // window writes at most cchTextMax characters, the terminator included.
      item.mask = win::HDI_TEXT;
      item.pszText = text;
      item.cchTextMax = sizeof text;
      win::SendMessageA(window, win::HDM_GETITEMA, win::WPARAM(index),
                        reinterpret_cast<win::LPARAM>(&item));
      texts.push_back(text);
    }
    return texts;
  }
  static std::vector<std::string> CollectionOrder(TZuListViewHeaderControl* header) {
    std::vector<std::string> texts;
    for (Integer i = 0; i < header->GetSections()->GetCount(); ++i)
      texts.push_back(header->GetSections()->GetItem(i)->GetText());
    return texts;
  }
  // The index is the window's item index, not a place on screen; the two agree only while the
  // order array is ascending.
  static int WindowWidth(TZuListViewHeaderControl* header, int index) {
    win::HDITEMA item;
    item.mask = win::HDI_WIDTH;
    win::SendMessageA(header->GetHandle(), win::HDM_GETITEMA, win::WPARAM(index),
                      reinterpret_cast<win::LPARAM>(&item));
    return item.cxy;
  }
  // Takes a window rather than the control, so a test can go on asking the very window it began
  // with.
  static int WindowFormat(win::HWND window, int index) {
    win::HDITEMA item;
    item.mask = win::HDI_FORMAT | win::HDI_IMAGE;
    win::SendMessageA(window, win::HDM_GETITEMA, win::WPARAM(index),
                      reinterpret_cast<win::LPARAM>(&item));
    return item.fmt;
  }
};

TEST_F(ListViewHeader, DraggingASectionToTheLeftReordersCollectionAndWindowAlike) {
  TZuListViewHeaderControl* header = PlaceHeader({60, 60, 60});
  header->SetDragReorder(true);
  Integer endDrags = 0;
  header->FOnSectionEndDrag = [&](TObject*) { ++endDrags; };
  std::vector<std::string> clicked;
  header->FOnSectionClick = [&](TObject*, TZuListViewHeaderSection* s) {
    clicked.push_back(s->GetText());
  };
  // Taken before the drag, to tell a moved section from a new one with the same text.
  TZuListViewHeaderSection* dragged = header->GetSections()->GetItem(2);
  // The sections cover 0-59, 60-119 and 120-179, so x 150 picks up C2. The drop at -20 is left of
  // the control and still counts as the first place.
  Drag(header, TPoint{150, 10}, TPoint{-20, 10});
  EXPECT_EQ(CollectionOrder(header), (std::vector<std::string>{"C2", "C0", "C1"}));
  EXPECT_EQ(WindowOrder(header), CollectionOrder(header));
  EXPECT_EQ(header->GetSections()->GetItem(0), dragged) << "the live section moved";
  EXPECT_EQ(endDrags, 1);
  // Clicks reach the section that shows where they land.
  Click(header, TPoint{30, 10});
  Click(header, TPoint{150, 10});
  // C2 now covers 0-59 and C1 120-179. The click handler was set before the drag, so this also
  // shows that the drag itself raised no click.
  EXPECT_EQ(clicked, (std::vector<std::string>{"C2", "C1"}));
}

TEST_F(ListViewHeader, ARefusedDragLeavesBothOrdersAsTheyWere) {
  TZuListViewHeaderControl* header = PlaceHeader({60, 60, 60});
  header->SetDragReorder(true);
  Integer endDrags = 0;
  header->FOnSectionEndDrag = [&](TObject*) { ++endDrags; };
  header->FOnSectionDrag = [](TObject*, TZuListViewHeaderSection*, TZuListViewHeaderSection*,
                              bool& allow) { allow = false; };
  // From C2 onto C0, a move that would be made if the handler did not refuse it.
  Drag(header, TPoint{150, 10}, TPoint{10, 10});
  EXPECT_EQ(CollectionOrder(header), (std::vector<std::string>{"C0", "C1", "C2"}));
  EXPECT_EQ(WindowOrder(header), CollectionOrder(header));
  // The end event belongs to a completed reorder, not to each release of the button.
  EXPECT_EQ(endDrags, 0);
}

TEST_F(ListViewHeader, ADropOnADividerGoesToThatSectionsPlace) {
  TZuListViewHeaderControl* header = PlaceHeader({60, 60, 60});
  header->SetDragReorder(true);
  TZuListViewHeaderSection* to = nullptr;
  header->FOnSectionDrag = [&](TObject*, TZuListViewHeaderSection*, TZuListViewHeaderSection* t,
                               bool&) { to = t; };
  Drag(header, TPoint{150, 10}, TPoint{60, 10});  // the divider between C0 and C1
  ASSERT_NE(to, nullptr);
  // C0 ends where the divider stands, so the section to the left of a divider is the target, not
  // the one that begins there.
  EXPECT_EQ(to->GetText(), "C0");
  EXPECT_EQ(WindowOrder(header), CollectionOrder(header));
}

TEST_F(ListViewHeader, TrackingBelowMinWidthStopsTheDividerThereEverywhere) {
  for (bool full : {true, false}) {
    SCOPED_TRACE(full ? "full drag" : "outline");
    // Set before the header is placed, so that each pass tracks in one of the two ways Windows
    // offers: resizing live or moving an outline.
    win::SystemParametersInfoA(win::SPI_SETDRAGFULLWINDOWS, full, nullptr, 0);
    TZuListViewHeaderControl* header = PlaceHeader({80, 60});
    header->GetSections()->GetItem(0)->SetMinWidth(50);
    std::vector<Integer> tracked;
    header->FOnSectionTrack = [&](TObject*, TZuListViewHeaderSection*, Integer width,
                                  vcl::TSectionTrackState) { tracked.push_back(width); };
    // Picks up the divider at 80 and moves it 59 to the left, which without the minimum would
    // leave a width of 21.
    Drag(header, TPoint{79, 10}, TPoint{20, 10});
    ASSERT_FALSE(tracked.empty());
    // Exactly 50 means two things: the limit was reached, and no smaller width was ever reported
    // to the handler.
    EXPECT_EQ(*std::min_element(tracked.begin(), tracked.end()), 50);
    EXPECT_EQ(header->GetSections()->GetItem(0)->GetWidth(), 50);
    EXPECT_EQ(WindowWidth(header, 0), 50);
    // Makes room for the next pass, which places its header at the same spot.
    header->Free();
  }
  // The setting outlives the headers, so it is put back for the tests that follow.
  win::ResetSystemParameters();
}

TEST_F(ListViewHeader, AutomaticSectionsShareWhatTheFixedOnesLeave) {
  TZuListViewHeaderControl* header = PlaceHeader({100, 10, 10});
  header->GetSections()->GetItem(1)->SetAutoSize(true);
  header->GetSections()->GetItem(2)->SetAutoSize(true);
  header->SetWidth(301);
  // 301 less the fixed 100 leaves 201 for two sections: 100 each, and the odd pixel goes to the
  // first.
  EXPECT_EQ(header->GetSections()->GetItem(1)->GetWidth(), 101);
  EXPECT_EQ(header->GetSections()->GetItem(2)->GetWidth(), 100);
  // A section its maximum holds back leaves the rest to the others.
  header->GetSections()->GetItem(1)->SetMaxWidth(40);
  // Now 200 is left. An even share of 100 is cut to 40 for the first section, and the second takes
  // the other 160.
  header->SetWidth(300);
  EXPECT_EQ(header->GetSections()->GetItem(1)->GetWidth(), 40);
  EXPECT_EQ(header->GetSections()->GetItem(2)->GetWidth(), 160);
  EXPECT_EQ(WindowWidth(header, 2), 160);
}

TEST_F(ListViewHeader, ANewWindowKeepsTheLiveSectionsWithEverySetting) {
  TZuListViewHeaderControl* header = PlaceHeader({70, 90});
  TZuListViewHeaderSection* second = header->GetSections()->GetItem(1);
  second->SetColumnType(zu::ctDate);
  const win::HWND before = header->GetHandle();
  // The new style needs a new window. The old handle is only compared below, never used again.
  header->SetStyle(hsFlat);
  EXPECT_NE(header->GetHandle(), before);
  // The same pointer shows that the section objects outlive the window instead of being built
  // again from it.
  EXPECT_EQ(header->GetSections()->GetItem(1), second);
  EXPECT_EQ(second->GetColumnType(), zu::ctDate);
  EXPECT_EQ(WindowWidth(header, 1), 90);
  EXPECT_EQ(WindowOrder(header), (std::vector<std::string>{"C0", "C1"}));
}

TEST_F(ListViewHeader, FlippingReversesTheSectionsButNotTheirColumnTypes) {
  TZuListViewHeaderControl* header = PlaceHeader({50, 70}, 200);
  header->GetSections()->GetItem(0)->SetColumnType(zu::ctInteger);
  header->FlipChildren(false);
  EXPECT_EQ(CollectionOrder(header), (std::vector<std::string>{"C1", "C0"}));
  // Type and place stay together: C1 now stands at index 0 and takes the integer type that C0 had
  // there.
  EXPECT_EQ(header->GetSections()->GetItem(0)->GetColumnType(), zu::ctInteger);
  EXPECT_EQ(header->GetSections()->GetItem(1)->GetWidth(), 50);
  // The section that comes first takes what the others leave, so C1 grows from 70 to 150.
  EXPECT_EQ(header->GetSections()->GetItem(0)->GetWidth(), 200 - 50);
  // Wider than the control: the first section keeps its width rather than a negative one.
  header->SetWidth(60);
  header->FlipChildren(false);
  // C1, 150 wide, goes last again, and 60 - 150 would give C0 a width of -90.
  EXPECT_EQ(header->GetSections()->GetItem(0)->GetWidth(), 50);
  EXPECT_EQ(header->GetSections()->GetItem(1)->GetWidth(), 150);
}

TEST_F(ListViewHeader, AnUnclickableSectionNeitherClicksNorSortsTheListView) {
  TZuListView* view = Place({3});
  view->SetStyle(zu::lsHeadered);
  TZuListViewHeaderSection* column = view->GetHeader()->GetSections()->Add();
  column->SetWidth(100);
  column->SetColumnType(zu::ctString);
  column->SetAllowClick(false);
  Integer clicks = 0;
  view->FOnHeaderClick = [&](TObject*, THeaderSection*) { ++clicks; };
  Click(view->GetHeaderControl(), TPoint{50, 8});
  EXPECT_EQ(clicks, 0);
  // -1 stands for no sort column, so the refused click did not start a sort either.
  EXPECT_EQ(view->GetSortManager()->GetColumnIndex(), -1);
  column->SetAllowClick(true);
  Click(view->GetHeaderControl(), TPoint{50, 8});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(view->GetSortManager()->GetColumnIndex(), 0);
}

TEST_F(ListViewHeader, TheSortMarkSurvivesResizesAndRebuildsOfTheHeader) {
  TZuListView* view = Place({3});
  view->SetStyle(zu::lsHeadered);
  for (Integer i = 0; i < 2; ++i) {
    TZuListViewHeaderSection* column = view->GetHeader()->GetSections()->Add();
    column->SetWidth(100);
    column->SetColumnType(zu::ctString);
  }
  // The checks below read the mark from the item's format flags, so themes are on before the sort
  // column is set.
  ThemeServices().SetThemesEnabled(true);
  const win::HWND window = view->GetHeaderControl()->GetHandle();
  view->GetSortManager()->SetColumnIndex(1);
  EXPECT_TRUE(WindowFormat(window, 1) & win::HDF_SORTUP);
  // A divider dragged: the width comes from the window and the item is not rewritten.
  Drag(view->GetHeaderControl(), TPoint{199, 8}, TPoint{230, 8});
  // The divider at 200 was picked up at 199 and released at 230: 100 + 31.
  EXPECT_EQ(view->GetHeader()->GetSections()->GetItem(1)->GetWidth(), 131);
  EXPECT_TRUE(WindowFormat(window, 1) & win::HDF_SORTUP);
  // Every item written again (a new text for another column) keeps the mark too.
  view->GetHeader()->GetSections()->GetItem(0)->SetAutoSize(true);
  view->GetHeader()->GetSections()->GetItem(0)->SetText("renamed");
  EXPECT_TRUE(WindowFormat(window, 1) & win::HDF_SORTUP);
  view->GetSortManager()->SwitchSortOrder();
  // Both flags are masked in, so the up mark has to be gone as well as the down mark set.
  EXPECT_EQ(WindowFormat(window, 1) & (win::HDF_SORTUP | win::HDF_SORTDOWN), win::HDF_SORTDOWN);
  ThemeServices().SetThemesEnabled(false);
}

}  // namespace
}  // namespace zutest

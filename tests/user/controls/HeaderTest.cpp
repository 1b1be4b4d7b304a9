/*
 * Drives a header control through its window messages and simulated mouse input, then checks the
 * answers, the item rectangles and the order of the notifications its parent receives. Many tests
 * start from three 50-pixel items, whose right edges lie at 50, 100 and 150, so the x of a gesture
 * tells which item or divider it meets. Parent().answer plays a parent that refuses or rewrites a
 * request. Notes pile up in the shared record, so a test that checks the notes of a second gesture
 * on their own clears them first. Drawing is checked after UpdateWindow has forced the paint.
 */
#include <cstring>
#include <string>

#include "ControlTestSupport.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/SystemColors.h"
#include "platform/user/controls/ImageListHook.h"

namespace usertest {
namespace {

class HeaderTest : public ControlTest {
 protected:
  HWND Create(DWORD style, int width = 300, int height = 20) {
    return CreateWindowExA(0, WC_HEADERA, "", WS_CHILD | WS_VISIBLE | style, 0, 0, width, height,
                           parent_, reinterpret_cast<HMENU>(7), nullptr, nullptr);
  }

  // A negative format leaves HDI_FORMAT out of the mask, so the control has to choose the format
  // itself and the -1 stored in fmt is not offered to it. Returns the index the control gave the
  // item, which can differ from the one asked for.
  static int Insert(HWND header, WPARAM index, const char* text, int width, int format = -1) {
    HDITEMA item;
    item.mask = HDI_TEXT | HDI_WIDTH | (format >= 0 ? HDI_FORMAT : 0u);
    item.pszText = const_cast<char*>(text);
    item.cxy = width;
    item.fmt = format;
    return int(SendMessageA(header, HDM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item)));
  }

  // The width starts at -1, so a request that writes nothing shows up as -1 and not as a leftover
  // value.
  static int Width(HWND header, int index) {
    HDITEMA item;
    item.mask = HDI_WIDTH;
    item.cxy = -1;
    SendMessageA(header, HDM_GETITEMA, WPARAM(index), reinterpret_cast<LPARAM>(&item));
    return item.cxy;
  }

  // The buffer starts zeroed, so a request that writes nothing yields an empty string. Text beyond
  // 63 characters would not fit.
  static std::string Text(HWND header, int index) {
    char buffer[64] = {};
    HDITEMA item;
    item.mask = HDI_TEXT;
    item.pszText = buffer;
    item.cchTextMax = int(sizeof buffer);
    SendMessageA(header, HDM_GETITEMA, WPARAM(index), reinterpret_cast<LPARAM>(&item));
    return buffer;
  }

  // Entry p of the result is the index of the item shown at position p, counted from the left. The
  // array is sized from the item count because HDM_GETORDERARRAY takes the number of entries in
  // wParam.
  static std::vector<int> Order(HWND header) {
    std::vector<int> order(std::size_t(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)));
    EXPECT_TRUE(SendMessageA(header, HDM_GETORDERARRAY, order.size(),
                             reinterpret_cast<LPARAM>(order.data())));
    return order;
  }

  // Three items of 50 pixels: "A", "B", "C".
  HWND ThreeItems(DWORD style) {
    HWND header = Create(style);
    Insert(header, 0, "A", 50);
    Insert(header, 1, "B", 50);
    Insert(header, 2, "C", 50);
    return header;
  }
};

TEST_F(HeaderTest, InsertingPlacesItemsByIndexAndGetReadsOnlyMaskedFields) {
  HWND header = Create(HDS_BUTTONS);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(Insert(header, 5, "second", 80), 0);  // past the end appends
  // Index 0 is taken, so the new item goes in front and "second" moves from 0 to 1.
  EXPECT_EQ(Insert(header, 0, "first", 40), 0);
  EXPECT_EQ(Insert(header, 99, "third", 60), 2);
  EXPECT_EQ(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(Text(header, 0), "first");
  EXPECT_EQ(Text(header, 1), "second");
  EXPECT_EQ(Width(header, 2), 60);
  EXPECT_EQ(Order(header), (std::vector<int>{0, 1, 2}));

  // Filled with 'x' so that a missing terminator would show. With room for four characters,
  // "second" must arrive as "sec" and a zero.
  char small[4] = {'x', 'x', 'x', 'x'};
  HDITEMA item;
  item.mask = HDI_TEXT | HDI_FORMAT | HDI_ORDER;
  item.pszText = small;
  item.cchTextMax = int(sizeof small);
  item.cxy = -5;
  ASSERT_TRUE(SendMessageA(header, HDM_GETITEMA, 1, reinterpret_cast<LPARAM>(&item)));
  EXPECT_STREQ(small, "sec");
  EXPECT_EQ(item.fmt, HDF_STRING);  // text without a format is a text item
  EXPECT_EQ(item.iOrder, 1);
  EXPECT_EQ(item.cxy, -5);  // not asked for, not written

  // Three ways to fail: index 3 is one past the last item, and a null item pointer is refused by
  // both get and insert. Insert reports failure as -1, since 0 is a valid index.
  EXPECT_FALSE(SendMessageA(header, HDM_GETITEMA, 3, reinterpret_cast<LPARAM>(&item)));
  EXPECT_FALSE(SendMessageA(header, HDM_GETITEMA, 0, 0));
  EXPECT_EQ(SendMessageA(header, HDM_INSERTITEMA, 0, 0), -1);

  ASSERT_TRUE(SendMessageA(header, HDM_DELETEITEM, 0, 0));
  // Two items are left after the deletion, so index 2 no longer exists.
  EXPECT_FALSE(SendMessageA(header, HDM_DELETEITEM, 2, 0));
  EXPECT_EQ(Text(header, 0), "second");
  // Item 0 was also first in the order. The remaining entries 1 and 2 drop to 0 and 1, so the
  // array is a full permutation again.
  EXPECT_EQ(Order(header), (std::vector<int>{0, 1}));
}

TEST_F(HeaderTest, SetItemAsksTheParentWhichMayRefuse) {
  HWND header = ThreeItems(HDS_BUTTONS);
  HDITEMA item;
  item.mask = HDI_WIDTH;
  item.cxy = 70;
  ASSERT_TRUE(SendMessageA(header, HDM_SETITEMA, 1, reinterpret_cast<LPARAM>(&item)));
  EXPECT_EQ(Width(header, 1), 70);
  EXPECT_EQ(NoteCodes(), (std::vector<UINT>{HDN_ITEMCHANGINGA, HDN_ITEMCHANGEDA}));
  // Note 0 is the question (changing) and note 1 the report (changed), which must carry the new
  // width.
  EXPECT_EQ(Parent().notes[1].item, 1);
  EXPECT_EQ(Parent().notes[1].cxy, 70);

  // A nonzero answer to HDN_ITEMCHANGING vetoes the change. Other notifications get 0, so the veto
  // alone explains the width staying at 70.
  Parent().answer = [](NMHDR* hdr) -> LRESULT { return hdr->code == HDN_ITEMCHANGINGA; };
  item.cxy = 10;
  EXPECT_FALSE(SendMessageA(header, HDM_SETITEMA, 1, reinterpret_cast<LPARAM>(&item)));
  EXPECT_EQ(Width(header, 1), 70);
  // Index 3 does not exist, so this call fails whatever the parent answers.
  EXPECT_FALSE(SendMessageA(header, HDM_SETITEMA, 3, reinterpret_cast<LPARAM>(&item)));
}

TEST_F(HeaderTest, OrderArrayAcceptsOnlyPermutationsAndMovesTheItems) {
  HWND header = ThreeItems(0);
  // Each array breaks one rule: an entry for just two of the three items, item 0 named twice, and
  // index 3 where the last item is 2. A refused array must leave the order as it was.
  const int wrongCount[2] = {1, 0};
  const int repeated[3] = {0, 0, 1};
  const int outOfRange[3] = {0, 1, 3};
  EXPECT_FALSE(SendMessageA(header, HDM_SETORDERARRAY, 2, reinterpret_cast<LPARAM>(wrongCount)));
  EXPECT_FALSE(SendMessageA(header, HDM_SETORDERARRAY, 3, reinterpret_cast<LPARAM>(repeated)));
  EXPECT_FALSE(SendMessageA(header, HDM_SETORDERARRAY, 3, reinterpret_cast<LPARAM>(outOfRange)));
  EXPECT_EQ(Order(header), (std::vector<int>{0, 1, 2}));

  // Read by position: item 2 comes first, then 0, then 1. Indices stay the same; just the places
  // change.
  const int order[3] = {2, 0, 1};
  ASSERT_TRUE(SendMessageA(header, HDM_SETORDERARRAY, 3, reinterpret_cast<LPARAM>(order)));
  EXPECT_EQ(Order(header), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(SendMessageA(header, HDM_ORDERTOINDEX, 0, 0), 2);
  EXPECT_EQ(SendMessageA(header, HDM_ORDERTOINDEX, 3, 0), -1);
  RECT rect;
  // Rectangles follow the order and not the index: item 0 now stands second, so it covers 50 to
  // 100, while item 2 covers 0 to 50.
  ASSERT_TRUE(SendMessageA(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect)));
  EXPECT_EQ(rect, (RECT{50, 0, 100, 20}));
  ASSERT_TRUE(SendMessageA(header, HDM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&rect)));
  EXPECT_EQ(rect, (RECT{0, 0, 50, 20}));

  // A new item takes the order position of its index; the others keep their places.
  Insert(header, 1, "new", 10);
  // The order was {2, 0, 1}. Inserting at index 1 renumbers the old items 1 and 2 to 2 and 3,
  // which gives {3, 0, 2}, and then puts the new index 1 at position 1.
  EXPECT_EQ(Order(header), (std::vector<int>{3, 1, 0, 2}));
}

TEST_F(HeaderTest, HitTestNamesTheZoneAndItem) {
  HWND header = Create(0);
  Insert(header, 0, "wide", 50);
  Insert(header, 1, "hidden", 0);
  Insert(header, 2, "last", 60);
  struct Case {
    POINT pt;
    UINT flags;
    int item;
  };
  // The items end at 50, 50 and 110, since the middle one has no width. Points a few pixels from
  // an edge count as its divider: 47 is three left of 50 and 108 is two left of 110. The client
  // area is 300 by 20, so x = 300 and y = 20 are already outside, while x = 200 is inside but past
  // the last item. Outside on two sides sets both flags.
  const Case cases[] = {
      {{10, 5}, HHT_ONHEADER, 0},
      {{47, 5}, HHT_ONDIVIDER, 0},  // left of the shared edge: the wide item's divider
      {{51, 5}, HHT_ONDIVOPEN, 1},  // right of it: the hidden item opens
      {{80, 5}, HHT_ONHEADER, 2},
      {{108, 5}, HHT_ONDIVIDER, 2},
      {{200, 5}, HHT_NOWHERE, -1},
      {{-1, 5}, HHT_TOLEFT, -1},
      {{300, 5}, HHT_TORIGHT, -1},
      {{10, -1}, HHT_ABOVE, -1},
      {{10, 20}, HHT_BELOW, -1},
      {{-3, 25}, HHT_TOLEFT | HHT_BELOW, -1},
  };
  for (const Case& c : cases) {
    HDHITTESTINFO info;
    info.pt = c.pt;
    const LRESULT answer = SendMessageA(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.flags, c.flags) << c.pt.x << "," << c.pt.y;
    EXPECT_EQ(info.iItem, c.item) << c.pt.x << "," << c.pt.y;
    // The message result repeats the item index, -1 included, so a caller may use either.
    EXPECT_EQ(answer, c.item);
  }
}

TEST_F(HeaderTest, LayoutGivesTheRowAndLeavesTheRestBelow) {
  HWND header = Create(0);
  // The offset origin shows that the header is placed in the coordinates of the area: x = 10, y =
  // 20 and a width of 210 - 10 = 200. The exact height is left open and just has to exceed 10.
  RECT area{10, 20, 210, 120};
  WINDOWPOS pos;
  HDLAYOUT layout{&area, &pos};
  ASSERT_TRUE(SendMessageA(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout)));
  EXPECT_EQ(pos.x, 10);
  EXPECT_EQ(pos.y, 20);
  EXPECT_EQ(pos.cx, 200);
  EXPECT_GT(pos.cy, 10);
  // The layout shrinks the caller's rectangle from the top by the header's height, which leaves
  // the space for the content below it.
  EXPECT_EQ(area.top, 20 + pos.cy);

  SetWindowLongA(header, GWL_STYLE, LONG(WS_CHILD | WS_VISIBLE | HDS_HIDDEN));
  // The first call moved area.top, so the rectangle is set afresh; layout still points to it. A
  // hidden header takes no height and must leave the top at 0.
  area = RECT{0, 0, 100, 100};
  ASSERT_TRUE(SendMessageA(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout)));
  EXPECT_EQ(pos.cy, 0);
  EXPECT_EQ(area.top, 0);
}

TEST_F(HeaderTest, ClickNeedsPressAndReleaseOnTheSameItem) {
  HWND header = ThreeItems(HDS_BUTTONS);
  // x = 70 lies in item 1, which covers 50 to 100, and is well away from both dividers. The press
  // takes the capture so that the release reaches the header wherever it happens.
  PressAt(header, 70, 10);
  EXPECT_EQ(GetCapture(), header);
  ReleaseAt(header, 75, 10);
  // The click is told before the capture's release, an order that parents can observe.
  EXPECT_EQ(NoteCodes(), (std::vector<UINT>{HDN_ITEMCLICKA, NM_RELEASEDCAPTURE}));
  EXPECT_EQ(Parent().notes[0].item, 1);
  EXPECT_EQ(GetCapture(), nullptr);

  Parent().notes.clear();
  PressAt(header, 70, 10);
  MoveTo(header, 20, 10);
  ReleaseAt(header, 20, 10);  // released over another item
  PressAt(header, 70, 10);
  ReleaseAt(header, 70, 40);  // released below the header
  EXPECT_TRUE(NotesWith(HDN_ITEMCLICKA).empty());

  Parent().notes.clear();
  // Leaving the item does not cancel the press. What counts is where the button comes up, so
  // returning to x = 60, still item 1, gives one click.
  PressAt(header, 70, 10);
  MoveTo(header, 20, 10);
  MoveTo(header, 60, 10);  // back on the pressed item
  ReleaseAt(header, 60, 10);
  EXPECT_EQ(NotesWith(HDN_ITEMCLICKA).size(), 1u);
}

TEST_F(HeaderTest, DoubleClicksOnADividerOrAnItemAreTold) {
  HWND header = ThreeItems(HDS_BUTTONS);
  // x = 49 is one pixel left of the edge at 50, so it hits the divider of item 0. The second press
  // at the same point makes the double click.
  PressAt(header, 49, 10);
  ReleaseAt(header, 49, 10);
  PressAt(header, 49, 10);
  ReleaseAt(header, 49, 10);
  EXPECT_EQ(NotesWith(HDN_DIVIDERDBLCLICKA).size(), 1u);
  EXPECT_EQ(NotesWith(HDN_DIVIDERDBLCLICKA)[0].item, 0);
  EXPECT_EQ(GetCapture(), nullptr);  // the second press starts no track

  Parent().notes.clear();
  PressAt(header, 70, 10);
  ReleaseAt(header, 70, 10);
  PressAt(header, 70, 10);
  ReleaseAt(header, 70, 10);
  // The second press reports the double click and also begins a normal press, so its release gives
  // a second click. That is why the double click stands between two complete click sequences.
  EXPECT_EQ(NoteCodes(), (std::vector<UINT>{HDN_ITEMCLICKA, NM_RELEASEDCAPTURE, HDN_ITEMDBLCLICKA,
                                            HDN_ITEMCLICKA, NM_RELEASEDCAPTURE}));
}

TEST_F(HeaderTest, LosingTheCaptureEndsAPressWithoutAClick) {
  HWND header = ThreeItems(HDS_BUTTONS);
  PressAt(header, 70, 10);
  // The parent takes the capture and then gives it up, so the final release arrives over the
  // header with no capture in the way. It must still give no click, because losing the capture
  // ended the press.
  SetCapture(parent_);
  ReleaseCapture();
  ReleaseAt(header, 70, 10);
  EXPECT_TRUE(NotesWith(HDN_ITEMCLICKA).empty());
}

TEST_F(HeaderTest, WithoutButtonsStyleItemsDoNotClick) {
  HWND header = ThreeItems(0);
  PressAt(header, 70, 10);
  ReleaseAt(header, 70, 10);
  // Not even NM_RELEASEDCAPTURE may arrive: without HDS_BUTTONS and away from a divider, the
  // gesture tells the parent nothing.
  EXPECT_TRUE(Parent().notes.empty());
}

TEST_F(HeaderTest, TrackingStopsAtTheWidthTheParentAllows) {
  HWND header = ThreeItems(HDS_BUTTONS);
  // The parent keeps item 0 at least 30 wide, as a control enforcing a minimum does.
  Parent().answer = [](NMHDR* hdr) -> LRESULT {
    // The limit is applied to HDN_ENDTRACK as well as to HDN_TRACK, because the ending
    // notification proposes a width of its own and that is the one about to be stored.
    if (hdr->code == HDN_TRACKA || hdr->code == HDN_ENDTRACKA) {
      HDITEMA* item = reinterpret_cast<NMHEADERA*>(hdr)->pitem;
      item->cxy = std::max(item->cxy, 30);
    }
    return 0;
  };
  MoveTo(header, 48, 10);                   // on the divider, 2 pixels left of the edge
  EXPECT_EQ(CursorId(GetCursor()), 32644);  // IDC_SIZEWE
  PressAt(header, 48, 10);
  ASSERT_EQ(GetCapture(), header);
  // The press was two pixels left of the edge, so each proposed width is x + 2: 30 gives 32, 5
  // gives 7, and -40 gives -38, which the header raises to 0.
  MoveTo(header, 30, 10);
  MoveTo(header, 5, 10);
  MoveTo(header, -40, 10);
  ReleaseAt(header, -40, 10);
  EXPECT_EQ(Width(header, 0), 30);
  // Without HDS_FULLDRAG the moves just report. The item changes once, after the track ends, and
  // the capture's release comes last.
  EXPECT_EQ(NoteCodes(),
            (std::vector<UINT>{HDN_BEGINTRACKA, HDN_TRACKA, HDN_TRACKA, HDN_TRACKA, HDN_ENDTRACKA,
                               HDN_ITEMCHANGINGA, HDN_ITEMCHANGEDA, NM_RELEASEDCAPTURE}));
  // Notes are taken before the parent's answer, so they show 7 and 0 although the parent raised
  // both to 30. The limit becomes visible in HDN_ITEMCHANGED and in the final width.
  const std::vector<Note> tracks = NotesWith(HDN_TRACKA);
  EXPECT_EQ(tracks[0].cxy, 32);  // the press offset is kept: 30 + (50 - 48)
  EXPECT_EQ(tracks[1].cxy, 7);
  EXPECT_EQ(tracks[2].cxy, 0);  // the header itself never goes below zero
  EXPECT_EQ(NotesWith(HDN_ITEMCHANGEDA)[0].cxy, 30);
  // Only the tracked item changed; the others moved with it.
  RECT rect;
  SendMessageA(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&rect));
  EXPECT_EQ(rect.left, 30);
}

TEST_F(HeaderTest, FullDragResizesLiveAndTheParentCanRefuseATrack) {
  HWND header = ThreeItems(HDS_BUTTONS | HDS_FULLDRAG);
  // Pressed exactly on the edge, so there is no offset and the width equals x: moving to 70 gives
  // 70 while the button is still down.
  PressAt(header, 50, 10);
  MoveTo(header, 70, 10);
  EXPECT_EQ(Width(header, 0), 70);
  ReleaseAt(header, 70, 10);
  // With HDS_FULLDRAG the width is really changed during the move, so no HDN_TRACK is sent.
  EXPECT_TRUE(NotesWith(HDN_TRACKA).empty());
  EXPECT_EQ(NoteCodes().front(), HDN_BEGINTRACKA);
  EXPECT_EQ(NoteCodes().back(), NM_RELEASEDCAPTURE);

  Parent().notes.clear();
  // Refusing HDN_BEGINTRACK must stop the whole gesture. The press at 70 is on the edge's new
  // place, yet the width stays 70 and no further notification follows, not even for the release.
  Parent().answer = [](NMHDR* hdr) -> LRESULT { return hdr->code == HDN_BEGINTRACKA; };
  PressAt(header, 70, 10);
  MoveTo(header, 90, 10);
  ReleaseAt(header, 90, 10);
  EXPECT_EQ(Width(header, 0), 70);
  EXPECT_EQ(NoteCodes(), (std::vector<UINT>{HDN_BEGINTRACKA}));
}

TEST_F(HeaderTest, DraggingAnItemReordersAndTellsTheParentBeforeReleasingCapture) {
  HWND header = ThreeItems(HDS_BUTTONS | HDS_DRAGDROP);
  // Item 2 covers 100 to 150. It is pressed in its middle, carried over item 0 and dropped at x =
  // 10, which puts it in front: {2, 0, 1}.
  PressAt(header, 125, 10);
  MoveTo(header, 110, 10);
  MoveTo(header, 10, 10);
  ReleaseAt(header, 10, 10);
  EXPECT_EQ(Order(header), (std::vector<int>{2, 0, 1}));
  // A press that became a drag gives no click, even with HDS_BUTTONS. HDN_ENDDRAG comes before the
  // release of the capture, so a parent sees the drop first.
  EXPECT_EQ(NoteCodes(), (std::vector<UINT>{HDN_BEGINDRAG, HDN_ENDDRAG, NM_RELEASEDCAPTURE}));
  const Note end = NotesWith(HDN_ENDDRAG)[0];
  EXPECT_EQ(end.item, 2);
  // The note carries the proposed position, 0 for the far left, and not the item's old place.
  EXPECT_EQ(end.order, 0);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(HeaderTest, ParentCanKeepTheOrderOrRewriteTheDropPosition) {
  HWND header = ThreeItems(HDS_DRAGDROP);
  // A nonzero answer to HDN_ENDDRAG keeps the old order, although the notification has already
  // proposed position 2 for the drop at x = 140.
  Parent().answer = [](NMHDR* hdr) -> LRESULT { return hdr->code == HDN_ENDDRAG; };
  PressAt(header, 10, 10);
  MoveTo(header, 140, 10);
  ReleaseAt(header, 140, 10);
  EXPECT_EQ(Order(header), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(NotesWith(HDN_ENDDRAG)[0].order, 2);

  Parent().answer = [](NMHDR* hdr) -> LRESULT {
    // The header reads iOrder back after the notification. The same gesture again proposes 2, but
    // the parent's 1 wins, so item 0 lands in the middle: {1, 0, 2}.
    if (hdr->code == HDN_ENDDRAG) reinterpret_cast<NMHEADERA*>(hdr)->pitem->iOrder = 1;
    return 0;
  };
  PressAt(header, 10, 10);
  MoveTo(header, 140, 10);
  ReleaseAt(header, 140, 10);
  EXPECT_EQ(Order(header), (std::vector<int>{1, 0, 2}));
}

TEST_F(HeaderTest, OwnerDrawnItemsReachTheParentWithTheirStateAndData) {
  HWND header = Create(HDS_BUTTONS);
  Insert(header, 0, "plain", 50);
  HDITEMA item;
  item.mask = HDI_WIDTH | HDI_FORMAT | HDI_LPARAM;
  item.cxy = 60;
  item.fmt = HDF_OWNERDRAW;
  item.lParam = 77;
  SendMessageA(header, HDM_INSERTITEMA, 1, reinterpret_cast<LPARAM>(&item));
  UpdateWindow(header);
  // One request for two items: "plain" is drawn by the header itself and just the HDF_OWNERDRAW
  // item is handed over.
  ASSERT_EQ(Parent().draws.size(), 1u);
  const DRAWITEMSTRUCT first = Parent().draws[0];
  EXPECT_EQ(first.CtlType, UINT(ODT_HEADER));
  // 7 is the child id that Create passes in the menu argument.
  EXPECT_EQ(first.CtlID, 7u);
  EXPECT_EQ(first.itemID, 1u);
  EXPECT_EQ(first.itemAction, UINT(ODA_DRAWENTIRE));
  EXPECT_EQ(first.itemState, 0u);
  EXPECT_EQ(first.hwndItem, header);
  EXPECT_EQ(first.itemData, 77u);
  // The item follows the 50-pixel one and is 60 wide, so it ends at 110.
  EXPECT_EQ(first.rcItem, (RECT{50, 0, 110, 20}));

  PressAt(header, 80, 10);
  UpdateWindow(header);
  // The repaint adds another record, so the last one shows the pressed state.
  EXPECT_EQ(Parent().draws.back().itemState, UINT(ODS_SELECTED));
  ReleaseAt(header, 80, 10);
}

TEST_F(HeaderTest, ImagesComeFromTheInstalledImageListHook) {
  struct Drawn {
    int index;
    int x;
  };
  // Static so that the lambda below can reach it without a capture, and cleared because a static
  // keeps its contents if the test runs again.
  static std::vector<Drawn> drawn;
  drawn.clear();
  ImageListHook hook;
  hook.draw = [](HIMAGELIST, int index, HDC, int x, int) {
    drawn.push_back({index, x});
    return true;
  };
  hook.imageSize = [](HIMAGELIST, int* w, int* h) {
    *w = 9;
    *h = 9;
    return true;
  };
  SetImageListHook(hook);
  HWND header = Create(0);
  // An arbitrary number serves as the handle: the hook ignores it, and the test just checks that
  // the control gives it back.
  HIMAGELIST list = reinterpret_cast<HIMAGELIST>(std::uintptr_t(0x1234));
  EXPECT_EQ(SendMessageA(header, HDM_SETIMAGELIST, HDSIL_NORMAL, reinterpret_cast<LPARAM>(list)),
            0);
  EXPECT_EQ(SendMessageA(header, HDM_GETIMAGELIST, HDSIL_NORMAL, 0),
            reinterpret_cast<LRESULT>(list));
  HDITEMA item;
  item.mask = HDI_WIDTH | HDI_FORMAT | HDI_IMAGE | HDI_TEXT;
  item.cxy = 100;
  item.pszText = const_cast<char*>("Name");
  item.fmt = HDF_STRING | HDF_IMAGE;
  item.iImage = 3;
  SendMessageA(header, HDM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  item.fmt |= HDF_BITMAP_ON_RIGHT;
  item.iImage = 4;
  SendMessageA(header, HDM_INSERTITEMA, 1, reinterpret_cast<LPARAM>(&item));
  UpdateWindow(header);
  // Removed before the assertions, because a failing ASSERT leaves the function at once and would
  // leave this hook installed for later tests.
  SetImageListHook(ImageListHook{});
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].index, 3);
  EXPECT_EQ(drawn[0].x, header::kContentPadding);  // left of the text
  EXPECT_EQ(drawn[1].index, 4);
  // The second item starts at 100. An image on the left would sit at 100 plus the padding, so
  // lying more than its own width of 9 beyond that places it after the text.
  EXPECT_GT(drawn[1].x, 100 + header::kContentPadding + 9);  // right of the text
}

TEST_F(HeaderTest, SortMarksPointTheirWay) {
  HWND header = Create(0);
  // Empty texts leave the sort mark as the content to be counted.
  Insert(header, 0, "", 40, HDF_SORTUP);
  Insert(header, 1, "", 40, HDF_SORTDOWN);
  UpdateWindow(header);
  HDC dc = GetDC(header);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  // Counts the mark's pixels per row of the item's content box.
  auto rows = [&](int left) {
    std::vector<int> counts;
    for (int y = 2; y < 18; ++y) {
      int n = 0;
      for (int x = left + header::kContentPadding; x < left + 34; ++x)
        if (GetPixel(dc, x, y) == shadow) ++n;
      // Rows without a mark pixel are dropped, so the result does not depend on how far down the
      // mark is placed.
      if (n) counts.push_back(n);
    }
    return counts;
  };
  // Widths growing from 1 to 7 mean the tip is on top, so the mark points up; the reverse sequence
  // points down.
  EXPECT_EQ(rows(0), (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(rows(40), (std::vector<int>{7, 5, 3, 1}));
  ReleaseDC(header, dc);
}

TEST_F(HeaderTest, AParentThatDestroysTheHeaderOnAClickEndsThePressSafely) {
  HWND header = ThreeItems(HDS_BUTTONS);
  static HWND victim;
  victim = header;
  Parent().answer = [](NMHDR* hdr) -> LRESULT {
    // The window goes away while the header is still inside its own notification, so the code
    // after the click must not touch the destroyed control.
    if (hdr->code == HDN_ITEMCLICKA) DestroyWindow(victim);
    return 0;
  };
  PressAt(header, 10, 10);
  ReleaseAt(header, 10, 10);
  EXPECT_FALSE(IsWindow(header));
  // No NM_RELEASEDCAPTURE follows the click, as the header that would send it is gone, and the
  // capture must not stay with it.
  EXPECT_EQ(NoteCodes(), (std::vector<UINT>{HDN_ITEMCLICKA}));
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
}  // namespace usertest

/*
 * Exercises a scrolling control through its two scroll bar objects and checks the outcome on the
 * objects and on the window itself: style bits, scroll info, pixels, update region and paint
 * times. The fixture puts one 200 by 200 scroller on the host form, so 200 is the view length
 * behind most expected numbers. Tests usually set a range first, because a position is clamped to
 * range minus page. Pump lets pending paints run, so its place decides what a paint count or an
 * update region shows; a smooth scroll paints its steps without it.
 */
#include <utility>
#include <vector>

#include "FoundationFixture.h"
#include "platform/classes/FormReader.h"
#include "platform/classes/FormWriter.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/RegionApi.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Painting.h"
#include "platform/user/ScrollBar.h"
#include "platform/user/Timers.h"
#include "platform/user/Window.h"
#include "platform/user/WindowStyles.h"
#include "platform/vcl/controls/GraphicControl.h"

namespace zutest {
namespace {

using zu::TZuControlScrollBar;

// A scrolling control that logs the vertical position and the time of every paint.
class TTestScroller : public zu::TZuScrollingWinControl {
  ZU_CLASS(TTestScroller, zu::TZuScrollingWinControl)

  explicit TTestScroller(vcl::TComponent* owner) : zu::TZuScrollingWinControl(owner) {}
  using zu::TZuScrollingWinControl::GetAutoScroll;
  using zu::TZuScrollingWinControl::SetAutoScroll;

  struct Paint {
    int Position;
    win::DWORD Time;
    friend bool operator==(const Paint&, const Paint&) = default;
  };
  std::vector<Paint> Paints;

 protected:
  void WMPaint(vcl::TMessage& message) override {
    zu::TZuScrollingWinControl::WMPaint(message);
    Paints.push_back({GetVertScrollBar()->GetPosition(), win::GetTickCount()});
  }
};

std::ostream& operator<<(std::ostream& out, const TTestScroller::Paint& p) {
  return out << "(" << p.Position << " at " << p.Time << ")";
}

class ScrollWindowTest : public FoundationFixture {
 protected:
  // The base call comes first because Host is used right after it. The registered class and the
  // name Scroller matter to the form file test: the reader creates the control by class name, and
  // FindComponent looks it up by name.
  void SetUp() override {
    FoundationFixture::SetUp();
    vcl::RegisterClass<TTestScroller>();
    Scroller = new TTestScroller(Host);
    Scroller->SetName("Scroller");
    Scroller->SetParent(Host);
    Scroller->SetBounds(0, 0, 200, 200);
    ShowHost();
  }

  TZuControlScrollBar* Vert() { return Scroller->GetVertScrollBar(); }
  TZuControlScrollBar* Horz() { return Scroller->GetHorzScrollBar(); }
  bool Shows(win::DWORD bar) {
    return (win::DWORD(win::GetWindowLongA(Scroller->GetHandle(), win::GWL_STYLE)) & bar) != 0;
  }
  // WM_VSCROLL carries the code in the low word and the thumb position in the high word, so a
  // position passed here cannot exceed 65535.
  void VScroll(win::WORD code, win::WORD position = 0) {
    Scroller->Perform(win::WM_VSCROLL, win::MAKEWPARAM(code, position), 0);
  }
  // Left and top count from the visible corner of the scroller, not from the start of the scrolled
  // area: a child meant for 100 while the position is 300 has to be added at -200. Host owns the
  // child, the scroller is only its parent.
  vcl::TControl* AddChild(int left, int top, int width, int height) {
    auto* child = new vcl::TGraphicControl(Host);
    child->SetBounds(left, top, width, height);
    child->SetParent(Scroller);
    return child;
  }

  TTestScroller* Scroller = nullptr;
};

TEST_F(ScrollWindowTest, PositionStaysWithinRangeMinusPage) {
  Vert()->SetRange(500);
  EXPECT_TRUE(Shows(win::WS_VSCROLL));
  EXPECT_FALSE(Shows(win::WS_HSCROLL));
  EXPECT_EQ(Vert()->ControlSize(true, false), 200);
  EXPECT_EQ(Vert()->GetPositionLimit(), 300);
  const std::pair<int, int> cases[] = {{450, 300}, {-5, 0}, {120, 120}, {300, 300}};
  for (auto [set, expected] : cases) {
    Vert()->SetPosition(set);
    EXPECT_EQ(Vert()->GetPosition(), expected) << "set " << set;
    EXPECT_EQ(win::GetScrollPos(Scroller->GetHandle(), win::SB_VERT), expected);
  }
  win::SCROLLINFO info;
  info.fMask = win::SIF_ALL;
  ASSERT_TRUE(win::GetScrollInfo(Scroller->GetHandle(), win::SB_VERT, &info));
  EXPECT_EQ(info.nMax, 500);
  // Windows lets a bar reach nMax - nPage + 1, here 500 - 201 + 1 = 300, so the window and
  // GetPositionLimit agree on the last position.
  EXPECT_EQ(info.nPage, 201u);

  Scroller->SetHeight(600);  // the page grows past the range: the bar goes, the view returns
  EXPECT_FALSE(Shows(win::WS_VSCROLL));
  EXPECT_EQ(Vert()->GetPosition(), 0);
  EXPECT_EQ(Vert()->GetPositionLimit(), 0);
}

TEST_F(ScrollWindowTest, TheOtherBarShortensThePage) {
  Vert()->SetRange(500);
  Horz()->SetRange(190);  // fits 200, but not the 183 left beside the vertical bar
  const int barWidth = win::GetSystemMetrics(win::SM_CXVSCROLL);
  const int barHeight = win::GetSystemMetrics(win::SM_CYHSCROLL);
  EXPECT_TRUE(Shows(win::WS_HSCROLL));
  EXPECT_EQ(Horz()->GetPositionLimit(), 190 - (200 - barWidth));
  EXPECT_EQ(Vert()->GetPositionLimit(), 500 - (200 - barHeight));
  EXPECT_EQ(Vert()->GetPageIncrement(), (200 - barHeight) * 9 / 10);

  // Without the vertical bar the horizontal one has the full 200 again, and its range of 190 fits,
  // so both bars go.
  Vert()->SetVisible(false);
  EXPECT_FALSE(Shows(win::WS_VSCROLL));
  EXPECT_FALSE(Shows(win::WS_HSCROLL));
  EXPECT_EQ(Vert()->GetScrollPos(), 0);
}

TEST_F(ScrollWindowTest, ScrollMessagesMoveThePosition) {
  Vert()->SetRange(1000);  // limit 800, page 200
  // Each case sets its own start, so their order does not matter. A line is 8 and a page 200: page
  // up from 100 would reach -100 and stops at 0. SB_THUMBTRACK counts only with Tracking on;
  // otherwise 555 is ignored and 100 stays.
  struct Case {
    int Start;
    win::WORD Code;
    win::WORD Thumb;
    bool Tracking;
    int Expected;
  } cases[] = {
      {100, win::SB_LINEDOWN, 0, false, 108},        {100, win::SB_LINEUP, 0, false, 92},
      {100, win::SB_PAGEDOWN, 0, false, 300},        {100, win::SB_PAGEUP, 0, false, 0},
      {100, win::SB_BOTTOM, 0, false, 800},          {100, win::SB_TOP, 0, false, 0},
      {100, win::SB_THUMBPOSITION, 555, false, 555}, {100, win::SB_THUMBTRACK, 555, false, 100},
      {100, win::SB_THUMBTRACK, 555, true, 555},     {100, win::SB_ENDSCROLL, 0, false, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.Code << " tracking " << c.Tracking);
    Vert()->SetTracking(c.Tracking);
    Vert()->SetPosition(c.Start);
    VScroll(c.Code, c.Thumb);
    EXPECT_EQ(Vert()->GetPosition(), c.Expected);
  }
}

TEST_F(ScrollWindowTest, TheThumbOfALargeRangeIsReadFromTheWindow) {
  Vert()->SetRange(100000);
  win::SCROLLINFO info;
  info.fMask = win::SIF_POS;
  // Puts the thumb at 70000 in the window only, bypassing the bar object; the message that follows
  // makes the object catch up. Taken from the message, the position would be 70000 - 65536 = 4464.
  info.nPos = 70000;
  win::SetScrollInfo(Scroller->GetHandle(), win::SB_VERT, &info, 1);
  // The message's 16 bits cannot hold 70000; the position must come from the bar itself.
  VScroll(win::SB_THUMBPOSITION, win::WORD(70000 & 0xFFFF));
  EXPECT_EQ(Vert()->GetPosition(), 70000);
}

TEST_F(ScrollWindowTest, SmoothStepsAreTenMillisecondsApartAndPaintedEach) {
  struct Case {
    win::WORD Code;
    std::vector<int> Positions;
  } cases[] = {
      {win::SB_LINEDOWN, {2, 4, 6, 8, 10}},  // Increment 10: four steps of 2 and the remainder
      {win::SB_PAGEDOWN, {15, 30, 45, 60, 75, 90, 105, 120, 135, 150, 165, 180}},  // 180 / 12
  };
  Vert()->SetSmooth(true);
  Vert()->SetRange(1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.Code);
    Vert()->SetPosition(0);
    Pump();
    Vert()->SetIncrement(10);  // Update derives it while Smooth is on, so set it last
    Scroller->Paints.clear();
    const win::DWORD start = win::GetTickCount();
    // The whole animation runs inside this call: the paints are compared right after it, with no
    // Pump between.
    VScroll(c.Code);
    std::vector<TTestScroller::Paint> expected;
    // The first step is painted at once and each later one 10 ms after the one before, so the
    // twelfth paint of the page scroll is due at start + 110.
    for (std::size_t i = 0; i < c.Positions.size(); ++i)
      expected.push_back({c.Positions[i], start + win::DWORD(10 * i)});
    EXPECT_EQ(Scroller->Paints, expected);
  }
  // Smooth is still on, so Increment counts as derived and is not written, although it was set by
  // hand above.
  EXPECT_FALSE(Vert()->IsIncrementStored());
}

// In both directions: the children move by the change of position either way, the pixels only
// with ScrollWindowContents.
TEST_F(ScrollWindowTest, PixelsScrollOnlyWithScrollWindowContents) {
  for (bool vertical : {true, false}) {
    for (bool contents : {true, false}) {
      SCOPED_TRACE(::testing::Message() << (vertical ? "vertical, " : "horizontal, ")
                                        << (contents ? "ScrollWindowContents" : "no contents"));
      Scroller->SetScrollWindowContents(contents);
      TZuControlScrollBar* bar = vertical ? Vert() : Horz();
      bar->SetRange(600);
      bar->SetPosition(0);
      vcl::TControl* child = vertical ? AddChild(150, 260, 20, 20) : AddChild(260, 150, 20, 20);
      const win::HWND window = Scroller->GetHandle();
      // The scroller paints nothing of its own at a new position: start from a clean picture.
      win::InvalidateRect(window, nullptr, win::TRUE);
      Pump();
      const win::HDC dc = win::GetDC(window);
      const win::COLORREF marker = win::RGB(255, 0, 0);
      const auto at = [vertical](int along) {
        return vertical ? win::POINT{10, along} : win::POINT{along, 10};
      };
      // Drawn straight into the window, so no paint would bring it back. It is read before the
      // next Pump: with contents it has moved to 120 - 50 = 70, without them it is still at 120.
      win::SetPixel(dc, at(120).x, at(120).y, marker);
      bar->SetPosition(50);
      EXPECT_EQ(vertical ? child->GetTop() : child->GetLeft(), 210) << "children move either way";
      EXPECT_EQ(vertical ? child->GetLeft() : child->GetTop(), 150);
      EXPECT_EQ(win::GetPixel(dc, at(70).x, at(70).y) == marker, contents);
      EXPECT_EQ(win::GetPixel(dc, at(120).x, at(120).y) == marker, !contents);
      win::ReleaseDC(window, dc);
      child->Free();
      bar->SetPosition(0);
      bar->SetRange(0);
    }
  }
}

// What of the client area waits to be painted.
std::vector<win::RECT> ClientUpdate(win::HWND window) {
  // GetUpdateRgn fills a region that already exists, hence the empty one. This function owns it,
  // so the rectangles are taken out before DeleteObject. The FALSE argument leaves the background
  // unerased, so asking does not draw anything.
  win::HRGN region = win::CreateRectRgn(0, 0, 0, 0);
  win::GetUpdateRgn(window, region, win::FALSE);
  std::vector<win::RECT> rects = win::gdi::FindRegion(region)->Rects();
  win::DeleteObject(region);
  return rects;
}

TEST_F(ScrollWindowTest, AScrollMovesThePixelsAndRepaintsOnlyTheUncoveredStrip) {
  Vert()->SetRange(600);
  Pump();
  const win::HWND window = Scroller->GetHandle();
  win::RECT client;
  win::GetClientRect(window, &client);
  const win::HDC dc = win::GetDC(window);
  const win::COLORREF marker = win::RGB(255, 0, 0);
  win::SetPixel(dc, 10, 120, marker);
  Scroller->Paints.clear();

  Vert()->SetPosition(50);
  EXPECT_EQ(win::GetPixel(dc, 10, 70), marker);
  // Only a strip as high as the distance scrolled is new at the bottom; the rows above it were
  // moved, and the marker at 70 is among them.
  EXPECT_EQ(ClientUpdate(window),
            (std::vector<win::RECT>{{0, client.bottom - 50, client.right, client.bottom}}));
  Pump();
  EXPECT_EQ(Scroller->Paints.size(), 1u);
  EXPECT_EQ(win::GetPixel(dc, 10, 70), marker) << "the moved pixels are not painted over";

  // A new range only redraws the bar.
  Vert()->SetRange(700);
  EXPECT_TRUE(ClientUpdate(window).empty());
  Pump();
  EXPECT_EQ(Scroller->Paints.size(), 1u);
  win::ReleaseDC(window, dc);
}

TEST_F(ScrollWindowTest, TheAutomaticRangeFollowsTheChildren) {
  Vert()->SetMargin(5);
  vcl::TControl* bottomMost = AddChild(0, 300, 50, 50);  // far edge 350
  vcl::TControl* footer = AddChild(0, 0, 50, 40);
  footer->SetAlign(vcl::alBottom);  // adds its height
  vcl::TControl* stretched = AddChild(0, 900, 50, 50);
  stretched->SetAnchors({vcl::akLeft, vcl::akTop, vcl::akBottom});  // does not count
  vcl::TControl* hidden = AddChild(0, 700, 50, 50);
  hidden->SetVisible(false);
  // 350 is the far edge of bottomMost, 40 the footer's height and 5 the margin. The child at 900
  // is left out because its bottom is anchored to the view, the one at 700 because it is hidden.
  EXPECT_EQ(Vert()->GetRange(), 350 + 40 + 5);
  EXPECT_EQ(Horz()->GetRange(), 50) << "the aligned and the hidden children do not count";

  bottomMost->SetTop(500);
  EXPECT_EQ(Vert()->GetRange(), 550 + 40 + 5);

  Vert()->SetPosition(100);  // the far edge is measured in the virtual area
  // At position 100 bottomMost has Top 400 and ends at 450; adding the position back gives 550, so
  // scrolling does not shrink the range.
  EXPECT_EQ(Vert()->GetRange(), 550 + 40 + 5);

  Vert()->SetRange(300);  // explicit: the children no longer decide
  EXPECT_TRUE(Vert()->IsRangeStored());
  bottomMost->SetTop(900);
  EXPECT_EQ(Vert()->GetRange(), 300);

  // Switching off drops both ranges to 0. Switching on again forgets the explicit 300, so the
  // children decide once more.
  Scroller->SetAutoScroll(false);
  EXPECT_EQ(Vert()->GetRange(), 0);
  EXPECT_EQ(Horz()->GetRange(), 0);
  Scroller->SetAutoScroll(true);
  EXPECT_FALSE(Vert()->IsRangeStored());
  EXPECT_EQ(Vert()->GetRange(), Vert()->GetPosition() + bottomMost->GetTop() + 50 + 40 + 5);
}

// Along either bar: the distances run down the vertical one and to the right along the
// horizontal one.
TEST_F(ScrollWindowTest, ScrollInViewBringsTheControlAndItsMarginIntoView) {
  // With a view of 200 and a margin of 5: 350 + 30 + 5 - 200 = 185, and 100 - 5 = 95. Showing the
  // end of the long child would need 400 + 300 + 5 - 200 = 505, which hides its start, so 400 - 5
  // = 395 wins.
  struct Case {
    int StartPosition;
    int ChildStart;  // top or left, in the virtual area
    int ChildLength;
    int Expected;
  } cases[] = {
      {0, 350, 30, 185},   // past the far edge: its end plus margin at the view's far edge
      {300, 100, 30, 95},  // before the near edge: its start minus margin at the near edge
      {0, 50, 30, 0},      // already in view
      {0, 400, 300, 395},  // longer than the view: its start comes first
  };
  for (bool vertical : {true, false}) {
    TZuControlScrollBar* bar = vertical ? Vert() : Horz();
    bar->SetRange(1000);
    bar->SetMargin(5);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << (vertical ? "vertical" : "horizontal") << ", child at " << c.ChildStart);
      bar->SetPosition(c.StartPosition);
      const int start = c.ChildStart - c.StartPosition;
      vcl::TControl* child = vertical ? AddChild(10, start, 20, c.ChildLength)
                                      : AddChild(start, 10, c.ChildLength, 20);
      Scroller->ScrollInView(child);
      EXPECT_EQ(bar->GetPosition(), c.Expected);
      EXPECT_EQ(vertical ? child->GetTop() : child->GetLeft(), c.ChildStart - c.Expected);
      child->Free();
    }
    bar->SetPosition(0);
    // Hides the vertical bar before the horizontal pass, where it would otherwise shorten the page
    // and shift the expected positions.
    bar->SetRange(0);
  }
}

TEST_F(ScrollWindowTest, AtDesignTimeAMoveTellsTheDesigner) {
  struct Designer : vcl::IDesignerHook {
    void Modified() override { ++Calls; }
    int Calls = 0;
  } designer;
  Host->SetDesigner(&designer);
  Vert()->SetRange(500);
  Vert()->SetPosition(10);
  EXPECT_EQ(designer.Calls, 0) << "not designing";
  Scroller->SetDesigning(true);
  // The settings made before designing raised no call; of these two equal ones just the first
  // changes anything, so one call is expected.
  Vert()->SetPosition(20);
  Vert()->SetPosition(20);  // unchanged: nothing to tell
  EXPECT_EQ(designer.Calls, 1);
  // The designer is a local of this test, so Host must let go of it before it goes out of scope.
  Host->SetDesigner(nullptr);
}

TEST_F(ScrollWindowTest, ScrollBarsTravelThroughAFormFile) {
  Scroller->SetVersion("9.9");
  Horz()->SetRange(500);
  Horz()->SetPosition(120);
  Horz()->SetMargin(4);
  Horz()->SetTracking(true);
  TZuControlScrollBar* v = Vert();
  v->SetButtonSize(7);
  v->SetColor(vcl::clRed);
  v->SetParentColor(false);
  v->SetIncrement(3);
  v->SetSmooth(true);  // Increment is then not stored
  v->SetSize(12);
  v->SetStyle(zu::ssFlat);
  v->SetThumbSize(9);
  v->SetVisible(false);

  const vcl::String text = vcl::WriteComponentToText(Host);
  const char* expectedLines[] = {
      "HorzScrollBar.Margin = 4",          "HorzScrollBar.Position = 120",
      "HorzScrollBar.Range = 500",         "HorzScrollBar.Tracking = True",
      "VertScrollBar.ButtonSize = 7",      "VertScrollBar.Color = clRed",
      "VertScrollBar.ParentColor = False", "VertScrollBar.Smooth = True",
      "VertScrollBar.Size = 12",           "VertScrollBar.Style = ssFlat",
      "VertScrollBar.ThumbSize = 9",       "VertScrollBar.Visible = False",
  };
  // Each search starts at the previous hit, so the properties must appear in the listed order, not
  // just somewhere in the text.
  std::size_t at = 0;
  for (const char* line : expectedLines) {
    const std::size_t found = text.find(line, at);
    ASSERT_NE(found, vcl::String::npos) << line << " in order in\n" << text;
    at = found;
  }
  EXPECT_EQ(text.find("Increment"), vcl::String::npos);
  EXPECT_EQ(text.find("Version"), vcl::String::npos);
  EXPECT_EQ(text.find("VertScrollBar.Range"), vcl::String::npos) << "the same explicit flag";

  // Read without an owner, so the copy belongs to this test and is freed at the end.
  auto* copy = static_cast<vcl::TForm*>(vcl::ReadComponentFromText(text, "copy", nullptr, nullptr));
  auto* read = static_cast<TTestScroller*>(copy->FindComponent("Scroller"));
  ASSERT_NE(read, nullptr);
  for (auto [mine, theirs] :
       {std::pair{Horz(), read->GetHorzScrollBar()}, std::pair{Vert(), read->GetVertScrollBar()}}) {
    for (const vcl::TPropInfo* prop : vcl::GetPropList(mine)) {
      EXPECT_EQ(vcl::GetOrdProp(theirs, *prop), vcl::GetOrdProp(mine, *prop)) << prop->Name;
    }
  }
  EXPECT_EQ(vcl::WriteComponentToText(copy), text);
  copy->Free();
}

}  // namespace
}  // namespace zutest

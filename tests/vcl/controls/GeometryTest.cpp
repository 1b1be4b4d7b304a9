/*
 * Checks how controls get their bounds: directly, through constraints, by alignment and anchors,
 * and by mirroring. Most tests put small controls in a form with a known client size, change one
 * thing and compare rectangles worked out by hand. Resize counters and message logs show when a
 * change is announced and when it must stay silent. The form has no border, so its bounds equal
 * its client area and the sums come out plainly.
 */
#include "vcl/controls/ControlTestSupport.h"

namespace vcltest {
namespace {

using GeometryTest = VclTest;

TEST_F(GeometryTest, SetBoundsWithUnchangedValuesSendsNothing) {
  TForm* form = ShowForm();
  auto* child = new TTestWinControl(form);
  child->SetParent(form);
  child->SetBounds(10, 10, 50, 20);
  ASSERT_TRUE(child->HandleAllocated());
  // Earlier calls have already raised the counter, so the test compares against its present value
  // rather than zero.
  const int resizes = child->Resizes;
  MessageLog log(child);
  child->SetBounds(10, 10, 50, 20);
  // Repeats the current position, and the control is the only child and so already in front;
  // neither call has anything to do.
  child->SetLeft(10);
  child->BringToFront();
  EXPECT_TRUE(log.Of(win::WM_WINDOWPOSCHANGED).empty());
  EXPECT_TRUE(log.Of(win::WM_SIZE).empty());
  EXPECT_EQ(child->Resizes, resizes);
}

TEST_F(GeometryTest, ASizeChangeResizesOnceBeforeSetBoundsReturns) {
  TForm* form = ShowForm();
  auto* windowed = new TTestWinControl(form);
  windowed->SetParent(form);
  auto* graphic = new TTestGraphic(form);
  graphic->SetParent(form);
  const int before = windowed->Resizes;
  windowed->SetBounds(5, 6, 70, 30);
  EXPECT_EQ(windowed->Resizes, before + 1);
  // Rect takes edges, not a size: 5 + 70 = 75 and 6 + 30 = 36.
  EXPECT_EQ(windowed->GetBoundsRect(), Rect(5, 6, 75, 36));
  EXPECT_EQ(windowed->GetClientWidth(), 70);
  const int graphicBefore = graphic->Resizes;
  graphic->SetWidth(41);
  EXPECT_EQ(graphic->Resizes, graphicBefore + 1);
  graphic->SetLeft(3);  // a move alone is no resize
  EXPECT_EQ(graphic->Resizes, graphicBefore + 1);
}

TEST_F(GeometryTest, AWindowedControlWithoutAWindowHearsOfItsNewSizeToo) {
  // Without a parent no window is created, so no size message can arrive; the resize must come
  // from SetBounds itself.
  auto* windowed = new TTestWinControl(nullptr);
  const int before = windowed->Resizes;
  windowed->SetBounds(0, 0, 80, 40);
  EXPECT_FALSE(windowed->HandleAllocated());
  EXPECT_EQ(windowed->Resizes, before + 1);
  windowed->SetLeft(9);
  EXPECT_EQ(windowed->Resizes, before + 1);
  // It has neither owner nor parent, so nothing else would free it.
  windowed->Free();
}

TEST_F(GeometryTest, ClientCoordinatesMapThroughTheParents) {
  TForm* form = ShowForm(300, 200, 100, 50);
  auto* panel = new TTestWinControl(form);
  panel->SetParent(form);
  panel->SetBounds(20, 30, 100, 100);
  auto* graphic = new TTestGraphic(form);
  graphic->SetParent(panel);
  graphic->SetBounds(5, 7, 10, 10);
  EXPECT_EQ(graphic->ClientToScreen(TPoint{1, 2}), (TPoint{100 + 20 + 5 + 1, 50 + 30 + 7 + 2}));
  // The graphic control's origin on the screen is (125, 87), which leaves (1, 0).
  EXPECT_EQ(graphic->ScreenToClient(TPoint{126, 87}), (TPoint{1, 0}));
  // Stops at the form, so its screen position is left out: 20 + 5 = 25 and 30 + 7 = 37.
  EXPECT_EQ(graphic->ClientToParent(TPoint{0, 0}, form), (TPoint{25, 37}));
}

// Constraints set in order (minimum width and height, then maximum ones; 0 is no constraint).
TEST_F(GeometryTest, ConstraintsClampEveryProposedSize) {
  struct Case {
    Integer minWidth, minHeight, maxWidth, maxHeight;
    Integer width, height;
    Integer expectedWidth, expectedHeight, expectedMinWidth, expectedMinHeight;
  };
  const Case cases[] = {
      {30, 0, 0, 15, 10, 40, 30, 15, 30, 0},  // a minimum width and a maximum height
      {0, 0, 50, 0, 200, 40, 50, 40, 0, 0},   // a maximum width
      {0, 0, 0, 0, 200, 40, 200, 40, 0, 0},   // none
      // A maximum below the minimum lowers the minimum to it.
      {40, 30, 20, 10, 5, 5, 20, 10, 20, 10},
      {40, 30, 20, 10, 100, 100, 20, 10, 20, 10},
  };
  TForm* form = ShowForm();
  for (const Case& c : cases) {
    // A new control for each row, so that no constraint carries over from the row before.
    auto* child = new TTestGraphic(form);
    child->SetParent(form);
    TSizeConstraints* constraints = child->GetConstraints();
    // The minimums must go in first, since the last two rows test a maximum that pulls down a
    // minimum already set: minimum width 40 with maximum 20 ends as 20 and 20, so both 5 and 100
    // come out as 20.
    constraints->SetMinWidth(c.minWidth);
    constraints->SetMinHeight(c.minHeight);
    constraints->SetMaxWidth(c.maxWidth);
    constraints->SetMaxHeight(c.maxHeight);
    child->SetBounds(0, 0, c.width, c.height);
    EXPECT_EQ(child->GetWidth(), c.expectedWidth) << c.width << " x " << c.height;
    EXPECT_EQ(child->GetHeight(), c.expectedHeight) << c.width << " x " << c.height;
    EXPECT_EQ(constraints->GetMinWidth(), c.expectedMinWidth);
    EXPECT_EQ(constraints->GetMinHeight(), c.expectedMinHeight);
  }
}

TEST_F(GeometryTest, BorderWidthShrinksTheClientAreaTheChildrenAlignIn) {
  TForm* form = ShowForm(200, 100);
  auto* panel = new TTestWinControl(form);
  panel->SetParent(form);
  panel->SetBounds(0, 0, 100, 60);
  auto* child = new TTestGraphic(form);
  child->SetParent(panel);
  child->SetAlign(alClient);
  panel->SetBorderWidth(4);
  // The border is taken off both sides: 100 - 2 * 4 = 92 and 60 - 2 * 4 = 52. The child's
  // rectangle starts at 0 because positions count from inside the border.
  EXPECT_EQ(panel->GetClientRect(), Rect(0, 0, 92, 52));
  EXPECT_EQ(child->GetBoundsRect(), Rect(0, 0, 92, 52));
}

// A control's size before alignment and its bounds after it. Alignment keeps the thickness away
// from the edge and replaces the other dimension, so the 5s in the table must not survive.
struct AlignCase {
  TAlign align;
  Integer width;
  Integer height;
  TRect expected;
};

// In a 200 x 100 client: top 20 high, bottom 10 high, left 30 wide, right 40 wide, client fills.
TEST_F(GeometryTest, AlignedChildrenFillTheEdgesInOrder) {
  TForm* form = ShowForm(200, 100);
  const AlignCase cases[] = {
      {alTop, 5, 20, Rect(0, 0, 200, 20)},     {alBottom, 5, 10, Rect(0, 90, 200, 100)},
      {alLeft, 30, 5, Rect(0, 20, 30, 90)},    {alRight, 40, 5, Rect(160, 20, 200, 90)},
      {alClient, 1, 1, Rect(30, 20, 160, 90)},
  };
  std::vector<TControl*> controls;
  for (const AlignCase& c : cases) {
    auto* control = new TTestGraphic(form);
    control->SetBounds(0, 0, c.width, c.height);
    control->SetParent(form);
    control->SetAlign(c.align);
    controls.push_back(control);
  }
  // Checked only once all five are in place, as each new one takes room from the client-aligned
  // control. Top and bottom span the full width; left and right get the height between them, 20 to
  // 90.
  for (std::size_t i = 0; i < controls.size(); ++i)
    EXPECT_EQ(controls[i]->GetBoundsRect(), cases[i].expected) << "align " << cases[i].align;

  form->SetClientWidth(300);
  // The right one keeps its width of 40 and moves to 300 - 40 = 260; the client one grows up to
  // that edge.
  EXPECT_EQ(controls[3]->GetBoundsRect(), Rect(260, 20, 300, 90));
  EXPECT_EQ(controls[4]->GetBoundsRect(), Rect(30, 20, 260, 90));
}

TEST_F(GeometryTest, AnchorsKeepTheDistanceToTheRightAndBottomEdges) {
  TForm* form = ShowForm(200, 100);
  auto* stretch = new TTestGraphic(form);
  stretch->SetParent(form);
  stretch->SetBounds(10, 10, 100, 20);
  // Held at both sides, this one has to change its width instead of moving.
  stretch->SetAnchors({akLeft, akTop, akRight});
  auto* corner = new TTestGraphic(form);
  corner->SetParent(form);
  corner->SetBounds(150, 70, 40, 20);
  corner->SetAnchors({akRight, akBottom});

  // Anchored neither left nor right (nor top nor bottom): the centre keeps its share.
  auto* floating = new TTestGraphic(form);
  floating->SetParent(form);
  floating->SetBounds(80, 40, 40, 20);
  floating->SetAnchors({});

  form->SetClientWidth(250);
  form->SetClientHeight(130);
  // The form grew by 50 and 30. The right edge of the first goes from 110 to 160, while the second
  // keeps its size and moves from (150, 70) to (200, 100).
  EXPECT_EQ(stretch->GetBoundsRect(), Rect(10, 10, 160, 30));
  EXPECT_EQ(corner->GetBoundsRect(), Rect(200, 100, 240, 120));
  // Centre (100, 50) of 200 x 100 moves to (125, 65) of 250 x 130.
  EXPECT_EQ(floating->GetBoundsRect(), Rect(105, 55, 145, 75));
}

// A bottom-aligned control that changes its own height while it is being aligned (as an auto
// sizing one does) still ends on the bottom edge, and the client-aligned one fills the rest.
TEST_F(GeometryTest, ABottomAlignedControlThatResizesWhileAligningSitsOnTheBottomEdge) {
  // Its height follows its width, as a wrapping auto-sized label's does.
  class TGrowing : public TTestGraphic {
   public:
    using TTestGraphic::TTestGraphic;
    // Ignores the proposed height unless the width is zero or less, where the division would make
    // no sense. A width of 50 gives 120 and a width of 200 gives 30, so stretching it across the
    // form changes its height during alignment.
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override {
      TTestGraphic::SetBounds(ALeft, ATop, AWidth, AWidth > 0 ? 6000 / AWidth : AHeight);
    }
  };
  TForm* form = ShowForm(200, 100);
  auto* client = new TTestGraphic(form);
  client->SetParent(form);
  client->SetAlign(alClient);
  auto* bottom = new TGrowing(form);
  bottom->SetBounds(0, 0, 50, 10);
  bottom->SetParent(form);
  bottom->SetAlign(alBottom);
  // The width of 200 makes it 30 high, so its top must be 100 - 30 = 70, not a position worked out
  // from the height it had before.
  EXPECT_EQ(bottom->GetBoundsRect(), Rect(0, 70, 200, 100));
  EXPECT_EQ(client->GetBoundsRect(), Rect(0, 0, 200, 70));
  form->SetClientHeight(150);
  // The height stays 30 at the same width, so the top moves to 150 - 30 = 120.
  EXPECT_EQ(bottom->GetBoundsRect(), Rect(0, 120, 200, 150));
  EXPECT_EQ(client->GetBoundsRect(), Rect(0, 0, 200, 120));
}

}  // namespace
}  // namespace vcltest

namespace vcltest {
namespace {

TEST_F(GeometryTest, FlipChildrenMirrorsPositionsAlignmentsAndSingleAnchors) {
  TForm* form = ShowForm(300, 200);
  auto* panel = new TTestWinControl(form);
  panel->SetParent(form);
  panel->SetBounds(0, 0, 200, 100);
  auto* loose = new TTestGraphic(form);
  loose->SetParent(panel);
  loose->SetBounds(10, 5, 30, 10);
  auto* docked = new TTestWinControl(form);
  docked->SetParent(panel);
  docked->SetAlign(alLeft);
  docked->SetWidth(20);
  auto* inner = new TTestGraphic(form);
  inner->SetParent(docked);
  inner->SetBounds(2, 0, 6, 6);
  auto* stretched = new TTestGraphic(form);
  stretched->SetParent(panel);
  stretched->SetBounds(50, 50, 40, 10);
  stretched->SetAnchors(TAnchors{akLeft, akRight, akTop});

  // False mirrors only the panel's direct children. A new left is the panel's width less the old
  // right edge: 200 - (10 + 30) = 160 for the loose control.
  panel->FlipChildren(false);
  EXPECT_EQ(loose->GetLeft(), 200 - 40);
  EXPECT_EQ(loose->GetAnchors(), (TAnchors{akRight, akTop}));
  EXPECT_EQ(docked->GetAlign(), alRight);
  EXPECT_EQ(docked->GetLeft(), 180);
  EXPECT_EQ(inner->GetLeft(), 2);  // not all levels
  EXPECT_EQ(stretched->GetLeft(), 200 - 90);
  // Anchored on both sides, it keeps its anchors, whereas the loose control swapped its single
  // left anchor for the right one.
  EXPECT_EQ(stretched->GetAnchors(), (TAnchors{akLeft, akRight, akTop}));

  // Mirroring a second time brings the direct children back where they were; true also reaches the
  // nested control, flipped for the first time within its own parent of width 20, from 2 to 12.
  panel->FlipChildren(true);
  EXPECT_EQ(loose->GetLeft(), 10);
  EXPECT_EQ(docked->GetAlign(), alLeft);
  EXPECT_EQ(inner->GetLeft(), 20 - 8);
}

}  // namespace
}  // namespace vcltest

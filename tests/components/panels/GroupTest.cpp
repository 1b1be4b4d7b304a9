// The group: stacking and sizing its panels, moving them while one animates, arranging once per
// animation, its styles and background, and the panels it holds.

#include "components/panels/PanelFixture.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Painting.h"
#include "src/foundation/ZuColorUtils.h"
#include "support/ControlPicture.h"

namespace zutest {
namespace {

using zu::psMaximized;
using zu::psMinimized;
using zu::TZuGroupPanel;

class GroupTest : public PanelFixture {
 protected:
  // Three panels of the given heights in a fresh group.
  std::vector<TZuGroupPanel*> Stack(zu::TZuGroup* group, std::vector<vcl::Integer> heights) {
    std::vector<TZuGroupPanel*> panels;
    // One panel is placed per height, and the order of the list becomes the stacking order. The
    // host form owns the panels, so a test need not free them.
    for (vcl::Integer h : heights) panels.push_back(PlacePanel<TZuGroupPanel>(group, h));
    return panels;
  }
  static std::vector<vcl::Integer> Tops(const std::vector<TZuGroupPanel*>& panels) {
    std::vector<vcl::Integer> tops;
    for (auto* p : panels) tops.push_back(p->GetTop());
    return tops;
  }
};

// With a margin of 10 the tops are 10, then 10 + 100 + 10 = 120, then 120 + 25 + 10 = 155. The
// width is what two margins leave of the group: 170 - 20 = 150.
TEST_F(GroupTest, PanelsAreStackedWithTheMarginAroundAndBetweenThem) {
  zu::TZuGroup* group = PlaceGroup();
  const auto panels = Stack(group, {100, 25, 60});
  EXPECT_EQ(Tops(panels), (std::vector<vcl::Integer>{10, 120, 155}));
  for (auto* p : panels) {
    EXPECT_EQ(p->GetLeft(), 10);
    EXPECT_EQ(p->GetWidth(), 150);
  }
}

TEST_F(GroupTest, AScrollRangeBeyondTheHeightLeavesRoomForTheScrollBar) {
  ASSERT_EQ(win::GetSystemMetrics(win::SM_CXHSCROLL), 17);
  zu::TZuGroup* group = PlaceGroup(200);
  const auto panels = Stack(group, {100, 25, 60});
  // The panels and their four margins now need 100 + 25 + 160 + 40 = 325 pixels in a group 200
  // high. The scroll bar takes 17 from the width as well, so each panel gets 170 - 17 - 20 = 133.
  panels[2]->SetHeight(160);
  EXPECT_GT(group->GetVertScrollBar()->GetRange(), group->GetHeight());
  for (auto* p : panels) EXPECT_EQ(p->GetWidth(), 133);
}

// A quarter of 170 is 42.5, cut to 42, so a request for 60 becomes 42. A negative value leaves the
// last margin in place instead of becoming zero.
TEST_F(GroupTest, TheMarginIsCutToAQuarterOfTheWidthAndNegativeOnesAreIgnored) {
  zu::TZuGroup* group = PlaceGroup();
  group->SetAlignOffset(60);
  EXPECT_EQ(group->GetAlignOffset(), 42);
  group->SetAlignOffset(-5);
  EXPECT_EQ(group->GetAlignOffset(), 42);
  const auto panels = Stack(group, {50});
  EXPECT_EQ(panels[0]->GetTop(), 42);
  EXPECT_EQ(panels[0]->GetWidth(), 170 - 84);
}

// The panel is taller than the group, so the scroll bar takes 17 of the 30 pixels. Even margins of
// 7, a quarter of the width, would leave 30 - 17 - 14 = -1, and the group has to stop at 0.
TEST_F(GroupTest, ANarrowGroupGivesItsPanelsNoWidthRatherThanANegativeOne) {
  zu::TZuGroup* group = PlaceGroup(100);
  group->SetWidth(30);
  const auto panels = Stack(group, {200});
  EXPECT_EQ(panels[0]->GetWidth(), 0);
}

TEST_F(GroupTest, ACollapseMovesThePanelsBelowInTheSameTicksAndArrangesOnceAtTheEnd) {
  zu::TZuGroup* group = PlaceGroup();
  group->SetCustomStyle(AnimatedStyle());
  const auto panels = Stack(group, {100, 25, 60});
  // Stacking the panels may already have arranged the group, so the test counts from this value
  // and not from zero.
  const vcl::Integer arranged = group->GetArrangementCount();
  panels[0]->SetState(psMinimized);
  std::vector<vcl::Integer> heights;
  while (panels[0]->IsAnimating()) {
    Advance(20);
    heights.push_back(panels[0]->GetHeight());
    // The panels below follow within the tick that changes the height, without waiting for the
    // arrangement at the end. The third stays 25 + 10 = 35 below the second throughout.
    EXPECT_EQ(panels[1]->GetTop(), 10 + panels[0]->GetHeight() + 10);
    EXPECT_EQ(panels[2]->GetTop(), panels[1]->GetTop() + 35);
    // The group's count drops to zero in the very tick that ends the animation, so the two must
    // agree even in the last pass of the loop.
    EXPECT_EQ(group->GetAnimatingPanelsCount(), panels[0]->IsAnimating() ? 1 : 0);
  }
  EXPECT_EQ(heights.back(), 25);
  EXPECT_EQ(Tops(panels), (std::vector<vcl::Integer>{10, 45, 80}));
  EXPECT_EQ(group->GetArrangementCount(), arranged + 1);
  // Several panels are given a new state together here, and still only one more arrangement may
  // follow, when the last animation is over.
  for (auto* panel : panels) panel->SetState(panel == panels[0] ? psMaximized : psMinimized);
  while (group->GetAnimatingPanelsCount() > 0 || panels[0]->IsAnimating()) Advance(20);
  EXPECT_EQ(Tops(panels), (std::vector<vcl::Integer>{10, 120, 155}));
  EXPECT_EQ(group->GetArrangementCount(), arranged + 2);
}

// Compares the screen after the panels were moved step by step with the screen after a complete
// repaint. Any pixels a move leaves behind, or carries along wrongly, make the two pictures
// differ.
TEST_F(GroupTest, PanelsMovedDuringAnAnimationShowWhatARepaintShows) {
  Host->SetBorderStyle(vcl::bsNone);
  zu::TZuGroup* group = PlaceGroup(300);
  auto* style = AnimatedStyle();
  // Over the group's height the background runs from white to navy, so a strip of it left at the
  // wrong height can be told from the right one. A plain colour would hide such a mistake.
  style->GetGroup()->GetGradient()->SetTopColor(vcl::clWhite);
  style->GetGroup()->GetGradient()->SetBottomColor(vcl::clNavy);
  style->GetHeader()->SetEdgeWidth(3);
  group->SetCustomStyle(style);
  const auto panels = Stack(group, {100, 60, 60, 60});
  for (auto* panel : panels) PlaceItem(panel, "An item");
  Pump();
  const auto same = [&] {
    // The picture has to be taken before the redraw, which would wipe out the traces being looked
    // for. The redraw then covers the background and every child, and Pump lets the paint messages
    // through before the second picture.
    const auto moved = vcl::testsupport::ControlPicture::Of(Backend, Host, group);
    win::RedrawWindow(group->GetHandle(), nullptr, nullptr,
                      win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN);
    Pump();
    return moved.Pixels == vcl::testsupport::ControlPicture::Of(Backend, Host, group).Pixels;
  };
  panels[0]->SetState(psMinimized);
  RunAnimation(panels[0]);
  panels[1]->SetState(psMinimized);
  RunAnimation(panels[1]);
  EXPECT_TRUE(same());
  panels[0]->SetState(psMaximized);
  RunAnimation(panels[0]);
  EXPECT_TRUE(same());
}

// The first panel shrinks by 30, so the next ones belong at 10 + 70 + 10 = 90 and 90 + 25 + 10 =
// 125. Shifting them twice would put the second at 60. The result must be the same with automatic
// alignment on and off.
TEST_F(GroupTest, AHeightChangeWithoutAnimationShiftsThePanelsBelowOnce) {
  for (bool automatic : {true, false}) {
    zu::TZuGroup* group = PlaceGroup();
    const auto panels = Stack(group, {100, 25, 60});
    group->SetAutoAlignPanels(automatic);
    panels[0]->SetHeight(70);
    EXPECT_EQ(Tops(panels), (std::vector<vcl::Integer>{10, 90, 125})) << automatic;
    group->Free();
  }
}

// A collapsed panel is 25 high, while the locked one keeps its 50: the tops become 10, 45 and 45 +
// 50 + 10 = 105. No animated style is set, so the heights are final when each call returns.
TEST_F(GroupTest, FullCollapseLeavesPanelsThatMayNotChange) {
  zu::TZuGroup* group = PlaceGroup();
  const auto panels = Stack(group, {100, 50, 60});
  panels[1]->SetAllowChangeState(false);
  group->FullCollapse();
  EXPECT_EQ(panels[0]->GetState(), psMinimized);
  EXPECT_EQ(panels[1]->GetState(), psMaximized);
  EXPECT_EQ(panels[2]->GetState(), psMinimized);
  EXPECT_EQ(Tops(panels), (std::vector<vcl::Integer>{10, 45, 105}));
  group->FullExpand();
  EXPECT_EQ(Tops(panels), (std::vector<vcl::Integer>{10, 120, 180}));
}

TEST_F(GroupTest, PanelsAreKeptInPanelIndexOrderAndRenumbered) {
  zu::TZuGroup* group = PlaceGroup();
  const auto panels = Stack(group, {30, 30, 30});
  EXPECT_EQ(panels[0]->GetPanelIndex(), 0);
  EXPECT_EQ(panels[2]->GetPanelIndex(), 2);
  // An index past the end is cut to the last place, here 2, and the other panels move up to close
  // the gap.
  panels[0]->SetPanelIndex(5);
  EXPECT_EQ(panels[0]->GetPanelIndex(), 2);
  EXPECT_EQ(panels[1]->GetPanelIndex(), 0);
  EXPECT_EQ(Tops({panels[1], panels[2], panels[0]}), (std::vector<vcl::Integer>{10, 50, 90}));
  // Freeing a panel closes its place at once: the remaining two are numbered 0 and 1 again and
  // move up to 10 and 50.
  panels[1]->Free();
  EXPECT_EQ(panels[2]->GetPanelIndex(), 0);
  EXPECT_EQ(panels[0]->GetPanelIndex(), 1);
  EXPECT_EQ(Tops({panels[2], panels[0]}), (std::vector<vcl::Integer>{10, 50}));
}

// The error must come before the parent is stored. A panel that raised it but kept the host as its
// parent would be left half attached, which the last check rules out.
TEST_F(GroupTest, AGroupPanelRefusesAnyOtherParent) {
  auto* panel = new TZuGroupPanel(Host);
  try {
    panel->SetParent(Host);
    ADD_FAILURE() << "no error";
  } catch (const vcl::Exception& e) {
    EXPECT_EQ(e.Message(), "ZuGroupPanel can only be used with TZuGroup component");
  }
  EXPECT_EQ(panel->GetParent(), nullptr);
}

TEST_F(GroupTest, TheBackgroundIsTheCurrentStylesGradientOrPicture) {
  zu::TZuGroup* group = PlaceGroup(100);
  auto* style = new zu::TZuGroupBaseStyle(Host);
  style->GetGroup()->GetGradient()->SetTopColor(vcl::clRed);
  style->GetGroup()->GetGradient()->SetBottomColor(vcl::clBlue);
  group->SetCustomStyle(style);
  // This canvas is read again after the style gets a picture, so the group must redraw the bitmap
  // it has rather than replace it with a new one.
  vcl::TCanvas* background = group->GetBackgroundBitmap()->GetCanvas();
  EXPECT_EQ(background->GetPixel(5, 0), vcl::clRed);
  // The group is 100 high, so row 50 has the colour halfway between red and blue.
  EXPECT_EQ(background->GetPixel(5, 50),
            zu::GetGradientColor(vcl::clRed, vcl::clBlue, 50, group->GetHeight()));
  vcl::TBitmap picture;
  picture.SetSize(2, 2);
  picture.GetCanvas()->GetBrush()->SetColor(vcl::clLime);
  picture.GetCanvas()->FillRect(vcl::TRect{0, 0, 2, 2});
  style->GetGroup()->GetGroupImage()->Assign(&picture);
  // A picture of 2 x 2 pixels reaches the point (100, 60), so it is spread over the whole
  // background and takes the place of the gradient.
  EXPECT_EQ(background->GetPixel(100, 60), vcl::clLime);
}

TEST_F(GroupTest, TheGroupPaintsItsBackgroundWhereNoPanelIs) {
  zu::TZuGroup* group = PlaceGroup(100);
  // Both ends of the gradient get the same colour, so the check does not depend on which row it
  // reads.
  group->GetDefaultStyleWrapper()->GetGroup()->GetGradient()->SetTopColor(vcl::clYellow);
  group->GetDefaultStyleWrapper()->GetGroup()->GetGradient()->SetBottomColor(vcl::clYellow);
  vcl::TMessage erase{win::WM_ERASEBKGND, 0, 0, 0};
  vcl::TBitmap target;
  target.SetSize(170, 100);
  erase.WParam = reinterpret_cast<win::WPARAM>(target.GetCanvas()->GetHandle());
  // The erase message carries the bitmap's device context, so the background lands in the bitmap.
  // A result of 1 tells Windows that the background has been erased.
  group->WindowProc(erase);
  EXPECT_EQ(erase.Result, 1);
  EXPECT_EQ(target.GetCanvas()->GetPixel(3, 90), vcl::clYellow);
}

// A panel that counts how often its style told it it is going.
class CountingPanel : public TZuGroupPanel {
 public:
  using TZuGroupPanel::TZuGroupPanel;
  void StyledElementChanged(vcl::Integer id) override {
    // The notice is counted first and then passed on, because the inherited method still has to
    // react to the style's going.
    if (id == zu::seStyleDestroying) ++Goodbyes;
    TZuGroupPanel::StyledElementChanged(id);
  }
  int Goodbyes = 0;
};

TEST_F(GroupTest, AFreedStyleLeavesNoClientPointingAtIt) {
  zu::TZuGroup* group = PlaceGroup();
  auto* style = AnimatedStyle();
  group->SetCustomStyle(style);
  std::vector<CountingPanel*> panels;
  for (int i = 0; i < 20; ++i) panels.push_back(PlacePanel<CountingPanel>(group, 30));
  auto* own = PlacePanel<CountingPanel>(group, 30);
  own->SetCustomStyle(style);
  auto* single = PlacePanel<zu::TZuPanel>(nullptr, 40);
  single->SetCustomStyle(style);
  // The clients are the group, its 20 panels, the panel with its own reference and the single
  // panel: 1 + 20 + 1 + 1 = 23. The panel that has the style both directly and through its group
  // counts once.
  EXPECT_EQ(style->GetClientCount(), 23);
  style->Free();
  EXPECT_EQ(group->GetCustomStyle(), nullptr);
  EXPECT_EQ(single->GetCustomStyle(), nullptr);
  for (CountingPanel* p : panels) {
    EXPECT_EQ(p->GetCustomStyle(), nullptr);
    // A panel in the group must not be told twice, although the group is a client of the same
    // style. Afterwards its current style is one without animation, so it must not be null.
    EXPECT_LE(p->Goodbyes, 1);
    EXPECT_FALSE(p->GetCurrentStyle()->GetAnimation()->GetEnabled());
  }
  EXPECT_EQ(own->GetCustomStyle(), nullptr);
}

TEST_F(GroupTest, AStyleFreedWithItsFormLeavesNoDanglingReference) {
  // The form frees its components in its own order; the panels must not touch the style after.
  auto* form = new vcl::TForm(nullptr);
  form->AfterConstruction();
  auto* style = new zu::TZuGroupBaseStyle(form);
  auto* group = new zu::TZuGroup(form);
  group->SetParent(form);
  group->SetCustomStyle(style);
  auto* panel = new TZuGroupPanel(form);
  panel->SetParent(group);
  form->Free();
  // Nothing is left to inspect after the form is gone. The test holds if the free returns,
  // whichever order the components went in.
  SUCCEED();
}

// The panels get the list through their group. Once the list is freed, group and panels must both
// report null, or a later paint would use a deleted object.
TEST_F(GroupTest, TheGroupsItemImagesReachItsPanelsAndAFreedListIsForgotten) {
  zu::TZuGroup* group = PlaceGroup();
  const auto panels = Stack(group, {40, 40});
  auto* images = new vcl::TImageList(Host);
  group->SetItemImages(images);
  EXPECT_EQ(panels[1]->GetItemImages(), images);
  images->Free();
  EXPECT_EQ(group->GetItemImages(), nullptr);
  EXPECT_EQ(panels[0]->GetItemImages(), nullptr);
}

}  // namespace
}  // namespace zutest

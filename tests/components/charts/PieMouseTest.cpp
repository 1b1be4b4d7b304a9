/*
 * Drives a pie chart with mouse messages and checks which sector events it raises and which slice
 * it reports as hovered. LoggedPie installs handlers that turn events into short strings in Log,
 * Move and Click send messages straight to the control, and TakeLog hands over what has gathered,
 * so a comparison covers just the steps since the last one. Later cases delete a value while it is
 * hovered, free the pie from inside a handler and look at a pie at design time.
 */
#include <string>
#include <vector>

#include "components/charts/PieFixture.h"
#include "platform/user/Window.h"

namespace zutest {
namespace {

using vcl::Integer;
using zu::TZuPieValue;

class PieMouseTest : public PieFixture {
 protected:
  // A pie with slices "A" (the lower right quarter) and "B" (the rest) whose sector events are
  // written to Log.
  TTestPie* LoggedPie() {
    TTestPie* pie = PlacePie();
    // Shares of 1 and 3 out of 4 give the first slice 90 degrees and the second 270.
    SetValues(pie, {{1, vcl::clRed}, {3, vcl::clBlue}});
    pie->GetValues()->GetItem(0)->SetCaption("A");
    pie->GetValues()->GetItem(1)->SetCaption("B");
    // A null value becomes "none", so a handler called without a slice shows up in the log instead
    // of crashing the test.
    auto name = [](TZuPieValue* v) { return v ? v->GetCaption() : vcl::String("none"); };
    pie->FOnSectorMouseEnter = [this, name](vcl::TObject*, TZuPieValue* v) {
      Log.push_back("enter " + name(v));
    };
    pie->FOnSectorMouseLeave = [this, name](vcl::TObject*, TZuPieValue* v) {
      Log.push_back("leave " + name(v));
    };
    pie->FOnSectorMouseOver = [this, name](vcl::TObject*, vcl::TShiftState, Integer X, Integer,
                                           TZuPieValue* v) {
      Log.push_back("over " + name(v) + " " + std::to_string(X));
    };
    pie->FOnSectorMouseDown = [this, name](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState,
                                           Integer, Integer,
                                           TZuPieValue* v) { Log.push_back("down " + name(v)); };
    pie->FOnSectorMouseUp = [this, name](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState,
                                         Integer, Integer,
                                         TZuPieValue* v) { Log.push_back("up " + name(v)); };
    return pie;
  }

  static void Move(zu::TZuPie* Pie, Integer X, Integer Y) {
    Pie->Perform(win::WM_MOUSEMOVE, 0, win::MAKELPARAM(win::WORD(X), win::WORD(Y)));
  }
  // Sends no move first, so a click by itself does not make a slice hovered.
  static void Click(zu::TZuPie* Pie, Integer X, Integer Y) {
    Pie->Perform(win::WM_LBUTTONDOWN, win::MK_LBUTTON, win::MAKELPARAM(win::WORD(X), win::WORD(Y)));
    Pie->Perform(win::WM_LBUTTONUP, 0, win::MAKELPARAM(win::WORD(X), win::WORD(Y)));
  }
  // Returns the gathered events and leaves Log empty for the next step.
  std::vector<std::string> TakeLog() { return std::exchange(Log, {}); }

  std::vector<std::string> Log;
};

using Events = std::vector<std::string>;

TEST_F(PieMouseTest, SectorEventsFollowTheMouseFromSliceToSlice) {
  TTestPie* pie = LoggedPie();
  Move(pie, 110, 100);
  EXPECT_EQ(TakeLog(), (Events{"enter A"}));
  EXPECT_EQ(pie->GetHoverValue(), pie->GetValues()->GetItem(0));
  // Staying within the slice raises "over"; the first move into it raised "enter" alone.
  Move(pie, 112, 100);
  EXPECT_EQ(TakeLog(), (Events{"over A 112"}));
  Move(pie, 50, 60);
  EXPECT_EQ(TakeLog(), (Events{"leave A", "enter B"}));
  // Both points lie outside the disc, so the first move leaves B and the second logs nothing.
  Move(pie, 2, 2);
  Move(pie, 3, 2);
  EXPECT_EQ(TakeLog(), (Events{"leave B"}));
  EXPECT_EQ(pie->GetHoverValue(), nullptr);
}

TEST_F(PieMouseTest, ClicksRaiseSectorEventsOnlyOnAHoveredSlice) {
  TTestPie* pie = LoggedPie();
  Click(pie, 110, 100);
  EXPECT_TRUE(TakeLog().empty());
  Move(pie, 110, 100);
  Click(pie, 110, 100);
  EXPECT_EQ(TakeLog(), (Events{"enter A", "down A", "up A"}));
}

TEST_F(PieMouseTest, LeavingTheControlLeavesTheSliceOnce) {
  TTestPie* pie = LoggedPie();
  Move(pie, 50, 60);
  pie->Perform(vcl::CM_MOUSELEAVE, 0, 0);
  pie->Perform(vcl::CM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(TakeLog(), (Events{"enter B", "leave B"}));
}

TEST_F(PieMouseTest, TheRealMouseReachesTheSlices) {
  TTestPie* pie = LoggedPie();
  // Moves the pie 30 pixels into the form, so that -20 below is form column 10: outside the pie
  // but still on the form.
  pie->SetLeft(30);
  Pump();
  auto moveOnForm = [&](Integer X, Integer Y) {
    win::POINT screen{pie->GetLeft() + X, pie->GetTop() + Y};
    win::ClientToScreen(Host->GetHandle(), &screen);
    win::backend::InjectMouse(win::backend::MouseInput{win::backend::MouseAction::Move, screen,
                                                       win::backend::MouseButton::Left, 0});
    Pump();
  };
  moveOnForm(110, 100);
  moveOnForm(50, 60);
  moveOnForm(-20, 60);
  EXPECT_EQ(TakeLog(), (Events{"enter A", "leave A", "enter B", "leave B"}));
}

TEST_F(PieMouseTest, TheHoveredSliceIsForgottenWhenItsValueGoes) {
  TTestPie* pie = LoggedPie();
  Move(pie, 50, 60);
  TakeLog();
  // Inside the update the pie is not laid out again, yet the hovered value must be dropped at
  // once, since it has been deleted.
  pie->GetValues()->BeginUpdate();
  pie->GetValues()->Delete(1);
  EXPECT_EQ(pie->GetHoverValue(), nullptr);
  // Until the pie is laid out again nothing is hit.
  EXPECT_EQ(pie->GetValueAtXY(110, 100), nullptr);
  pie->Perform(vcl::CM_MOUSELEAVE, 0, 0);
  EXPECT_TRUE(TakeLog().empty());
  pie->GetValues()->EndUpdate();
  // The remaining value fills the disc, so a point that belonged to B now hits A.
  Move(pie, 50, 60);
  EXPECT_EQ(TakeLog(), (Events{"enter A"}));

  pie->GetValues()->Clear();
  EXPECT_EQ(pie->GetHoverValue(), nullptr);
  Move(pie, 52, 60);
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(PieMouseTest, AHandlerMayFreeThePie) {
  TTestPie* pie = LoggedPie();
  Move(pie, 110, 100);
  // The leave event comes before the enter event, so the pie is freed halfway through handling
  // this move. The pointer must not be used afterwards; the check asks the host instead.
  pie->FOnSectorMouseLeave = [pie](vcl::TObject*, TZuPieValue*) { pie->Free(); };
  Move(pie, 50, 60);
  EXPECT_EQ(Host->GetControlCount(), 0);
}

TEST_F(PieMouseTest, AtDesignTimeThePieShowsSamplesAndNothingIsHit) {
  vcl::TComponent* designer = new vcl::TComponent(nullptr);
  // Set before the pie is created with this component as its owner, so the pie starts out at
  // design time.
  designer->SetDesigning(true);
  vcl::RandSeed = 5;
  auto* pie = new TTestPie(designer);
  pie->SetParent(Host);
  pie->SetColor(vcl::TColor(0x123456));
  zu::TZuPieValues* samples = pie->GetSampleValues();
  ASSERT_NE(samples, nullptr);
  ASSERT_EQ(samples->GetCount(), 3);
  const char* captions[] = {"Tables", "Monitors", "Cars"};
  for (Integer i = 0; i < 3; ++i) {
    EXPECT_EQ(samples->GetItem(i)->GetCaption(), captions[i]);
    EXPECT_GE(samples->GetItem(i)->GetValue(), 10);
    EXPECT_LT(samples->GetItem(i)->GetValue(), 50);
  }
  EXPECT_EQ(pie->GetDrawingValues(), samples);
  EXPECT_TRUE(pie->GetGeometry().Drawable());
  EXPECT_EQ(pie->GetPieRegion(), nullptr);
  EXPECT_EQ(pie->GetValueAtXY(80, 77), nullptr);
  // Every sample slice is drawn.
  for (Integer i = 0; i < 3; ++i) {
    bool shown = false;
    for (Integer y = 0; y < 160 && !shown; ++y)
      for (Integer x = 0; x < 160 && !shown; ++x)
        shown = PixelOf(pie, x, y) == samples->GetItem(i)->GetColor();
    EXPECT_TRUE(shown) << captions[i];
  }
  // One real value is enough to replace the samples, but hit testing stays off.
  pie->GetValues()->Add();
  EXPECT_EQ(pie->GetDrawingValues(), pie->GetValues());
  EXPECT_EQ(pie->GetValueAtXY(80, 77), nullptr);
  // Frees the pie too, as its owner.
  designer->Free();
}

}  // namespace
}  // namespace zutest

/*
 * Sends clicks, pointer moves, wheel messages and a self-deletion to one graphic and one windowed
 * control on a shown form, and checks which events come out. The fixture builds the form and both
 * children before each test that uses them. A test then hangs handlers on the controls, sends
 * input at screen points or straight through Perform, and compares what the handlers recorded in
 * its local variables.
 */
#include "platform/vcl/controls/DeletionGuard.h"
#include "vcl/controls/ControlTestSupport.h"

namespace vcltest {
namespace {

using MouseTest = VclTest;

class MouseTestWithControls : public VclTest {
 protected:
  // The two children never overlap: graphic covers x 10 to 49 and windowed x 100 to 149, both at y
  // 10 to 29. A point therefore hits one of them at most.
  void SetUp() override {
    VclTest::SetUp();
    form = ShowForm();
    graphic = new TTestGraphic(form);
    graphic->SetParent(form);
    graphic->SetBounds(10, 10, 40, 20);
    windowed = new TTestWinControl(form);
    windowed->SetParent(form);
    windowed->SetBounds(100, 10, 50, 20);
  }
  TForm* form = nullptr;
  TTestGraphic* graphic = nullptr;
  TTestWinControl* windowed = nullptr;
};

TEST_F(MouseTestWithControls, APressAndReleaseInsideClicksOnceAndReleaseOutsideNever) {
  for (TControl* control : std::initializer_list<TControl*>{graphic, windowed}) {
    int clicks = 0;
    control->SetOnClick([&](TObject* sender) {
      EXPECT_EQ(sender, control);
      ++clicks;
    });
    ClickAt(ScreenOf(control, TPoint{5, 5}));
    EXPECT_EQ(clicks, 1) << control->ClassName();

    // Past the double-click time and elsewhere, so that this press is a press of its own.
    Advance(2000);
    Press(ScreenOf(control, TPoint{8, 7}));
    // Both controls are 20 high, so y = 60 is outside. The release must end the capture without
    // counting as a click.
    Release(ScreenOf(control, TPoint{8, 60}));
    EXPECT_EQ(clicks, 1) << control->ClassName();
    EXPECT_FALSE(control->GetMouseCapture());
  }
}

TEST_F(MouseTestWithControls, TheMouseEventsGetClientCoordinatesAndTheButton) {
  std::vector<std::string> events;
  // The coordinates are the control's own: graphic sits at 10,10 in the form, so form coordinates
  // would read 13,14 and not 3,4.
  graphic->FOnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, Integer x, Integer y) {
    events.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," +
                     std::to_string(y) + (s.Contains(ssLeft) ? " left" : ""));
  };
  graphic->FOnMouseUp = [&](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
    events.push_back("up " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  ClickAt(ScreenOf(graphic, TPoint{3, 4}));
  EXPECT_EQ(events, (std::vector<std::string>{"down 0 3,4 left", "up 0 3,4"}));
}

TEST_F(MouseTestWithControls, ADisabledGraphicControlGetsNoClick) {
  int clicks = 0;
  graphic->SetOnClick([&](TObject*) { ++clicks; });
  graphic->SetEnabled(false);
  ClickAt(ScreenOf(graphic, TPoint{5, 5}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(MouseTestWithControls, EnterAndLeaveFollowThePointerAcrossControls) {
  std::vector<std::string> events;
  auto record = [&](TControl* c, const char* name) {
    // The name is captured by value because the parameter of record is gone by the time the event
    // fires.
    c->FOnMouseEnter = [&events, name](TObject*) {
      events.push_back(std::string("enter ") + name);
    };
    c->FOnMouseLeave = [&events, name](TObject*) {
      events.push_back(std::string("leave ") + name);
    };
  };
  record(graphic, "graphic");
  record(windowed, "windowed");
  MoveTo(ScreenOf(graphic, TPoint{5, 5}));
  // Still inside graphic, so this move must add no second enter.
  MoveTo(ScreenOf(graphic, TPoint{6, 5}));
  MoveTo(ScreenOf(windowed, TPoint{5, 5}));
  MoveTo(TPoint{0, 0});
  EXPECT_EQ(events, (std::vector<std::string>{"enter graphic", "leave graphic", "enter windowed",
                                              "leave windowed"}));
}

TEST_F(MouseTestWithControls, AControlFreedInItsOwnClickHandlerDoesNotCrashTheCaller) {
  for (TControl* control : std::initializer_list<TControl*>{graphic, windowed}) {
    bool clicked = false;
    control->SetOnClick([&clicked, control](TObject*) {
      // Set before Free, since the closure may go away with the control.
      clicked = true;
      control->Free();
    });
    ClickAt(ScreenOf(form, TPoint{control->GetLeft() + 5, control->GetTop() + 5}));
    EXPECT_TRUE(clicked);
  }
  EXPECT_EQ(form->GetControlCount(), 0);
}

TEST_F(MouseTest, TheGuardTellsWhetherTheControlSurvived) {
  auto* control = new TTestGraphic(nullptr);
  TDeletionGuard outer(control);
  {
    // The inner guard ends while the control still lives, and the outer one must notice the later
    // deletion all the same.
    TDeletionGuard inner(control);
    EXPECT_TRUE(inner.Alive());
  }
  control->Free();
  EXPECT_FALSE(outer.Alive());
}

TEST_F(MouseTestWithControls, TheWheelRaisesOneUpOrDownPerNotch) {
  int ups = 0;
  int downs = 0;
  windowed->FOnMouseWheelUp = [&](TObject*, TShiftState, TPoint, bool& handled) {
    ++ups;
    handled = true;
  };
  windowed->FOnMouseWheelDown = [&](TObject*, TShiftState, TPoint, bool& handled) {
    ++downs;
    handled = true;
  };
  // The delta travels in the high word. Two notches in one message give two ups, while the two
  // halves of -60 add up to -120 and give a single down.
  windowed->Perform(win::WM_MOUSEWHEEL, win::MAKEWPARAM(0, win::WORD(2 * win::WHEEL_DELTA)), 0);
  windowed->Perform(win::WM_MOUSEWHEEL, win::MAKEWPARAM(0, win::WORD(-60)), 0);
  windowed->Perform(win::WM_MOUSEWHEEL, win::MAKEWPARAM(0, win::WORD(-60)), 0);
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(downs, 1);
}

}  // namespace
}  // namespace vcltest

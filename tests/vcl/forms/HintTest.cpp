/*
 * Drives one form and one hinted graphic control through simulated mouse moves and an advanced
 * clock, and checks when the hint window shows and what it says. The fixture builds the form and
 * control, a test moves the cursor over the control and lets the application's hint pause run out,
 * and HintShown then reads the result. The application object holds the pause, the hint window and
 * the global switch, so the tests ask it rather than the control.
 */
#include "vcl/controls/ControlTestSupport.h"

namespace vcltest {
namespace {

class HintTest : public VclTest {
 protected:
  void SetUp() override {
    VclTest::SetUp();
    form = ShowForm(200, 100);
    // The form is both owner and parent here, and the fixture deletes neither object itself.
    control = new TTestGraphic(form);
    control->SetParent(form);
    control->SetBounds(20, 20, 50, 30);
    control->SetHint("Short|A longer help text");
    control->SetShowHint(true);
  }
  // The hint window may not exist yet, so a null window counts as no hint.
  bool HintShown() const {
    return Application->GetHintWindow() && Application->GetHintWindow()->IsHintVisible();
  }
  TForm* form = nullptr;
  TTestGraphic* control = nullptr;
};

TEST_F(HintTest, AHintAppearsAfterThePauseWithTheShortHintAndHidesLater) {
  MoveTo(ScreenOf(control, TPoint{5, 5}));
  // One tick short of the pause must still show nothing; the single tick that follows completes
  // it.
  Advance(Application->GetHintPause() - 1);
  EXPECT_FALSE(HintShown());
  Advance(1);
  ASSERT_TRUE(HintShown());
  EXPECT_EQ(Application->GetHintWindow()->GetCaption(), "Short");
  EXPECT_EQ(Application->GetHintControl(), control);

  Advance(Application->GetHintHidePause());
  EXPECT_FALSE(HintShown());
}

TEST_F(HintTest, TheControlCanChangeOrRefuseTheHintThroughHintShow) {
  THintInfo seen;
  bool refuse = false;
  control->SetWindowProc([&](TMessage& m) {
    if (m.Msg == CM_HINTSHOW) {
      auto* info = reinterpret_cast<THintInfo*>(m.LParam);
      // Copied before HintStr is overwritten, so seen keeps the incoming "Short" while the window
      // gets "Changed".
      seen = *info;
      info->HintStr = "Changed";
      // A nonzero result refuses the hint; zero lets it show with the edited text.
      m.Result = refuse ? 1 : 0;
      return;
    }
    control->WndProc(m);
  });
  MoveTo(ScreenOf(control, TPoint{7, 8}));
  Advance(Application->GetHintPause());
  ASSERT_TRUE(HintShown());
  EXPECT_EQ(Application->GetHintWindow()->GetCaption(), "Changed");
  EXPECT_EQ(seen.HintControl, control);
  EXPECT_EQ(seen.CursorPos, (TPoint{7, 8}));
  EXPECT_EQ(seen.CursorRect, Rect(0, 0, 50, 30));
  EXPECT_EQ(seen.HintStr, "Short");

  refuse = true;
  MoveTo(ScreenOf(form, TPoint{150, 80}));  // leaving cancels
  EXPECT_FALSE(HintShown());
  MoveTo(ScreenOf(control, TPoint{9, 9}));
  Advance(Application->GetHintPause());
  EXPECT_FALSE(HintShown());
  // The handler captures this test's locals by reference, so it is removed before they go out of
  // scope.
  control->SetWindowProc(nullptr);
}

TEST_F(HintTest, NoHintWithoutShowHintOrWithHintsOff) {
  control->SetShowHint(false);
  MoveTo(ScreenOf(control, TPoint{5, 5}));
  Advance(Application->GetHintPause() * 2);
  EXPECT_FALSE(HintShown());
  // The control allows hints again, so just the application's switch can hold the next one back.
  control->SetShowHint(true);
  Application->SetShowHint(false);
  MoveTo(ScreenOf(control, TPoint{6, 6}));
  Advance(Application->GetHintPause() * 2);
  EXPECT_FALSE(HintShown());
}

}  // namespace
}  // namespace vcltest

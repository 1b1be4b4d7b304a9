// The state machine and the animation: the heights of every tick, the events around them,
// synchronous changes, the timer and its failures.

#include <string>

#include "components/panels/PanelFixture.h"
#include "platform/rtl/Exception.h"
#include "platform/user/Timers.h"
#include "src/panels/ZuPanelMessages.h"

namespace zutest {
namespace {

using zu::psMaximized;
using zu::psMinimized;

class PanelAnimationTest : public PanelFixture {
 protected:
  // A panel 125 high with a header of 25 leaves 100 pixels to travel, which the heights in these
  // tests rely on. The handlers write the states as numbers, 1 for maximized and 0 for minimized,
  // so the log shows both the events and their order.
  zu::TZuPanel* AnimatedPanel(vcl::Cardinal Steps = 5) {
    zu::TZuPanel* panel = PlacePanel(nullptr, 125);
    panel->SetCustomStyle(AnimatedStyle(Steps));
    panel->FOnStateChanging = [this](vcl::TObject*, zu::TZuPanelState from, zu::TZuPanelState to) {
      Log += "changing " + std::to_string(from) + ">" + std::to_string(to) + ";";
    };
    panel->FOnStateChanged = [this](vcl::TObject*, zu::TZuPanelState now, zu::TZuPanelState old) {
      Log += "changed " + std::to_string(now) + "<" + std::to_string(old) + ";";
    };
    return panel;
  }
  std::string Log;
};

TEST_F(PanelAnimationTest, CollapsingAndExpandingPassThroughTheStepHeights) {
  zu::TZuPanel* panel = AnimatedPanel();
  panel->SetState(psMinimized);
  EXPECT_EQ(Log, "changing 1>0;");
  // SetState raises the first event and starts the timer, but the height does not change until the
  // first tick.
  EXPECT_EQ(panel->GetHeight(), 125);
  // The steps grow, 8, 14, 20, 25 and 31 pixels, and a sixth tick covers the last 2 so that the
  // panel stops exactly on the header height. The way back opens with 25 + 5 + 2 = 32, so it does
  // not mirror the collapse.
  EXPECT_EQ(RunAnimation(panel), (std::vector<vcl::Integer>{117, 103, 83, 58, 27, 25}));
  EXPECT_EQ(Log, "changing 1>0;changed 0<1;");
  EXPECT_EQ(panel->GetHeader()->GetHeaderState(), zu::hsMaximizeHot);
  panel->SetState(psMaximized);
  EXPECT_EQ(RunAnimation(panel), (std::vector<vcl::Integer>{32, 46, 66, 91, 123, 125}));
  EXPECT_EQ(Log, "changing 1>0;changed 0<1;changing 0>1;changed 1<0;");
}

TEST_F(PanelAnimationTest, WithoutAnimationTheChangeCompletesWithinTheCall) {
  zu::TZuPanel* panel = AnimatedPanel();
  panel->GetCustomStyle()->GetAnimation()->SetEnabled(false);
  panel->SetState(psMinimized);
  EXPECT_EQ(panel->GetHeight(), 25);
  EXPECT_FALSE(panel->IsAnimating());
  EXPECT_FALSE(panel->GetBody()->GetAnimating());
  EXPECT_EQ(Log, "changing 1>0;changed 0<1;");
  panel->SetState(psMaximized);
  EXPECT_EQ(panel->GetHeight(), 125);
}

// With no interval there is nothing for a timer to wait for, so the change runs to its end inside
// SetState. The body must leave its animating state too, or it would stay faded.
TEST_F(PanelAnimationTest, ASpeedOfZeroCompletesWithinTheCallAndEndsTheFade) {
  zu::TZuPanel* panel = AnimatedPanel();
  panel->GetCustomStyle()->GetAnimation()->SetSpeed(0);
  panel->SetState(psMinimized);
  EXPECT_EQ(panel->GetHeight(), 25);
  EXPECT_FALSE(panel->IsAnimating());
  EXPECT_FALSE(panel->GetBody()->GetAnimating());
  EXPECT_EQ(Log, "changing 1>0;changed 0<1;");
}

// The ticks arrive as WM_TIMER messages at the panel's window, and a panel without a parent has
// none. The animated style is therefore ignored and the height changes directly.
TEST_F(PanelAnimationTest, APanelWithoutAParentWindowChangesAtOnce) {
  auto* panel = new zu::TZuPanel(Host);
  panel->SetHeight(125);
  panel->SetCustomStyle(AnimatedStyle());
  panel->SetState(psMinimized);
  EXPECT_EQ(panel->GetHeight(), 25);
  EXPECT_FALSE(panel->IsAnimating());
}

// A locked panel turns the request down before the first event, so even the handler for the coming
// change is not called.
TEST_F(PanelAnimationTest, AStateThatMayNotChangeStaysAndRaisesNothing) {
  zu::TZuPanel* panel = AnimatedPanel();
  panel->SetAllowChangeState(false);
  panel->SetState(psMinimized);
  EXPECT_EQ(panel->GetState(), psMaximized);
  EXPECT_EQ(Log, "");
}

TEST_F(PanelAnimationTest, HugeStepCountsNeitherOverflowNorGrowThePanel) {
  // The square of 65536 is 2^32, one more than 32 bits can hold, and 4294967295 is the largest
  // step count the type allows.
  for (vcl::Cardinal steps : {65536u, 4294967295u}) {
    zu::TZuPanel* panel = AnimatedPanel(steps);
    panel->SetState(psMinimized);
    const std::vector<vcl::Integer> heights = RunAnimation(panel);
    ASSERT_FALSE(heights.empty());
    // RunAnimation gives up after 100 ticks, so this also shows that a huge step count does not
    // stretch the animation beyond that.
    EXPECT_EQ(heights.back(), 25) << steps;
    for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_LE(heights[i], heights[i - 1]) << steps;
    panel->Free();
  }
}

TEST_F(PanelAnimationTest, AnotherTimerOfThePanelDoesNotAdvanceTheAnimation) {
  zu::TZuPanel* panel = AnimatedPanel();
  panel->SetState(psMinimized);
  // The clock stands still here and the messages are sent by hand. A timer with another number
  // must leave the height alone, while the panel's own number moves it by one step.
  panel->Perform(win::WM_TIMER, 7, 0);
  EXPECT_EQ(panel->GetHeight(), 125);
  panel->Perform(win::WM_TIMER, zu::kPanelAnimationTimer, 0);
  EXPECT_EQ(panel->GetHeight(), 117);
}

TEST_F(PanelAnimationTest, AFailingTimerRaisesTheFrameworksError) {
  zu::TZuPanel* panel = AnimatedPanel();
  // The limit is set to the number of timers already running, so the next one cannot be created.
  // It is raised again at the end so that later animations can start theirs.
  win::SetTimerLimit(win::ActiveTimerCount());
  try {
    panel->SetState(psMinimized);
    ADD_FAILURE() << "no error";
  } catch (const vcl::EOutOfResources& e) {
    EXPECT_EQ(e.Message(), "Not enough timers available");
  }
  win::SetTimerLimit(10000);
}

TEST_F(PanelAnimationTest, ATickThatRaisesReachesTheApplicationAndTheTimerKeepsRunning) {
  zu::TZuPanel* panel = AnimatedPanel();
  std::vector<std::string> errors;
  vcl::Application->FOnException = [&](vcl::TObject*, const vcl::Exception& e) {
    errors.push_back(e.Message());
  };
  int raises = 1;
  panel->FOnResize = [&](vcl::TObject*) {
    // Only the first resize raises. The handler is attached after the panel has its size, so that
    // resize is the one made by the first tick.
    if (raises-- > 0) throw vcl::Exception("tick failed");
  };
  panel->SetState(psMinimized);
  Advance(20);
  EXPECT_EQ(errors, std::vector<std::string>{"tick failed"});
  const std::vector<vcl::Integer> heights = RunAnimation(panel);
  ASSERT_FALSE(heights.empty());
  EXPECT_EQ(heights.back(), 25);
  // The handler refers to the local list of errors and the application object outlives this test,
  // so it has to be detached before the list is gone.
  vcl::Application->FOnException = nullptr;
}

TEST_F(PanelAnimationTest, AnExpandDuringACollapseCountsAgainFromTheHeader) {
  zu::TZuPanel* panel = AnimatedPanel();
  panel->SetState(psMinimized);
  Advance(20);
  Advance(20);
  EXPECT_EQ(panel->GetHeight(), 103);
  // The panel has been in the minimized state since the collapse began, so this counts as a real
  // change while the old animation is still running. The first tick takes the height from 103 down
  // to 32.
  panel->SetState(psMaximized);
  const std::vector<vcl::Integer> heights = RunAnimation(panel);
  // The count starts again at header height + step + 2, below where the collapse stood.
  EXPECT_EQ(heights, (std::vector<vcl::Integer>{32, 46, 66, 91, 123, 125}));
}

TEST_F(PanelAnimationTest, ABodyNoTallerThanTheHeaderExpandsWithoutDividingByZero) {
  zu::TZuPanel* panel = AnimatedPanel();
  panel->SetHeight(25);
  // The fade is a share of the body height less the header height, and here that is 25 - 25 = 0.
  // The expand has to treat this as a finished fade, 1.0, instead of dividing.
  ASSERT_EQ(panel->GetBody()->GetHeight(), 25);
  panel->SetState(psMinimized);
  RunAnimation(panel);
  panel->SetHeight(10);
  panel->SetState(psMaximized);
  Advance(20);
  EXPECT_FLOAT_EQ(panel->GetBody()->GetFade(), 1.0f);
  EXPECT_EQ(panel->GetBody()->FadeAlpha(), 155);
  RunAnimation(panel);
  EXPECT_EQ(panel->GetHeight(), 25);
}

TEST_F(PanelAnimationTest, TheBodyFadesTowardsTheEndOfACollapse) {
  zu::TZuPanel* panel = AnimatedPanel();
  panel->SetState(psMinimized);
  Advance(20);
  EXPECT_TRUE(panel->GetBody()->GetAnimating());
  // (125 - 117) / (125 - 25)
  EXPECT_FLOAT_EQ(panel->GetBody()->GetFade(), 0.08f);
  for (int i = 0; i < 4; ++i) Advance(20);
  // After five ticks the height is 27, so the fade is (125 - 27) / 100 = 0.98. The sixth tick
  // would end the animation.
  EXPECT_FLOAT_EQ(panel->GetBody()->GetFade(), 0.98f);
  panel->GetBody()->MoveAnimate(1.0f);
  EXPECT_EQ(panel->GetBody()->FadeAlpha(), 155);
  // Values outside 0 to 1 are cut to the nearer end: 7.5 gives the same 155 as 1.0, and -2.0 gives
  // 0. Without the cut the result could leave the range of an alpha byte.
  panel->GetBody()->MoveAnimate(7.5f);
  EXPECT_EQ(panel->GetBody()->FadeAlpha(), 155);
  panel->GetBody()->MoveAnimate(-2.0f);
  EXPECT_EQ(panel->GetBody()->FadeAlpha(), 0);
}

}  // namespace
}  // namespace zutest

/*
 * Checks push buttons on a test form through simulated mouse and key input. Handlers count clicks,
 * so each test can tell a missing click from a repeated one. Several tests first give the focus to
 * a tab control, because a focused button would itself take the default role and hide what the
 * form's default button does.
 */
#include <functional>

#include "platform/user/Window.h"
#include "platform/user/controls/Button.h"
#include "platform/vcl/comctrls/TabControl.h"
#include "platform/vcl/stdctrls/Button.h"
#include "vcl/stdctrls/StdControlsTestSupport.h"

namespace stdtest {
namespace {

class ButtonTest : public StdControlsTest {
 protected:
  TButton* MakeButton(Integer left, int* clicks) {
    auto* button = Place<TButton>(left, 20, 75, 25);
    button->SetOnClick([clicks](TObject*) { ++*clicks; });
    return button;
  }
  // Reads the style from the window itself, not from the button object, so the tests see the look
  // that is actually in effect. The mask drops the unrelated style bits.
  static win::DWORD StyleType(TButton* button) {
    return win::DWORD(win::GetWindowLongA(button->GetHandle(), win::GWL_STYLE)) &
           win::BS_TYPEMASK;
  }
};

TEST_F(ButtonTest, ClickRaisesOnClickOnceAndSetsTheModalResult) {
  int clicks = 0;
  TButton* button = MakeButton(10, &clicks);
  button->SetModalResult(mrOk);
  Click(Screen(button, 10, 10));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(form_->GetModalResult(), mrOk);
}

TEST_F(ButtonTest, PressReleasedOutsideClicksNothing) {
  int clicks = 0;
  TButton* button = MakeButton(10, &clicks);
  Press(Screen(button, 10, 10));
  // The button is 25 pixels high, so a release at y = 60 is well below it and cancels the press.
  Release(Screen(button, 10, 60));
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, AButtonFreedInItsOwnClickHandlerDoesNotCrashItsCaller) {
  // Mouse, Space and Enter reach the click handler by different routes, and each route must
  // survive the button's removal.
  const std::function<void(TButton*)> gestures[] = {
      [this](TButton* b) { Click(Screen(b, 10, 10)); },
      [this](TButton* b) {
        b->SetFocus();
        Pump();
        Key(win::VK_SPACE);
      },
      [this](TButton* b) {
        b->SetDefault(true);
        Key(win::VK_RETURN);
      },
  };
  for (const auto& gesture : gestures) {
    auto* button = Place<TButton>(10, 20, 75, 25);
    // Counted after the button is placed, so a successful Free leaves exactly one control less.
    const Integer controlsBefore = form_->GetControlCount();
    bool freed = false;
    button->SetOnClick([&](TObject* Sender) {
      // The button is destroyed while the code that raised the click is still running, so that
      // code must not touch it after the handler returns.
      static_cast<TButton*>(Sender)->Free();
      freed = true;
    });
    gesture(button);
    Pump();
    EXPECT_TRUE(freed);
    EXPECT_EQ(form_->GetControlCount(), controlsBefore - 1);
  }
}

TEST_F(ButtonTest, EnterClicksTheDefaultButtonAndEscapeTheCancelButton) {
  int defaultClicks = 0, cancelClicks = 0;
  TButton* ok = MakeButton(10, &defaultClicks);
  TButton* cancel = MakeButton(100, &cancelClicks);
  auto* tabs = Place<TTabControl>(10, 60, 200, 100);
  ok->SetDefault(true);
  cancel->SetCancel(true);
  tabs->SetFocus();
  Pump();
  Key(win::VK_RETURN);
  EXPECT_EQ(defaultClicks, 1);
  EXPECT_EQ(cancelClicks, 0);
  Key(win::VK_ESCAPE);
  EXPECT_EQ(cancelClicks, 1);
  EXPECT_EQ(defaultClicks, 1);
}

TEST_F(ButtonTest, TheFocusedButtonTakesTheDefaultLook) {
  int okClicks = 0, otherClicks = 0;
  TButton* ok = MakeButton(10, &okClicks);
  TButton* other = MakeButton(100, &otherClicks);
  auto* tabs = Place<TTabControl>(10, 60, 200, 100);
  ok->SetDefault(true);
  tabs->SetFocus();
  Pump();
  EXPECT_EQ(StyleType(ok), win::DWORD(win::BS_DEFPUSHBUTTON));
  EXPECT_EQ(StyleType(other), win::DWORD(win::BS_PUSHBUTTON));

  other->SetFocus();
  Pump();
  EXPECT_TRUE(other->GetActive());
  EXPECT_FALSE(ok->GetActive());
  // The property still marks this button as the default; just the look and the Enter key have
  // moved to the focused one.
  EXPECT_EQ(StyleType(ok), win::DWORD(win::BS_PUSHBUTTON));
  EXPECT_EQ(StyleType(other), win::DWORD(win::BS_DEFPUSHBUTTON));
  Key(win::VK_RETURN);
  EXPECT_EQ(otherClicks, 1);
  EXPECT_EQ(okClicks, 0);
}

TEST_F(ButtonTest, AcceleratorClicks) {
  int clicks = 0;
  TButton* button = MakeButton(10, &clicks);
  button->SetCaption("&Apply");
  EXPECT_EQ(form_->Perform(CM_DIALOGCHAR, 'a', 0), 1);
  // The letter p is in the caption but does not follow the ampersand, so no control claims it and
  // the result is 0.
  EXPECT_EQ(form_->Perform(CM_DIALOGCHAR, 'p', 0), 0);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace stdtest

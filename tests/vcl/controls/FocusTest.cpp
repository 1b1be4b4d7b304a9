/*
 * Follows the keyboard focus across three windowed controls on one form, moved by injected keys or
 * by SetFocus. The fixture sets a tab order that differs from the creation order, so a test passes
 * only if the tab order is what counts. The tests also cover refusals to take the focus, enter and
 * exit events, and the route a key takes through the form's preview to the control.
 */
#include "vcl/controls/ControlTestSupport.h"

namespace vcltest {
namespace {

class FocusTest : public VclTest {
 protected:
  void SetUp() override {
    // The base class installs the backend and creates the application, both needed before a form
    // can be shown.
    VclTest::SetUp();
    form = ShowForm();
    for (int i = 0; i < 3; ++i) {
      auto* c = new TTestWinControl(form);
      c->SetName("Edit" + std::to_string(i));
      c->SetParent(form);
      c->SetBounds(10, 10 + 30 * i, 80, 20);
      c->SetTabStop(true);
      edits.push_back(c);
    }
    // Tab order: Edit2, Edit0, Edit1.
    edits[2]->SetTabOrder(0);
  }
  TForm* form = nullptr;
  std::vector<TTestWinControl*> edits;
};

TEST_F(FocusTest, TabAndShiftTabFollowTheTabOrderAndWrap) {
  edits[2]->SetFocus();
  Pump();
  ASSERT_TRUE(edits[2]->Focused());
  Key(win::VK_TAB);
  EXPECT_TRUE(edits[0]->Focused());
  Key(win::VK_TAB);
  EXPECT_TRUE(edits[1]->Focused());
  Key(win::VK_TAB);
  EXPECT_TRUE(edits[2]->Focused());
  // Shift+Tab on the first control in the order, Edit2, wraps back to the last, Edit1.
  Key(win::VK_TAB, true);
  EXPECT_TRUE(edits[1]->Focused());
  EXPECT_EQ(form->GetActiveControl(), edits[1]);
  EXPECT_EQ(Screen->GetActiveControl(), edits[1]);
}

TEST_F(FocusTest, WithNoFocusedControlTabGoesToTheFirstInTabOrder) {
  ASSERT_EQ(form->GetActiveControl(), nullptr);
  Key(win::VK_TAB);
  EXPECT_TRUE(edits[2]->Focused());
  EXPECT_EQ(form->GetActiveControl(), edits[2]);
}

TEST_F(FocusTest, TabSkipsControlsThatCannotTakeTheFocus) {
  edits[0]->SetEnabled(false);
  edits[1]->SetTabStop(false);
  edits[2]->SetFocus();
  // Edit0 is disabled and Edit1 is no tab stop, so the search comes round to the control it
  // started from.
  Key(win::VK_TAB);
  EXPECT_TRUE(edits[2]->Focused());
}

TEST_F(FocusTest, SetFocusRaisesForAHiddenOrDisabledControl) {
  edits[0]->SetVisible(false);
  edits[1]->SetEnabled(false);
  for (TTestWinControl* c : {edits[0], edits[1]}) {
    try {
      c->SetFocus();
      // Reached only when SetFocus did not raise; without it a missing exception would pass
      // unnoticed.
      ADD_FAILURE() << c->GetName() << " took the focus";
    } catch (const EInvalidOperation& e) {
      EXPECT_EQ(e.Message(), "Cannot focus a disabled or invisible window");
    }
  }
  // The control itself is still visible and enabled, but a hidden form is enough to refuse it the
  // focus.
  form->Hide();
  EXPECT_FALSE(edits[2]->CanFocus());
  EXPECT_THROW(edits[2]->SetFocus(), EInvalidOperation);
}

TEST_F(FocusTest, EnterAndExitRunAsTheFocusMoves) {
  std::vector<std::string> events;
  for (TTestWinControl* c : edits) {
    c->FOnEnter = [&events, c](TObject*) { events.push_back("enter " + c->GetName()); };
    c->FOnExit = [&events, c](TObject*) { events.push_back("exit " + c->GetName()); };
  }
  edits[0]->SetFocus();
  edits[1]->SetFocus();
  // Nothing had the focus at first, so the first move has no exit; in the second, the exit
  // precedes the enter.
  EXPECT_EQ(events, (std::vector<std::string>{"enter Edit0", "exit Edit0", "enter Edit1"}));
}

TEST_F(FocusTest, KeysReachTheFocusedControlAndThePreviewingFormFirst) {
  std::vector<std::string> events;
  edits[0]->FOnKeyDown = [&](TObject*, Word& key, TShiftState) {
    events.push_back("control " + std::to_string(key));
  };
  edits[0]->FOnKeyPress = [&](TObject*, char& key) {
    events.push_back(std::string("press ") + key);
  };
  form->FOnKeyDown = [&](TObject*, Word& key, TShiftState) {
    events.push_back("form " + std::to_string(key));
  };
  edits[0]->SetFocus();
  Key('A');
  // The form's handler is connected but stays silent until KeyPreview is on. The key code is 65
  // either way, while the character is a small "a" because Shift is up.
  EXPECT_EQ(events, (std::vector<std::string>{"control 65", "press a"}));

  events.clear();
  form->SetKeyPreview(true);
  form->FOnKeyDown = [&](TObject*, Word& key, TShiftState) {
    events.push_back("form " + std::to_string(key));
    // Zeroing the key in the preview keeps it from the control's OnKeyDown; the character still
    // arrives, hence "press b" without "control 66".
    if (key == 'B') key = 0;
  };
  Key('A');
  Key('B');
  EXPECT_EQ(events,
            (std::vector<std::string>{"form 65", "control 65", "press a", "form 66", "press b"}));
}

TEST_F(FocusTest, AControlThatWantsTabGetsItInsteadOfTheFocusMoving) {
  edits[0]->SetFocus();
  Word received = 0;
  edits[0]->FOnKeyDown = [&](TObject*, Word& key, TShiftState) { received = key; };
  // Answers the dialog code query for the control. Claiming Tab makes the key arrive as an
  // ordinary key press instead of moving the focus.
  edits[0]->SetWindowProc([this](TMessage& m) {
    if (m.Msg == win::WM_GETDLGCODE) {
      m.Result = win::DLGC_WANTTAB;
      return;
    }
    edits[0]->WndProc(m);
  });
  Key(win::VK_TAB);
  // Removes the handler again before the control is examined and torn down.
  edits[0]->SetWindowProc(nullptr);
  EXPECT_TRUE(edits[0]->Focused());
  EXPECT_EQ(received, win::VK_TAB);
}

}  // namespace
}  // namespace vcltest

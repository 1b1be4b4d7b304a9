// Keys a person expects on a form: Alt with a caption's underlined letter presses that button,
// selects that page or focuses the control a label names, through the keyboard path
// (WM_SYSCHAR, CN_SYSCHAR, CM_DIALOGCHAR); Enter and Escape reach the default and cancel buttons
// wherever the focus is.
#include "platform/vcl/comctrls/PageControl.h"
#include "platform/vcl/extctrls/Panel.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Label.h"
#include "vcl/stdctrls/StdControlsTestSupport.h"

namespace stdtest {
namespace {

class AcceleratorTest : public StdControlsTest {
 protected:
  // Letter keys have virtual key codes equal to their capital ASCII letters, so callers must pass
  // capitals. VK_MENU is the Alt key held meanwhile.
  void AltKey(char letter) { Key(win::BYTE(letter), {win::VK_MENU}); }
  TButton* Button(const char* caption, Integer left, int* clicks, TWinControl* parent = nullptr) {
    auto* button = Place<TButton>(left, 10, 75, 25, parent);
    button->SetCaption(caption);
    // The handler keeps the bare pointer, so the counter must live as long as the button can still
    // be clicked.
    button->SetOnClick([clicks](TObject*) { ++*clicks; });
    return button;
  }
};

TEST_F(AcceleratorTest, AltAndTheUnderlinedLetterPressesThatButtonOnly) {
  int apply = 0, close = 0;
  Button("&Apply", 10, &apply);
  TButton* closeButton = Button("&Close", 100, &close);
  // Focus rests on the other button, so a click on Apply can come from its letter but not from the
  // focus.
  closeButton->SetFocus();
  Pump();
  AltKey('A');
  EXPECT_EQ(apply, 1);
  EXPECT_EQ(close, 0);
  // L occurs in both captions but is not marked in either, and X occurs in neither.
  AltKey('L');
  AltKey('X');
  EXPECT_EQ(apply, 1) << "no caption underlines these";
  EXPECT_EQ(close, 0);
  Key(win::VK_SPACE, {win::VK_MENU});
  EXPECT_EQ(apply + close, 1) << "Alt+Space is the system menu's";
}

TEST_F(AcceleratorTest, AltWithALetterReachesButtonsInsideContainersButNotDisabledOnes) {
  auto* panel = Place<TPanel>(10, 50, 200, 80);
  int inside = 0, disabled = 0;
  Button("&Inside", 10, &inside, panel);
  // The letter is marked correctly, so being disabled is the sole reason that this button must not
  // react.
  Button("&Off", 100, &disabled, panel)->SetEnabled(false);
  AltKey('I');
  AltKey('O');
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(disabled, 0);
}

TEST_F(AcceleratorTest, AltWithALetterSelectsThePageWhoseTabUnderlinesIt) {
  auto* pages = Place<TPageControl>(10, 50, 240, 160);
  for (const char* caption : {"&General", "&Details"}) {
    auto* sheet = new TTabSheet(form_);
    sheet->SetCaption(caption);
    sheet->SetPageControl(pages);
  }
  Pump();
  // Starting on page 0 matters: otherwise Alt+D could appear to work without changing anything.
  ASSERT_EQ(pages->GetActivePageIndex(), 0);
  AltKey('D');
  EXPECT_EQ(pages->GetActivePageIndex(), 1);
  AltKey('G');
  EXPECT_EQ(pages->GetActivePageIndex(), 0);
}

TEST_F(AcceleratorTest, AltWithALabelsLetterFocusesTheControlItNames) {
  int clicks = 0;
  TButton* first = Button("First", 10, &clicks);
  auto* panel = Place<TPanel>(10, 50, 200, 80);
  panel->SetTabStop(true);
  auto* label = Place<TLabel>(10, 140, 80, 16);
  label->SetCaption("&Name:");
  // The letter belongs to the label, which cannot take the focus itself and passes it to this
  // panel.
  label->SetFocusControl(panel);
  first->SetFocus();
  Pump();
  AltKey('N');
  EXPECT_EQ(form_->GetActiveControl(), panel);
  // The button had the focus when the key arrived, and must lose it without being clicked.
  EXPECT_EQ(clicks, 0);
}

TEST_F(AcceleratorTest, EnterAndEscapeReachTheDefaultAndCancelButtonsFromInsideAContainer) {
  int ok = 0, cancel = 0;
  TButton* okButton = Button("OK", 10, &ok);
  TButton* cancelButton = Button("Cancel", 100, &cancel);
  okButton->SetDefault(true);
  cancelButton->SetCancel(true);
  cancelButton->SetModalResult(mrCancel);
  auto* panel = Place<TPanel>(10, 50, 200, 80);
  // The focus sits two panels deep, while both buttons are children of the form, so the keys must
  // find their way up from the inner panel.
  auto* inner = Place<TPanel>(10, 10, 100, 40, panel);
  inner->SetTabStop(true);
  inner->SetFocus();
  Pump();
  Key(win::VK_RETURN);
  EXPECT_EQ(ok, 1);
  Key(win::VK_ESCAPE);
  EXPECT_EQ(cancel, 1);
  // The result comes from the cancel button's own setting, applied as part of the click that
  // Escape causes.
  EXPECT_EQ(form_->GetModalResult(), mrCancel);
  Key(win::VK_RETURN, {win::VK_SHIFT});
  EXPECT_EQ(ok, 1) << "Shift+Enter is not Enter";
}

}  // namespace
}  // namespace stdtest

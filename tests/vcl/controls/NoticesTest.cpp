/*
 * Checks how a change of font, colour, state or text travels: from a parent to the children that
 * follow it, to the control itself as a CM_ message, and into its window if it has one. The tests
 * log messages or read the properties back after each change.
 */
#include "vcl/controls/ControlTestSupport.h"

namespace vcltest {
namespace {

using NoticesTest = VclTest;

TEST_F(NoticesTest, AFontChangeSpreadsToChildrenThatUseTheParentFont) {
  TForm* form = ShowForm();
  auto* panel = new TTestWinControl(form);
  panel->SetParent(form);
  auto* inner = new TTestGraphic(form);
  inner->SetParent(panel);
  auto* own = new TTestGraphic(form);
  own->SetParent(panel);
  // Giving the font a size of its own turns ParentFont off, so the form's later change to 14 must
  // pass this control by.
  own->GetFont()->SetSize(20);
  MessageLog innerLog(inner);

  // The change has two levels to go: from the form to panel, and from panel to inner.
  form->GetFont()->SetSize(14);

  EXPECT_EQ(panel->GetFont()->GetSize(), 14);
  EXPECT_EQ(inner->GetFont()->GetSize(), 14);
  EXPECT_TRUE(inner->GetParentFont());
  EXPECT_FALSE(innerLog.Of(CM_FONTCHANGED).empty());
  EXPECT_EQ(own->GetFont()->GetSize(), 20);
  EXPECT_FALSE(own->GetParentFont());
}

TEST_F(NoticesTest, AColourChangeSpreadsWhileParentColorHolds) {
  TForm* form = ShowForm();
  auto* follower = new TTestGraphic(form);
  follower->SetParent(form);
  EXPECT_EQ(follower->GetColor(), clBtnFace);  // taken when inserted
  auto* own = new TTestGraphic(form);
  own->SetParent(form);
  own->SetColor(clRed);

  form->SetColor(clBlue);
  EXPECT_EQ(follower->GetColor(), clBlue);
  EXPECT_TRUE(follower->GetParentColor());
  EXPECT_EQ(own->GetColor(), clRed);

  // Following the parent again takes its present colour at once, with no new change on the form.
  own->SetParentColor(true);
  EXPECT_EQ(own->GetColor(), clBlue);
}

TEST_F(NoticesTest, StateChangesSendTheirNoticeOnlyOnChange) {
  TForm* form = ShowForm();
  auto* control = new TTestGraphic(form);
  control->SetParent(form);
  MessageLog log(control);
  control->SetEnabled(false);
  // Setting the value it already has must send nothing, so each log below holds one entry.
  control->SetEnabled(false);
  control->SetVisible(false);
  control->SetCursor(crHandPoint);
  control->SetCursor(crHandPoint);
  control->SetCaption("one");
  control->SetCaption("one");
  EXPECT_EQ(log.Of(CM_ENABLEDCHANGED).size(), 1u);
  EXPECT_EQ(log.Of(CM_VISIBLECHANGED).size(), 1u);
  EXPECT_EQ(log.Of(CM_CURSORCHANGED).size(), 1u);
  EXPECT_EQ(log.Of(CM_TEXTCHANGED).size(), 1u);
  EXPECT_EQ(control->GetText(), "one");
}

TEST_F(NoticesTest, TextOfAWindowedControlLivesInItsWindow) {
  TForm* form = ShowForm();
  auto* control = new TTestWinControl(form);
  // There is no parent yet, so the caption has to be kept and handed to the window when SetParent
  // makes it.
  control->SetCaption("before");
  control->SetParent(form);
  ASSERT_TRUE(control->HandleAllocated());
  char buffer[32] = {};
  win::GetWindowTextA(control->GetHandle(), buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "before");
  control->SetCaption("after");
  win::GetWindowTextA(control->GetHandle(), buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "after");
  EXPECT_EQ(control->GetCaption(), "after");
}

TEST_F(NoticesTest, PerformNeedsNoWindow) {
  auto* control = new TTestWinControl(nullptr);
  control->SetCaption("text");
  EXPECT_FALSE(control->HandleAllocated());
  // Without a window the control answers the message itself: "text" has 4 characters.
  EXPECT_EQ(control->Perform(win::WM_GETTEXTLENGTH, 0, 0), 4);
  EXPECT_THROW(control->GetHandle(), EInvalidOperation);
  control->Free();
}

}  // namespace
}  // namespace vcltest

/*
 * Links graphic controls to actions and checks what flows each way: caption, enabled state and
 * hint from the action to its clients, and clicks from a client to the action's OnExecute. A
 * client follows a property only while it still shows the action's value. The second test covers
 * updating at idle and the unlinking when an action is freed.
 */
#include "vcl/controls/ControlTestSupport.h"

namespace vcltest {
namespace {

using ActionsTest = VclTest;

TEST_F(ActionsTest, LinkedClientsFollowTheActionWhileTheyShowItsValue) {
  TForm* form = ShowForm();
  auto* list = new TActionList(form);
  auto* action = new TAction(form);
  action->SetActionList(list);
  action->SetCaption("Open");
  int executed = 0;
  action->FOnExecute = [&](TObject* sender) {
    EXPECT_EQ(sender, action);
    ++executed;
  };
  auto* follower = new TTestGraphic(form);
  follower->SetParent(form);
  follower->SetAction(action);
  auto* rebel = new TTestGraphic(form);
  rebel->SetParent(form);
  rebel->SetAction(action);
  EXPECT_EQ(follower->GetCaption(), "Open");

  // A caption of its own cuts this client off from later caption changes.
  rebel->SetCaption("Mine");
  action->SetCaption("Save");
  action->SetEnabled(false);
  action->SetHint("Saves");
  EXPECT_EQ(follower->GetCaption(), "Save");
  EXPECT_EQ(rebel->GetCaption(), "Mine");
  EXPECT_FALSE(follower->GetEnabled());
  EXPECT_EQ(follower->GetHint(), "Saves");

  action->SetEnabled(true);
  follower->Click();
  EXPECT_EQ(executed, 1);
  action->SetEnabled(false);
  // The disabled action has disabled its client, so this click must not execute it.
  follower->Click();
  EXPECT_EQ(executed, 1);
  EXPECT_EQ(list->GetActionCount(), 1);
  EXPECT_EQ(action->GetIndex(), 0);
}

TEST_F(ActionsTest, OnUpdateRunsAtIdleAndFreeingTheActionUnlinksItsClients) {
  TForm* form = ShowForm();
  auto* action = new TAction(form);
  bool enable = false;
  action->FOnUpdate = [&](TObject*) { action->SetEnabled(enable); };
  auto* client = new TTestGraphic(form);
  client->SetParent(form);
  client->SetAction(action);
  // Runs the update step directly instead of waiting for the application to become idle.
  form->InitiateAction();
  EXPECT_FALSE(client->GetEnabled());
  enable = true;
  form->InitiateAction();
  EXPECT_TRUE(client->GetEnabled());

  // The client outlives the action, so its link must be cleared or it would keep a dangling
  // pointer.
  action->Free();
  EXPECT_EQ(client->GetAction(), nullptr);
  EXPECT_FALSE(client->GetControlStyle().Contains(csActionClient));
}

}  // namespace
}  // namespace vcltest

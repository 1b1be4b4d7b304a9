/*
 * Checks how a collection item takes over the state of an action and follows it afterwards.
 * TLoggingItem records the virtual setters as they run and counts reported changes, so the tests
 * see the order of the copying as well as the resulting values. The fixture holds one such item
 * and an action whose properties all differ from the item's defaults. Other cases cover clearing,
 * freeing and executing the action.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classes/Collection.h"
#include "platform/vcl/controls/Actions.h"
#include "src/foundation/ZuActionedItem.h"

namespace zutest {
namespace {

// Logs which virtual setter ran, in order, and how often the item reported a change.
class TLoggingItem : public zu::TZuActionedCollectionItem {
  ZU_CLASS(TLoggingItem, zu::TZuActionedCollectionItem)

  explicit TLoggingItem(vcl::TCollection* collection) : zu::TZuActionedCollectionItem(collection) {}

  // Counts the report and does not pass it on to the base class.
  void ItemChanged() override { ++Changes; }
  void SetCaption(const vcl::TCaption& value) override {
    Log("Caption", [&] { inherited::SetCaption(value); });
  }
  void SetImageIndex(vcl::TImageIndex value) override {
    Log("ImageIndex", [&] { inherited::SetImageIndex(value); });
  }
  void SetVisible(bool value) override {
    Log("Visible", [&] { inherited::SetVisible(value); });
  }
  void SetEnabled(bool value) override {
    Log("Enabled", [&] { inherited::SetEnabled(value); });
  }
  void SetChecked(bool value) override {
    Log("Checked", [&] { inherited::SetChecked(value); });
  }

  std::vector<std::string> Calls;
  int Changes = 0;

 private:
  template <class F>
  void Log(const char* name, F&& set) {
    // Logged before the inherited setter runs, so the list shows the order in which the setters
    // were entered.
    Calls.push_back(name);
    set();
  }
};

class ActionedItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Items = new vcl::TCollection(TLoggingItem::StaticClass());
    // The collection creates items of the class it was given, which is what makes this cast valid.
    Item = static_cast<TLoggingItem*>(Items->Add());
    Action = new vcl::TAction(nullptr);
    // Each value is the opposite of the item's default or differs from it, so a property that was
    // not copied shows up in ExpectValues.
    Action->SetCaption("Open");
    Action->SetVisible(false);
    Action->SetImageIndex(3);
    Action->SetEnabled(false);
    Action->SetChecked(true);
  }
  void TearDown() override {
    // The item goes first, while the action it may be linked to still exists. Action may already
    // be null here when a test has freed it.
    vcl::FreeAndNil(Items);
    vcl::FreeAndNil(Action);
  }

  void ExpectValues(const char* caption, bool visible, int image, bool enabled, bool checked) {
    EXPECT_EQ(Item->GetCaption(), caption);
    EXPECT_EQ(Item->GetVisible(), visible);
    EXPECT_EQ(Item->GetImageIndex(), image);
    EXPECT_EQ(Item->GetEnabled(), enabled);
    EXPECT_EQ(Item->GetChecked(), checked);
  }

  vcl::TCollection* Items = nullptr;
  TLoggingItem* Item = nullptr;
  vcl::TAction* Action = nullptr;
};

TEST_F(ActionedItemTest, StartsWithItsDefaults) { ExpectValues("", true, -1, true, false); }

TEST_F(ActionedItemTest, AssigningAnActionCopiesItsStateInOrderThroughTheSetters) {
  Item->SetAction(Action);
  EXPECT_EQ(Item->GetAction(), Action);
  EXPECT_EQ(Item->Calls,
            (std::vector<std::string>{"Caption", "Visible", "ImageIndex", "Enabled", "Checked"}));
  // One report for each of the five setters.
  EXPECT_EQ(Item->Changes, 5);
  ExpectValues("Open", false, 3, false, true);
}

TEST_F(ActionedItemTest, FollowsEveryLinkedPropertyOfItsAction) {
  Item->SetAction(Action);
  // Drops the five entries from the assignment, so that just the action's own changes are
  // compared.
  Item->Calls.clear();
  Action->SetCaption("Save");
  Action->SetVisible(true);
  Action->SetImageIndex(7);
  Action->SetEnabled(true);
  Action->SetChecked(false);
  EXPECT_EQ(Item->Calls,
            (std::vector<std::string>{"Caption", "Visible", "ImageIndex", "Enabled", "Checked"}));
  ExpectValues("Save", true, 7, true, false);

  // Cuts the link for one property; the item keeps the last caption it received.
  Item->GetActionLink()->SetCaptionLinked(false);
  Action->SetCaption("Print");
  EXPECT_EQ(Item->GetCaption(), "Save") << "no longer linked for the caption";
}

TEST_F(ActionedItemTest, ClearingTheActionOrANonCustomActionCopiesNothing) {
  Item->SetAction(Action);
  Item->Calls.clear();
  Item->SetAction(nullptr);
  EXPECT_EQ(Item->GetAction(), nullptr);
  EXPECT_TRUE(Item->Calls.empty());
  // The item keeps the values copied earlier and does not return to its defaults.
  ExpectValues("Open", false, 3, false, true);

  // A basic action has no caption, image or similar state to copy.
  vcl::TBasicAction basic(nullptr);
  Item->SetAction(&basic);
  EXPECT_TRUE(Item->Calls.empty());
  // Lets go of the local action before it goes out of scope.
  Item->SetAction(nullptr);
}

TEST_F(ActionedItemTest, AFreedActionLeavesTheItem) {
  Item->SetAction(Action);
  vcl::FreeAndNil(Action);
  EXPECT_EQ(Item->GetAction(), nullptr);
  EXPECT_FALSE(Item->Execute(nullptr));
}

TEST_F(ActionedItemTest, ItemEnabledNeedsAnExecuteHandlerOnceAnActionIsSet) {
  struct Case {
    bool WithAction;
    bool WithHandler;
    bool ItemEnabled;
    bool Expected;
  } cases[] = {
      {false, false, true, true}, {false, false, false, false}, {true, false, true, false},
      {true, true, true, true},   {true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.WithAction << c.WithHandler << c.ItemEnabled);
    Action->SetOnExecute(c.WithHandler ? vcl::TNotifyEvent([](vcl::TObject*) {}) : nullptr);
    Item->SetAction(c.WithAction ? Action : nullptr);
    // Has to follow SetAction, which copies the action's Enabled, false since SetUp, over the
    // item's.
    Item->SetEnabled(c.ItemEnabled);
    EXPECT_EQ(Item->ItemEnabled(), c.Expected);
  }
}

TEST_F(ActionedItemTest, ExecuteRunsTheActionForTheTarget) {
  vcl::TComponent target(nullptr);
  EXPECT_FALSE(Item->Execute(&target)) << "no action";
  vcl::TComponent* seen = nullptr;
  // SetUp left the action disabled.
  Action->SetEnabled(true);
  Action->SetOnExecute([&](vcl::TObject* sender) {
    // The target reaches the handler as the action component, so it is read while the action runs.
    seen = static_cast<vcl::TBasicAction*>(sender)->GetActionComponent();
  });
  Item->SetAction(Action);
  EXPECT_TRUE(Item->Execute(&target));
  EXPECT_EQ(seen, &target);
}

}  // namespace
}  // namespace zutest

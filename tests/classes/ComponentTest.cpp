/*
 * Checks ownership, free notifications, naming and state flags of components. TWatcher asks a
 * target to report its end, logs each notification it gets and clears its pointer on removal; the
 * tests free owner, target or watcher in different orders and look at the log and at the
 * csFreeNotification flags. Components built with an owner are left for that owner to free, unless
 * a test frees one early on purpose.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/classes/Component.h"

namespace vcl {
namespace {

// Records every notification it receives and drops its reference when the target goes.
class TWatcher : public TComponent {
 public:
  ZU_CLASS(TWatcher, TComponent)
  using TComponent::TComponent;

  TComponent* FTarget = nullptr;
  // The pointers may outlive their components, so tests compare them as addresses and do not
  // follow them.
  std::vector<std::pair<TComponent*, TOperation>> FHeard;

  void Watch(TComponent* target) {
    FTarget = target;
    target->FreeNotification(this);
  }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    FHeard.emplace_back(AComponent, Operation);
    // Siblings send opRemove as well, so the component has to be compared before the reference is
    // dropped.
    if (Operation == opRemove && AComponent == FTarget) FTarget = nullptr;
  }
};

TEST(Component, OwnerFreesOwnedComponentsAndTellsObservers) {
  auto* owner = new TComponent(nullptr);
  auto* owned = new TComponent(owner);
  TWatcher watcher(nullptr);
  watcher.Watch(owned);
  ASSERT_EQ(owner->GetComponentCount(), 1);
  EXPECT_EQ(owned->GetOwner(), owner);

  owner->Free();
  EXPECT_EQ(watcher.FTarget, nullptr);
  // The watcher has no owner and so is no sibling of the component; its one message comes from the
  // free notification.
  ASSERT_EQ(watcher.FHeard.size(), 1u);
  EXPECT_EQ(watcher.FHeard[0].second, opRemove);
}

TEST(Component, RemovingFreeNotificationCleansBothSides) {
  TWatcher watcher(nullptr);
  {
    // The inner block destroys the target while the watcher is still alive to hear of it.
    TComponent target(nullptr);
    watcher.Watch(&target);
    EXPECT_TRUE(target.GetComponentState().Contains(csFreeNotification));
    target.RemoveFreeNotification(&watcher);
    EXPECT_FALSE(target.GetComponentState().Contains(csFreeNotification));
    // The link is kept on both sides, so removing it at the target must clear the watcher's flag
    // too.
    EXPECT_FALSE(watcher.GetComponentState().Contains(csFreeNotification));
  }
  // The target went away without a word to the watcher, which no longer asked for one.
  EXPECT_TRUE(watcher.FHeard.empty());
  // The old address is only compared with null here, not followed.
  EXPECT_NE(watcher.FTarget, nullptr);
}

TEST(Component, ObserverFreedFirstLeavesNoDanglingLink) {
  TComponent target(nullptr);
  auto* watcher = new TWatcher(nullptr);
  watcher->Watch(&target);
  watcher->Free();
  // The watcher's end must take its entry out of the target, or the target would later notify a
  // freed object.
  EXPECT_FALSE(target.GetComponentState().Contains(csFreeNotification));
}

TEST(Component, SiblingsHearOfInsertAndRemove) {
  TComponent owner(nullptr);
  // Sharing the owner is enough to hear of the sibling; no free notification is requested.
  auto* watcher = new TWatcher(&owner);
  auto* sibling = new TComponent(&owner);
  sibling->Free();
  ASSERT_EQ(watcher->FHeard.size(), 2u);
  EXPECT_EQ(watcher->FHeard[0], std::make_pair(sibling, opInsert));
  EXPECT_EQ(watcher->FHeard[1], std::make_pair(sibling, opRemove));
  EXPECT_EQ(owner.GetComponentCount(), 1);
}

TEST(Component, NameMustBeAnIdentifierAndUniqueAmongSiblings) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  a->SetName("Button1");
  // A leading digit, a space, a hyphen and a letter outside ASCII.
  for (const char* bad : {"1Button", "Button 1", "Bu-tton", "Bütton"}) {
    EXPECT_THROW(b->SetName(bad), EComponentError) << bad;
  }
  try {
    b->SetName("BUTTON1");
    FAIL() << "duplicate accepted";
  } catch (const EComponentError& e) {
    EXPECT_EQ(e.Message(), "A component named BUTTON1 already exists");
  }
  b->SetName("_Button2");
  a->SetName("BUTTON1");  // a case change of its own name is no clash
  // Lookup ignores case, in line with the clash check above.
  EXPECT_EQ(owner.FindComponent("button1"), a);
  EXPECT_EQ(owner.FindComponent("_button2"), b);
  // An empty name is allowed, but searching for one finds nothing, although b now has it.
  b->SetName("");
  EXPECT_EQ(owner.FindComponent(""), nullptr);
}

TEST(Component, DesigningPassesToOwnedComponents) {
  TComponent root(nullptr);
  // Set before the child exists, so the child has to pick the state up when it joins its owner.
  root.SetDesigning(true);
  auto* child = new TComponent(&root);
  EXPECT_TRUE(child->IsDesigning());
}

// Sees its own state from a virtual call made while it is being freed.
class TStateProbe : public TComponent {
 public:
  ZU_CLASS(TStateProbe, TComponent)
  using TComponent::TComponent;
  // Must be set before the probe is freed, because BeforeDestruction writes through it
  // unconditionally.
  bool* FSawDestroying = nullptr;
  void BeforeDestruction() override {
    TComponent::BeforeDestruction();
    *FSawDestroying = IsDestroying();
  }
};

TEST(Component, FreeSetsDestroyingBeforeTheDestructor) {
  bool sawDestroying = false;
  auto* probe = new TStateProbe(nullptr);
  probe->FSawDestroying = &sawDestroying;
  probe->Free();
  EXPECT_TRUE(sawDestroying);
}

TEST(Component, ComponentsOutOfRangeRaiseListError) {
  TComponent owner(nullptr);
  try {
    owner.GetComponent(0);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (0)");
  }
}

}  // namespace
}  // namespace vcl

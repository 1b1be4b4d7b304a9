/*
 * Checks that a listener reports the removal of the component it watches and falls silent once
 * that component is replaced or cleared. The fixture's handler logs each notice and, with
 * ClearOnRemove, resets the listener's component from inside the callback.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/foundation/ZuNotificationListener.h"

namespace zutest {
namespace {

struct Notice {
  vcl::TComponent* Component;
  vcl::TOperation Operation;
};

class NotificationListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Listener = new zu::TZuNotificationListener(nullptr);
    Listener->FOnNotify = [this](vcl::TObject*, vcl::TComponent* c, vcl::TOperation op) {
      Notices.push_back({c, op});
      if (ClearOnRemove && op == vcl::opRemove && c == Listener->GetComponent())
        Listener->SetComponent(nullptr);
    };
  }
  void TearDown() override { vcl::FreeAndNil(Listener); }

  zu::TZuNotificationListener* Listener = nullptr;
  std::vector<Notice> Notices;
  bool ClearOnRemove = false;
};

TEST_F(NotificationListenerTest, ForwardsTheRemovalOfItsComponent) {
  // Both runs must end alike: one notice and a null component, whether the handler clears it or
  // the listener does.
  for (bool clearOnRemove : {true, false}) {
    SCOPED_TRACE(clearOnRemove ? "the owner clears Component" : "nobody clears Component");
    ClearOnRemove = clearOnRemove;
    Notices.clear();
    auto* watched = new vcl::TComponent(nullptr);
    Listener->SetComponent(watched);
    watched->Free();
    ASSERT_EQ(Notices.size(), 1u);
    // The component is already freed, so only the pointer value is compared.
    EXPECT_EQ(Notices[0].Component, watched);
    EXPECT_EQ(Notices[0].Operation, vcl::opRemove);
    EXPECT_EQ(Listener->GetComponent(), nullptr);
  }
}

TEST_F(NotificationListenerTest, StopsListeningToTheComponentItReplaces) {
  auto* first = new vcl::TComponent(nullptr);
  auto* second = new vcl::TComponent(nullptr);
  Listener->SetComponent(first);
  Listener->SetComponent(second);
  first->Free();
  EXPECT_TRUE(Notices.empty());
  EXPECT_EQ(Listener->GetComponent(), second);

  // Detaching comes before the free; in the other order the removal would be reported. Neither
  // component has an owner, so the test frees both.
  Listener->SetComponent(nullptr);
  second->Free();
  EXPECT_TRUE(Notices.empty());
}

}  // namespace
}  // namespace zutest

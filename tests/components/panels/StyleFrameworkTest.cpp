// The style protocol: registration, notification of a snapshot of the clients, failures of one
// client, lookups of unknown ids, and what a going style tells its clients.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/rtl/Exception.h"
#include "src/panels/ZuPanelStyles.h"

namespace zutest {
namespace {

// A client that records what it hears and can act while it is told.
struct RecordingClient : zu::IStyleableControl {
  // Clears the out pointer before refusing, so a caller that ignores the result finds null there
  // and not a stale value.
  vcl::HResult QueryInterface(const vcl::TGUID&, void** obj) override {
    *obj = nullptr;
    return vcl::E_NOINTERFACE;
  }
  // Minus one stands for "not counted": clients are locals of a test, and their scope alone ends
  // them, whatever the style does with its references.
  vcl::Integer _AddRef() override { return -1; }
  vcl::Integer _Release() override { return -1; }
  // The id is stored before OnHear runs, so a handler that throws or unregisters the client still
  // leaves its trace in Heard.
  void StyledElementChanged(vcl::Integer id) override {
    Heard.push_back(id);
    if (OnHear) OnHear(id);
  }
  std::vector<vcl::Integer> Heard;
  std::function<void(vcl::Integer)> OnHear;
};

// Each test gets its own style, made with no owner and freed in TearDown. The clients are locals
// of the test body and are gone by then, and a style being freed still tells its registered
// clients. A test must therefore unregister its clients before it ends.
class StyleFrameworkTest : public ::testing::Test {
 protected:
  void TearDown() override { vcl::FreeAndNil(Style); }
  zu::TZuGroupBaseStyle* Style = new zu::TZuGroupBaseStyle(nullptr);
};

// The height is written twice with different values, 30 and then 31, so both writes are real
// changes and the registered client is the only thing that differs. The client hears seHeader, the
// id of the whole part, and not the id of the height.
TEST_F(StyleFrameworkTest, WithoutClientsAChangeRaisesNoOnChange) {
  int changes = 0;
  Style->SetOnChange([&](vcl::TObject*) { ++changes; });
  Style->GetHeader()->SetHeight(30);
  EXPECT_EQ(changes, 0);
  RecordingClient client;
  Style->RegisterClient(&client);
  Style->GetHeader()->SetHeight(31);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(client.Heard, std::vector<vcl::Integer>{zu::seHeader});
  Style->UnRegisterClient(&client);
}

// Both clients and the OnChange handler append to one vector, so its content shows the order
// across all three: clients in order of registration, then the event.
TEST_F(StyleFrameworkTest, OnChangeFollowsTheLastClient) {
  std::vector<char> order;
  RecordingClient a, b;
  a.OnHear = [&](vcl::Integer) { order.push_back('a'); };
  b.OnHear = [&](vcl::Integer) { order.push_back('b'); };
  Style->RegisterClient(&a);
  Style->RegisterClient(&b);
  Style->SetOnChange([&](vcl::TObject* sender) {
    EXPECT_EQ(sender, Style);
    order.push_back('!');
  });
  Style->Changed(zu::seAll);
  EXPECT_EQ(order, (std::vector<char>{'a', 'b', '!'}));
  Style->UnRegisterClient(&a);
  Style->UnRegisterClient(&b);
}

// A second registration adds no second entry, so one UnRegisterClient is enough to leave. The
// extra call finds nothing to remove and must do no harm.
TEST_F(StyleFrameworkTest, RegisteringTwiceAndUnregisteringOnceLeavesTheClientOut) {
  RecordingClient client;
  Style->RegisterClient(&client);
  Style->RegisterClient(&client);
  EXPECT_EQ(Style->GetClientCount(), 1);
  Style->UnRegisterClient(&client);
  Style->UnRegisterClient(&client);
  EXPECT_FALSE(Style->IsClient(&client));
  Style->Changed(zu::seBody);
  EXPECT_TRUE(client.Heard.empty());
}

// The first client changes the list while the style is walking it. The second was there at the
// start but has left before its turn, so it is skipped; the late one is registered by then but was
// not there at the start, so it hears nothing. The third shows that the walk goes on undisturbed.
TEST_F(StyleFrameworkTest, NotificationReachesTheStartingClientsOnceAndSkipsThoseThatLeft) {
  RecordingClient first, second, third, late;
  first.OnHear = [&](vcl::Integer) {
    Style->UnRegisterClient(&first);
    Style->UnRegisterClient(&second);
    Style->RegisterClient(&late);
  };
  // The order matters: the first client has to be told before the second, or it would be too late
  // to remove it.
  for (RecordingClient* c : {&first, &second, &third}) Style->RegisterClient(c);
  Style->Changed(zu::seItems);
  EXPECT_EQ(first.Heard.size(), 1u);
  EXPECT_TRUE(second.Heard.empty());
  EXPECT_EQ(third.Heard, std::vector<vcl::Integer>{zu::seItems});
  EXPECT_TRUE(late.Heard.empty());
  // The first two already left inside the callback, so just these two are still registered.
  Style->UnRegisterClient(&third);
  Style->UnRegisterClient(&late);
}

// Changed swallows a vcl::Exception and goes on to the next client, but lets other exception types
// through to the caller.
TEST_F(StyleFrameworkTest, AFrameworkErrorOfOneClientIsDroppedAndOthersFailLoudly) {
  RecordingClient failing, next;
  failing.OnHear = [](vcl::Integer) { throw vcl::Exception("client failed"); };
  Style->RegisterClient(&failing);
  Style->RegisterClient(&next);
  EXPECT_NO_THROW(Style->Changed(zu::seGroup));
  EXPECT_EQ(next.Heard, std::vector<vcl::Integer>{zu::seGroup});
  // The style holds a pointer to the client, so a new handler takes effect at the next Changed
  // without registering again.
  failing.OnHear = [](vcl::Integer) { throw std::runtime_error("not the framework's"); };
  EXPECT_THROW(Style->Changed(zu::seGroup), std::runtime_error);
  Style->UnRegisterClient(&failing);
  Style->UnRegisterClient(&next);
}

// The two classes answer an unknown id differently. The bare component style gives -1 for an
// ordinary value, while the group style gives 0; both give a null object and "not enabled".
TEST_F(StyleFrameworkTest, UnknownIdsAnswerTheClassDefault) {
  zu::TZuComponentStyle bare(nullptr);
  // 0x101 and 0x504 are real elements of the group style, but the bare class has no elements, so
  // here they are as unknown as 9999.
  for (vcl::Integer id : {0, 0x101, 0x205, 0x504, 9999}) {
    EXPECT_EQ(bare.GetOrdinaryStyleElement(id), -1) << id;
    EXPECT_EQ(bare.GetObjectStyleElement(id), nullptr) << id;
    EXPECT_FALSE(bare.StyledElementEnabled(id)) << id;
    EXPECT_EQ(bare.GetStringStyleElement(id), "") << id;
  }
  EXPECT_EQ(Style->GetOrdinaryStyleElement(0x205), 0);
  EXPECT_FALSE(Style->StyledElementEnabled(0x205));
  EXPECT_EQ(Style->GetObjectStyleElement(0x205), nullptr);
  EXPECT_EQ(Style->GetOrdinaryStyleElement(0x600), 0);
}

// Ordinary values of different kinds come back as integers: a switched-off flag as 0, a set one as
// 1, a colour as its number. Three values are changed first, so the lookup is seen to read the
// live settings, while 25 and 20 are untouched defaults.
TEST_F(StyleFrameworkTest, LookupsAnswerEveryElementOfTheTable) {
  Style->GetHeader()->SetShowButton(false);
  Style->GetAnimation()->SetSteps(7);
  Style->GetGroup()->GetGradient()->SetBottomColor(vcl::clRed);
  EXPECT_EQ(Style->GetOrdinaryStyleElement(zu::seHeaderHeight), 25);
  EXPECT_EQ(Style->GetOrdinaryStyleElement(zu::seHeaderShowButton), 0);
  EXPECT_EQ(Style->GetOrdinaryStyleElement(zu::seItemsAutoAlign), 1);
  EXPECT_EQ(Style->GetOrdinaryStyleElement(zu::seItemsColor), vcl::Integer(vcl::clNavy));
  EXPECT_EQ(Style->GetOrdinaryStyleElement(zu::seBodyColor), vcl::Integer(vcl::clBtnFace));
  EXPECT_EQ(Style->GetOrdinaryStyleElement(zu::seGroupBottomColor), vcl::Integer(vcl::clRed));
  EXPECT_EQ(Style->GetOrdinaryStyleElement(zu::seAnimationSteps), 7);
  EXPECT_EQ(Style->GetOrdinaryStyleElement(zu::seAnimationSpeed), 20);
  // Object lookups hand out the very object the style holds, not a copy, which is why pointers are
  // compared.
  EXPECT_EQ(Style->GetObjectStyleElement(zu::seHeaderFont), Style->GetHeader()->GetFont());
  EXPECT_EQ(Style->GetObjectStyleElement(zu::seBodyImage), Style->GetBody()->GetBodyImage());
  EXPECT_EQ(Style->GetObjectStyleElement(zu::seGroupImage), Style->GetGroup()->GetGroupImage());
  EXPECT_EQ(Style->GetObjectStyleElement(zu::seAnimation), Style->GetAnimation());
  // The sweep also checks the neighbours of each range: 0x107 is enabled and 0x108 is not, and
  // 0x205 is a hole inside the second range. An element added to the table needs its id added here
  // too.
  for (vcl::Integer id = 0x100; id <= 0x600; ++id) {
    const bool listed = (id >= 0x101 && id <= 0x107) ||
                        (id >= 0x201 && id <= 0x20D && id != 0x205) ||
                        (id >= 0x301 && id <= 0x306) || (id >= 0x401 && id <= 0x404) ||
                        (id >= 0x501 && id <= 0x504);
    EXPECT_EQ(Style->StyledElementEnabled(id), listed) << id;
  }
}

TEST_F(StyleFrameworkTest, AGoingStyleTellsEveryClientOnceAndRefusesNewOnes) {
  zu::TZuGroupBaseStyle* going = new zu::TZuGroupBaseStyle(nullptr);
  RecordingClient a, b, refused;
  // This runs inside Free, while the style object still exists. It is disabled by then, drops the
  // new registration silently, and still accepts that a client leaves.
  a.OnHear = [&](vcl::Integer id) {
    EXPECT_FALSE(going->StyleEnabled());
    going->RegisterClient(&refused);
    if (id == zu::seStyleDestroying) going->UnRegisterClient(&a);
  };
  going->RegisterClient(&a);
  going->RegisterClient(&b);
  // No unregistering follows, since the style is gone after this call. The recorders are locals
  // and outlive it, so what they heard can still be read.
  going->Free();
  EXPECT_EQ(a.Heard, std::vector<vcl::Integer>{zu::seStyleDestroying});
  EXPECT_EQ(b.Heard, std::vector<vcl::Integer>{zu::seStyleDestroying});
  EXPECT_TRUE(refused.Heard.empty());
}

TEST_F(StyleFrameworkTest, InterfacesAreAnsweredWithoutCounting) {
  EXPECT_EQ(vcl::GUIDToString(zu::IStyleableControl::IID),
            "{78A73463-1A2E-4380-9A22-961AFDE42232}");
  EXPECT_EQ(vcl::GUIDToString(zu::IStyleSettingsControl::IID),
            "{C7099375-EC3F-47C0-873B-1BACA847FFA3}");
  // Supports gets the interface pointer and must return the same one. As the style does not count
  // references, the result needs no release.
  auto* settings =
      vcl::Supports<zu::IStyleSettingsControl>(static_cast<zu::IStyleSettingsControl*>(Style));
  ASSERT_EQ(settings, static_cast<zu::IStyleSettingsControl*>(Style));
  // Through the interface the style answers with its own overrides.
  EXPECT_EQ(settings->GetOrdinaryStyleElement(zu::seHeaderHeight), 25);
  EXPECT_EQ(settings->_AddRef(), -1);
}

}  // namespace
}  // namespace zutest

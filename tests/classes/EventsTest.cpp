/*
 * Checks the event type that links a sender to a handler, either a member function bound to an
 * object or a lambda. TListener offers handlers with traces the tests can read: the last sender, a
 * click count and a text it fills in. The tests cover calling, comparing, clearing and the handler
 * name that an event can carry.
 */
#include <gtest/gtest.h>

#include "platform/classes/Component.h"
#include "platform/classes/Events.h"

namespace vcl {
namespace {

using TValueEvent = TEvent<Integer, String&>;

class TListener : public TComponent {
  ZU_CLASS(TListener, TComponent)
  using TComponent::TComponent;

  TObject* FLastSender = nullptr;
  Integer FClicks = 0;
  void Click(TObject* Sender) {
    FLastSender = Sender;
    ++FClicks;
  }
  void OtherClick(TObject* Sender) { (void)Sender; }
  void Value(TObject* Sender, Integer Number, String& Text) {
    (void)Sender;
    // Text is a reference, so the answer reaches the variable of whoever fires the event.
    Text = "got " + std::to_string(Number);
  }
};

TEST(Event, EmptyEventIsUnassignedAndCallingItDoesNothing) {
  TNotifyEvent event;
  EXPECT_FALSE(event);
  // Senders can fire an event without testing first whether it is assigned.
  event(nullptr);
}

TEST(Event, BoundMemberFunctionReceivesSenderAndArguments) {
  TListener listener(nullptr);
  TComponent sender(nullptr);
  TNotifyEvent click;
  click.Bind(&listener, &TListener::Click);
  ASSERT_TRUE(click);
  click(&sender);
  EXPECT_EQ(listener.FLastSender, &sender);
  EXPECT_EQ(listener.FClicks, 1);

  TValueEvent value;
  value.Bind(&listener, &TListener::Value);
  String text;
  value(&sender, 7, text);
  EXPECT_EQ(text, "got 7");
}

TEST(Event, LambdaHandler) {
  Integer calls = 0;
  TNotifyEvent event = [&](TObject*) { ++calls; };
  event(nullptr);
  EXPECT_EQ(calls, 1);
  // Assigning null makes the event unassigned again.
  event = nullptr;
  EXPECT_FALSE(event);
}

TEST(Event, EqualityComparesTheBoundTarget) {
  TListener a(nullptr);
  TListener b(nullptr);
  TNotifyEvent aClick, aClickAgain, aOther, bClick, lambda, empty, empty2;
  aClick.Bind(&a, &TListener::Click);
  aClickAgain.Bind(&a, &TListener::Click);
  aOther.Bind(&a, &TListener::OtherClick);
  bClick.Bind(&b, &TListener::Click);
  lambda = [](TObject*) {};

  EXPECT_TRUE(aClick == aClickAgain);
  EXPECT_FALSE(aClick == aOther);
  EXPECT_FALSE(aClick == bClick);
  EXPECT_FALSE(aClick == lambda);
  TNotifyEvent lambdaCopy = lambda;
  // A lambda has no object and method to compare, so even its own copy counts as different, while
  // two empty events are equal.
  EXPECT_FALSE(lambda == lambdaCopy);
  EXPECT_TRUE(empty == empty2);
  EXPECT_TRUE(aClick.IsBoundTo(&a, &TListener::Click));
  EXPECT_FALSE(aClick.IsBoundTo(&b, &TListener::Click));
}

TEST(Event, RebindingForgetsTheHandlerName) {
  TListener listener(nullptr);
  TNotifyEvent event;
  event.Bind(&listener, &TListener::Click);
  event.SetHandlerName("ListenerClick");
  TNotifyEvent copy = event;
  EXPECT_EQ(copy.HandlerName(), "ListenerClick");
  event.Bind(&listener, &TListener::OtherClick);
  // The name belonged to the old handler, so binding a new one clears it; a lambda assigned to the
  // copy does the same below.
  EXPECT_EQ(event.HandlerName(), "");
  copy = [](TObject*) {};
  EXPECT_EQ(copy.HandlerName(), "");
}

}  // namespace
}  // namespace vcl

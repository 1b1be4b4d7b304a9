#pragma once
// TZuNotificationListener: a component that watches another one and forwards every free
// notification it receives to OnNotify, so that an object that is not a component (an option
// object) can learn that a component it refers to goes away.

#include "platform/classes/Component.h"
#include "src/foundation/ZuCommonTypes.h"

namespace zu {

class TZuNotificationListener : public vcl::TComponent {
  ZU_CLASS(TZuNotificationListener, vcl::TComponent)
  ZU_PUBLISHED_TABLE

  explicit TZuNotificationListener(vcl::TComponent* AOwner) : vcl::TComponent(AOwner) {}

  vcl::TComponent* GetComponent() const { return FComponent; }
  // Stops listening to the old component and asks the new one (when there is one) for free
  // notification.
  void SetComponent(vcl::TComponent* Value);

  TNotificationEvent FOnNotify;

 protected:
  // OnNotify for every notification. When the listened component is removed, OnNotify sees it
  // still as Component; the listener forgets it afterwards so that no stale reference remains.
  void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

 private:
  vcl::TComponent* FComponent = nullptr;
};

}  // namespace zu

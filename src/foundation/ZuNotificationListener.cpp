/*
 * Keeps a free-notification link to one component at a time and passes what arrives to a callback.
 */
#include "src/foundation/ZuNotificationListener.h"

namespace zu {

ZU_PUBLISHED_BEGIN(TZuNotificationListener)
  ZU_PROPERTY(Component, Component);
  ZU_EVENT(OnNotify);
ZU_PUBLISHED_END

void TZuNotificationListener::SetComponent(vcl::TComponent* Value) {
  if (Value == FComponent) return;
  // The old link is dropped before the new one is made, so a replaced component no longer notifies
  // this listener on its account.
  if (FComponent) FComponent->RemoveFreeNotification(this);
  FComponent = Value;
  if (FComponent) FComponent->FreeNotification(this);
}

void TZuNotificationListener::Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) {
  vcl::TComponent::Notification(AComponent, Operation);
  if (FOnNotify) FOnNotify(this, AComponent, Operation);
  if (Operation == vcl::opRemove && AComponent == FComponent) FComponent = nullptr;
}

}  // namespace zu

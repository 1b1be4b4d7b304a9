#pragma once
// TChangeablePersistent: the base of option objects, which tell their owner of every change.

#include "platform/classes/Persistent.h"
#include "platform/classes/TypInfo.h"

namespace zu {

class TChangeablePersistent : public vcl::TPersistent {
  ZU_CLASS(TChangeablePersistent, vcl::TPersistent)

  const vcl::TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const vcl::TNotifyEvent& Value) { FOnChange = Value; }

  // Raises OnChange with a nil sender; descendants call it from their setters.
  virtual void Changed();

  vcl::TNotifyEvent FOnChange;
};

}  // namespace zu

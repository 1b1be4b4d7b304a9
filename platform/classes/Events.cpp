/*
 * Handles what events share whatever their argument types: the handler name and the comparison by
 * target.
 */
#include "platform/classes/Events.h"

namespace vcl {

struct TEventBase::TNameOnlyBinding : TBinding {
  std::shared_ptr<TBinding> Clone() const override {
    return std::make_shared<TNameOnlyBinding>(*this);
  }
};

const String& TEventBase::HandlerName() const {
  static const String none;
  return FBinding ? FBinding->HandlerName : none;
}

void TEventBase::SetHandlerName(String name) {
  if (!FBinding && name.empty()) return;
  // Copies of an event share one binding, so the rename goes to a clone and the other copies keep
  // their name.
  std::shared_ptr<TBinding> renamed =
      FBinding ? FBinding->Clone() : std::make_shared<TNameOnlyBinding>();
  renamed->HandlerName = std::move(name);
  FBinding = std::move(renamed);
}

bool TEventBase::SameTarget(const TEventBase& other) const {
  if (!Assigned() || !other.Assigned()) return Assigned() == other.Assigned();
  // Lambdas carry no target and equal nothing.
  const TBinding& a = *FBinding;
  const TBinding& b = *other.FBinding;
  // RememberMethod leaves the unused tail of MethodBytes zero, so the whole array can be compared.
  return a.Target != nullptr && a.Target == b.Target && a.MethodType && b.MethodType &&
         *a.MethodType == *b.MethodType &&
         std::memcmp(a.MethodBytes, b.MethodBytes, sizeof(a.MethodBytes)) == 0;
}

}  // namespace vcl

#include "platform/classes/Events.h"

namespace vcl {

bool TEventBase::SameTarget(const TEventBase& other) const {
  if (!FAssigned || !other.FAssigned) return FAssigned == other.FAssigned;
  // Lambdas carry no target and equal nothing.
  return FTarget != nullptr && FTarget == other.FTarget && FMethodType && other.FMethodType &&
         *FMethodType == *other.FMethodType &&
         std::memcmp(FMethodBytes, other.FMethodBytes, sizeof(FMethodBytes)) == 0;
}

}  // namespace vcl

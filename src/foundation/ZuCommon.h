#pragma once
// What the controls of the library have in common: the control bases with update locking, the
// change notification of option objects, action-linked collection items, the notification
// listener, the ordered control and item lists with their interfaces, and the shared types.

#include "src/foundation/ZuActionedItem.h"
#include "src/foundation/ZuChangeable.h"
#include "src/foundation/ZuCommonTypes.h"
#include "src/foundation/ZuControlBases.h"
#include "src/foundation/ZuItemContainer.h"
#include "src/foundation/ZuItemInterfaces.h"
#include "src/foundation/ZuNotificationListener.h"
#include "src/foundation/ZuOrderedControlList.h"

namespace zu {

// Registers the module's component classes for form files; the library's start-up calls it once.
void RegisterZuCommonClasses();

}  // namespace zu

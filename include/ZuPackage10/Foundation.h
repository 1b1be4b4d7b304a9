#pragma once
// The foundation of the component families: control bases with update locking and change
// notification, action-linked collection items, colour arithmetic, processor features and the
// supersampling resamplers, and the scrolling window base.

#include "ZuPackage10/Runtime.h"
#include "src/foundation/ZuActionedItem.h"
#include "src/foundation/ZuChangeable.h"
#include "src/foundation/ZuColorUtils.h"
#include "src/foundation/ZuCommon.h"
#include "src/foundation/ZuScrollWindow.h"
#include "src/foundation/ZuUtils.h"

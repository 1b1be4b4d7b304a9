/*
 * Registers the shared control classes and the notification listener with the platform in a single
 * call.
 */
#include "src/foundation/ZuCommon.h"

namespace zu {

void RegisterZuCommonClasses() {
  vcl::RegisterClasses({TZuCustomControl::StaticClass(), TZuWinControl::StaticClass(),
                        TZuGraphicControl::StaticClass(), TZuLabelControl::StaticClass(),
                        TZuButtonControl::StaticClass(), TZuNotificationListener::StaticClass()});
}

}  // namespace zu

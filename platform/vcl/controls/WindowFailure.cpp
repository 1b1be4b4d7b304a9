/*
 * Turns the last system error into an EOutOfResources, so call it before another system call can
 * replace that error.
 */
#include "platform/vcl/controls/WindowFailure.h"

#include "platform/gdi/LastError.h"
#include "platform/gdi/SurfaceMemory.h"
#include "platform/rtl/Exception.h"

namespace vcl {

void RaiseWindowSystemFailure(const char* message) {
  if (win::GetLastError() == win::ERROR_NOT_ENOUGH_MEMORY) {
    throw EOutOfResources(win::gdi::LastSurfaceRefusal());
  }
  throw EOutOfResources(message);
}

}  // namespace vcl

/*
 * Keeps one error code for each thread, so a failure on one thread leaves another's code alone.
 */
#include "platform/gdi/LastError.h"

namespace win {
namespace {

thread_local DWORD gLastError = ERROR_SUCCESS;

}  // namespace

DWORD GetLastError() { return gLastError; }
void SetLastError(DWORD code) { gLastError = code; }

}  // namespace win

#pragma once
// The kernel's per-thread last-error code, for the calls that fail by answering null or FALSE and
// say why here. Only the codes the system's calls set are named.

#include "platform/gdi/WinTypes.h"

namespace win {

inline constexpr DWORD ERROR_SUCCESS = 0;
// Set with the picture memory budget's refusal (gdi::LastSurfaceRefusal) as the reason.
inline constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;

DWORD GetLastError();
void SetLastError(DWORD code);

}  // namespace win

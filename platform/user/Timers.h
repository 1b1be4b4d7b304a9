#pragma once
// GetTickCount, Sleep and timers, all on the clock of the installed backend (Clock.h).
//
// A timer is due every `elapse` milliseconds (at least USER_TIMER_MINIMUM); the queue makes up one
// WM_TIMER for a due timer when it has nothing else to answer, so periods that pass while the
// program is busy merge into one message.

#include <cstddef>

#include "platform/user/UserTypes.h"

namespace win {

constexpr UINT USER_TIMER_MINIMUM = 0x0000000A;
constexpr UINT USER_TIMER_MAXIMUM = 0x7FFFFFFF;

DWORD GetTickCount();
void Sleep(DWORD milliseconds);

// With a window, the id names the timer (setting it again restarts it) and the answer is the id
// (1 for id 0). Without one, the system chooses the id. 0 means failure.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// The most timers the process may have at once (the system's default is 10000); SetTimer fails
// beyond it.
void SetTimerLimit(std::size_t limit);
std::size_t ActiveTimerCount();

}  // namespace win

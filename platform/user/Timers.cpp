/*
 * Keeps all timers in one table and turns those that are due into WM_TIMER messages when asked;
 * nothing here fires by itself. SetTimer and KillTimer edit the table, NextTimerDue gives the
 * earliest due time, and TakeDueTimer picks a timer and moves it on to its next period.
 */
#include "platform/user/Timers.h"

#include <algorithm>
#include <vector>

#include "platform/user/Backend.h"
#include "platform/user/UserInternal.h"
#include "platform/user/WindowMessages.h"

namespace win::user {
namespace {

struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  UINT elapse = 0;
  TIMERPROC proc = nullptr;
  std::uint64_t due = 0;
};

struct TimerTable {
  std::vector<Timer> timers;
  std::size_t limit = 10000;
  UINT_PTR nextThreadTimerId = 0x7FFF;
};

TimerTable& Timers() {
  static TimerTable table;
  return table;
}

UINT ClampElapse(UINT elapse) {
  return std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
}

std::vector<Timer>::iterator FindTimer(HWND hwnd, UINT_PTR id) {
  auto& timers = Timers().timers;
  return std::find_if(timers.begin(), timers.end(),
                      [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

// Ids start at 0x8000, run up to 0xFFFF and go on from 0x100, skipping those in use.
UINT_PTR NewThreadTimerId() {
  TimerTable& table = Timers();
  do {
    table.nextThreadTimerId =
        table.nextThreadTimerId == 0xFFFF ? 0x100 : table.nextThreadTimerId + 1;
  } while (FindTimer(nullptr, table.nextThreadTimerId) != table.timers.end());
  return table.nextThreadTimerId;
}

}  // namespace

// With remove false the timer is only looked at and stays due, so the next call finds it again.
bool TakeDueTimer(HWND filter, bool remove, MSG* msg) {
  auto& timers = Timers().timers;
  const std::uint64_t now = Now();
  Timer* best = nullptr;
  for (Timer& t : timers) {
    // A filter also passes over thread timers, whose window is null.
    if (t.due > now || (filter && t.hwnd != filter)) continue;
    if (t.hwnd && !FindWindow(t.hwnd)) continue;
    // The longest overdue wins; on a tie, the one earlier in the table.
    if (!best || t.due < best->due) best = &t;
  }
  if (!best) return false;
  *msg = MSG{best->hwnd, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc), 0, {}};
  if (remove) {
    // Missed periods fold into one message and the rhythm is kept: due 100, elapse 50 and now 230
    // give 3 periods, so the next is due at 250.
    const std::uint64_t periods = (now - best->due) / best->elapse + 1;
    best->due += periods * best->elapse;
  }
  return true;
}

std::uint64_t NextTimerDue() {
  // Stays at the maximum when there are no timers.
  std::uint64_t due = UINT64_MAX;
  for (const Timer& t : Timers().timers) due = std::min(due, t.due);
  return due;
}

void KillTimersOf(Window* window) {
  auto& timers = Timers().timers;
  std::erase_if(timers, [&](const Timer& t) { return t.hwnd == window->handle; });
}

bool TimerProcIsLive(UINT_PTR id, TIMERPROC proc) {
  return std::any_of(Timers().timers.begin(), Timers().timers.end(),
                     [&](const Timer& t) { return t.id == id && t.proc == proc; });
}

}  // namespace win::user

namespace win {

// Keeps the low 32 bits, so the count wraps to 0 after about 49.7 days.
DWORD GetTickCount() { return DWORD(user::Now()); }

void Sleep(DWORD milliseconds) { backend::Current().GetClock().Sleep(milliseconds); }

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  if (hwnd && !user::FindWindow(hwnd)) return 0;
  user::TimerTable& table = user::Timers();
  const std::uint64_t due = user::Now() + user::ClampElapse(elapse);
  if (hwnd || id) {
    auto it = user::FindTimer(hwnd, id);
    // Setting an existing timer again restarts its period in place, and works even when the table
    // is full.
    if (it != table.timers.end()) {
      *it = user::Timer{hwnd, id, user::ClampElapse(elapse), proc, due};
      return hwnd ? (id ? id : 1) : id;
    }
  }
  if (table.timers.size() >= table.limit) return 0;
  // A thread timer's id is always the system's choice; an unknown one makes a new timer.
  if (!hwnd) id = user::NewThreadTimerId();
  table.timers.push_back(user::Timer{hwnd, id, user::ClampElapse(elapse), proc, due});
  // Zero means failure, so a window timer with id 0 answers 1.
  return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  user::TimerTable& table = user::Timers();
  auto it = user::FindTimer(hwnd, id);
  if (it == table.timers.end()) return FALSE;
  table.timers.erase(it);
  return TRUE;
}

void SetTimerLimit(std::size_t limit) { user::Timers().limit = limit; }

std::size_t ActiveTimerCount() { return user::Timers().timers.size(); }

}  // namespace win

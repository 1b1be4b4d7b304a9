/*
 * Supplies real time counted from a SteadyClock's construction, and steps a ManualClock from one
 * due timer to the next while the message loop runs.
 */
#include "platform/user/Clock.h"

#include <chrono>
#include <thread>

#include "platform/user/UserInternal.h"

namespace win::backend {
namespace {

std::int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

SteadyClock::SteadyClock() : FStart(SteadyMilliseconds()) {}

std::uint64_t SteadyClock::Now() const { return std::uint64_t(SteadyMilliseconds() - FStart); }

void SteadyClock::Sleep(std::uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void ManualClock::Advance(std::uint32_t milliseconds) {
  const std::uint64_t target = FNow + milliseconds;
  user::RunPendingMessages();
  for (;;) {
    const std::uint64_t due = user::NextTimerDue();
    if (due > target) break;
    // A timer may already be overdue; the clock must not go back to it.
    if (due > FNow) FNow = due;
    const std::uint64_t before = FNow;
    user::RunPendingMessages();
    // A due timer the loop could not take (WM_QUIT is pending) would stop time here for good.
    if (user::NextTimerDue() <= before) break;
  }
  // From 0 with a 20 ms timer, Advance(50) stops at 20 and 40, then ends at 50. A handler that
  // slept past the target keeps its later time.
  if (FNow < target) FNow = target;
  user::RunPendingMessages();
}

}  // namespace win::backend

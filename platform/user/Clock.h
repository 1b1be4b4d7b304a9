#pragma once
// The one clock that GetTickCount, timers and Sleep read. Programs run on the steady clock;
// tests run on a manual clock that moves only when told to.

#include <cstdint>

namespace win::backend {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start.
  virtual std::uint64_t Now() const = 0;
  virtual void Sleep(std::uint32_t milliseconds) = 0;
};

class SteadyClock final : public Clock {
 public:
  SteadyClock();
  std::uint64_t Now() const override;
  void Sleep(std::uint32_t milliseconds) override;

 private:
  std::int64_t FStart = 0;
};

// Sleep moves the time on at once and nothing else happens meanwhile. Advance runs the window
// system through the time: it stops at every instant a timer falls due, in order, and lets the
// message loop answer everything pending (WM_TIMER, posted messages, painting) there, so a
// 20 ms timer fires five times in Advance(100).
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::uint64_t start = 0) : FNow(start) {}
  std::uint64_t Now() const override { return FNow; }
  void Sleep(std::uint32_t milliseconds) override { FNow += milliseconds; }
  void Advance(std::uint32_t milliseconds);

 private:
  std::uint64_t FNow;
};

}  // namespace win::backend

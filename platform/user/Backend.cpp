/*
 * Keeps the pointer to the installed backend and falls back to a built-in one while it is null.
 * Current chooses on each call, so a change by Install shows at the next call, and Now may jump
 * because it then reads another clock.
 */
#include "platform/user/Backend.h"

#include "platform/user/UserInternal.h"

namespace win::backend {
namespace {

// What runs with no backend installed: nothing is shown or heard, time moves only when told.
class BuiltInBackend final : public Backend {
 public:
  Clock& GetClock() override { return FClock; }
  bool HasDisplay() const override { return false; }
  void CreateTopLevel(HWND, const TopLevelPlace&, const TopLevelFrame&) override {}
  void DestroyTopLevel(HWND) override {}
  void MoveTopLevel(HWND, const TopLevelPlace&) override {}
  void FrameTopLevel(HWND, const TopLevelFrame&) override {}
  void ShowTopLevel(HWND, TopLevelShow) override {}
  void Present(HWND, const gdi::Surface&, const RECT&) override {}
  void SetCursorShape(WORD) override {}
  bool PlaySound(const SoundRequest&) override { return false; }
  bool WaitForInput(std::uint32_t timeout) override {
    // No input can arrive here, so an unlimited wait would never end. A limited one moves the
    // manual clock by the whole timeout and returns at once.
    if (timeout == 0xFFFFFFFF) return false;
    FClock.Sleep(timeout);
    return true;
  }

 private:
  ManualClock FClock;
};

BuiltInBackend& BuiltIn() {
  static BuiltInBackend backend;
  return backend;
}

Backend* installed = nullptr;

}  // namespace

void Install(Backend* backend) { installed = backend; }

Backend& Current() { return installed ? *installed : BuiltIn(); }

}  // namespace win::backend

namespace win::user {

std::uint64_t Now() { return backend::Current().GetClock().Now(); }

}  // namespace win::user

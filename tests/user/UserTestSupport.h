#pragma once
// A recording backend on a manual clock, a window class that logs its messages, and a pump.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/LastError.h"
#include "platform/gdi/SurfaceMemory.h"
#include "platform/user/Backend.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/Timers.h"
#include "platform/user/Window.h"

namespace usertest {

using namespace win;

struct Logged {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class RecordingBackend final : public backend::Backend {
 public:
  backend::ManualClock clock{1000};
  std::vector<HWND> created;
  std::vector<HWND> destroyed;
  int presents = 0;
  std::vector<backend::SoundRequest> sounds;
  // What the backend was told of top-level windows, in order: "move", "frame" and "show" with the
  // state's number.
  std::vector<std::string> calls;
  backend::TopLevelPlace lastPlace;
  backend::TopLevelFrame lastFrame;

  backend::Clock& GetClock() override { return clock; }
  bool HasDisplay() const override { return false; }
  void CreateTopLevel(HWND hwnd, const backend::TopLevelPlace& place,
                      const backend::TopLevelFrame& frame) override {
    created.push_back(hwnd);
    lastPlace = place;
    lastFrame = frame;
  }
  void DestroyTopLevel(HWND hwnd) override { destroyed.push_back(hwnd); }
  void MoveTopLevel(HWND, const backend::TopLevelPlace& place) override {
    calls.push_back("move");
    lastPlace = place;
  }
  void FrameTopLevel(HWND, const backend::TopLevelFrame& frame) override {
    calls.push_back("frame");
    lastFrame = frame;
  }
  void ShowTopLevel(HWND, backend::TopLevelShow show) override {
    calls.push_back("show " + std::to_string(int(show)));
  }
  void Present(HWND, const gdi::Surface&, const RECT&) override { ++presents; }
  void SetCursorShape(WORD) override {}
  bool PlaySound(const backend::SoundRequest& request) override {
    sounds.push_back(request);
    return false;
  }
  bool WaitForInput(std::uint32_t timeout) override {
    if (timeout == 0xFFFFFFFF) return false;
    clock.Sleep(timeout);
    return true;
  }
};

// Every test gets a fresh backend, the logging class "Logged" (CS_DBLCLKS, white background)
// and a clean state afterwards.
class UserTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A top-level popup at (left, top) on the screen.
  HWND TopLevel(int left, int top, int width, int height, DWORD style = WS_POPUP | WS_VISIBLE);
  HWND Child(HWND parent, int left, int top, int width, int height,
             DWORD style = WS_CHILD | WS_VISIBLE, int id = 0);
  void Pump();
  // The logged messages of one window (or all), in order, without the noisy ones
  // (WM_NCHITTEST, WM_SETCURSOR, WM_GETTEXT...).
  std::vector<UINT> Messages(HWND hwnd = nullptr) const;
  std::vector<Logged> LoggedFor(HWND hwnd, UINT message) const;
  void ClearLog();

  void MouseMove(int x, int y);
  void MouseDown(int x, int y, backend::MouseButton b = backend::MouseButton::Left);
  void MouseUp(int x, int y, backend::MouseButton b = backend::MouseButton::Left);
  void Key(BYTE vk, bool down) { backend::InjectKey(vk, down); }

  RecordingBackend backend_;
};

// What a logged window answers for a message instead of the default, set per test.
using Override = LRESULT (*)(HWND, UINT, WPARAM, LPARAM, bool* handled);
void SetOverride(Override handler);

std::vector<Logged>& Log();

}  // namespace usertest

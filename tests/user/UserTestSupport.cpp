/*
 * Implements the fixture that the window tests share. SetUp installs the recording backend and
 * registers a class whose procedure logs each message before an override or the default procedure
 * answers it. Tests then inject input, pump the queue and query the log. The log, the override and
 * the brush are globals, so TearDown has to put them back in a fixed order.
 */
#include "UserTestSupport.h"

#include <algorithm>

#include "platform/gdi/Brush.h"
#include "platform/gdi/ObjectApi.h"

namespace usertest {
namespace {

Override currentOverride = nullptr;

// Logging comes first, so a message is recorded even when the override answers it. An override
// that leaves handled false falls through to DefWindowProcA, and its result is dropped.
LRESULT LoggingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Log().push_back(Logged{hwnd, message, wParam, lParam});
  if (currentOverride) {
    bool handled = false;
    const LRESULT result = currentOverride(hwnd, message, wParam, lParam, &handled);
    if (handled) return result;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

bool Noisy(UINT message) {
  switch (message) {
    case WM_NCHITTEST:
    case WM_SETCURSOR:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_NCPAINT:
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_NCCALCSIZE:
    case WM_MOUSEACTIVATE:
    case WM_NCACTIVATE:
    case WM_ACTIVATE:
    case WM_PARENTNOTIFY:
      return true;
    default:
      return false;
  }
}

HBRUSH whiteBrush = nullptr;

}  // namespace

// One log serves all logged windows. Sending messages while iterating over it is unsafe for the
// loop, since LoggingProc appends and may reallocate the vector.
std::vector<Logged>& Log() {
  static std::vector<Logged> log;
  return log;
}

void SetOverride(Override handler) { currentOverride = handler; }

void UserTest::SetUp() {
  backend::Install(&backend_);
  whiteBrush = CreateSolidBrush(RGB(255, 255, 255));
  WNDCLASSA wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = LoggingProc;
  wc.hbrBackground = whiteBrush;
  wc.lpszClassName = "Logged";
  ASSERT_NE(RegisterClassA(&wc), 0);
  Log().clear();
}

void UserTest::TearDown() {
  // Must go before the windows do, or a test's handler would still answer their destruction
  // messages.
  SetOverride(nullptr);
  ReleaseCapture();
  while (HWND top = GetTopWindow(nullptr)) DestroyWindow(top);
  Pump();
  EXPECT_EQ(LiveWindowCount(), 0u);
  // Unregistering fails while the class has windows, so it follows the destroy loop.
  EXPECT_TRUE(UnregisterClassA("Logged", nullptr));
  for (int vk = 0; vk < 256; ++vk)
    if (GetAsyncKeyState(vk) & 0x8000) backend::InjectKey(BYTE(vk), false);
  MSG msg;
  // Discards what the key releases queued, without dispatching it.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
  DeleteObject(whiteBrush);
  // The backend is a member of the fixture, so the pointer must be dropped before the fixture is
  // destroyed.
  backend::Install(nullptr);
  Log().clear();
}

HWND UserTest::TopLevel(int left, int top, int width, int height, DWORD style) {
  return CreateWindowExA(0, "Logged", "top", style, left, top, width, height, nullptr, nullptr,
                         nullptr, nullptr);
}

HWND UserTest::Child(HWND parent, int left, int top, int width, int height, DWORD style, int id) {
  // For a child window the menu argument carries the control id.
  return CreateWindowExA(0, "Logged", "child", style, left, top, width, height, parent,
                         reinterpret_cast<HMENU>(std::intptr_t(id)), nullptr, nullptr);
}

void UserTest::Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) break;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

std::vector<UINT> UserTest::Messages(HWND hwnd) const {
  std::vector<UINT> out;
  for (const Logged& l : Log())
    if ((!hwnd || l.hwnd == hwnd) && !Noisy(l.message)) out.push_back(l.message);
  return out;
}

std::vector<Logged> UserTest::LoggedFor(HWND hwnd, UINT message) const {
  std::vector<Logged> out;
  for (const Logged& l : Log())
    if (l.hwnd == hwnd && l.message == message) out.push_back(l);
  return out;
}

void UserTest::ClearLog() { Log().clear(); }

void UserTest::MouseMove(int x, int y) {
  backend::InjectMouse({backend::MouseAction::Move, POINT{x, y}});
  Pump();
}

void UserTest::MouseDown(int x, int y, backend::MouseButton b) {
  backend::InjectMouse({backend::MouseAction::ButtonDown, POINT{x, y}, b});
  Pump();
}

void UserTest::MouseUp(int x, int y, backend::MouseButton b) {
  backend::InjectMouse({backend::MouseAction::ButtonUp, POINT{x, y}, b});
  Pump();
}

}  // namespace usertest

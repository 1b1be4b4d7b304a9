#pragma once
// A window class for backend tests: it fills its client area with a colour the test chooses,
// draws a 10 x 10 mark where it was last pressed, and logs the input it receives.

#include <vector>

#include "platform/user/WinUser.h"

namespace backendtest {

using namespace win;

struct Received {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

struct PaintedWindowState {
  COLORREF fill = RGB(0, 0, 255);
  COLORREF mark = RGB(255, 0, 0);
  bool marked = false;
  POINT markAt;
  std::vector<Received> received;
  bool captureOnPress = false;
};

PaintedWindowState& Painted();

// Registers the class "PaintedWindow" (CS_DBLCLKS) and forgets the state; Unregister destroys
// every top-level window and unregisters it.
void RegisterPaintedWindow();
void UnregisterPaintedWindow();
HWND CreatePaintedWindow(DWORD style, int left, int top, int width, int height,
                         const char* title = "painted");

// The received messages of one kind, in order.
std::vector<Received> ReceivedOf(UINT message);

inline POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace backendtest

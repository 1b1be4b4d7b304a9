/*
 * Gives backend tests a window whose appearance and input log live in one shared state object. The
 * window procedure logs input before handling it. A press only records the mark and invalidates
 * the window, so the mark shows at the next WM_PAINT. Registering resets the state and therefore
 * comes before a test's own settings.
 */
#include "PaintedWindow.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/ObjectApi.h"

namespace backendtest {
namespace {

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  Fill(dc, client, Painted().fill);
  if (Painted().marked) {
    const POINT at = Painted().markAt;
    Fill(dc, RECT{at.x, at.y, at.x + 10, at.y + 10}, Painted().mark);
  }
  EndPaint(hwnd, &ps);
}

// The key range takes in WM_CHAR as well as key presses and releases. Of the non-client mouse
// messages, only the left press is logged.
bool IsLoggedInput(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_KEYFIRST && message <= WM_KEYLAST) || message == WM_TIMER ||
         message == WM_NCLBUTTONDOWN || message == WM_CLOSE;
}

LRESULT PaintedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsLoggedInput(message)) Painted().received.push_back(Received{message, wParam, lParam});
  switch (message) {
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    // Paint fills the whole client area, so the background is reported as already erased.
    case WM_ERASEBKGND:
      return 1;
    // With CS_DBLCLKS the second press of a double click is WM_LBUTTONDBLCLK, which takes the
    // default branch and leaves the mark alone.
    case WM_LBUTTONDOWN:
      Painted().marked = true;
      Painted().markAt = PointOf(lParam);
      if (Painted().captureOnPress) SetCapture(hwnd);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

PaintedWindowState& Painted() {
  static PaintedWindowState state;
  return state;
}

void RegisterPaintedWindow() {
  Painted() = PaintedWindowState{};
  WNDCLASSA wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = PaintedProc;
  wc.lpszClassName = "PaintedWindow";
  RegisterClassA(&wc);
}

// The class cannot be unregistered while one of its windows exists, so the windows go first. Held
// keys are released before the queue is drained, so that messages this causes do not reach the
// next test.
void UnregisterPaintedWindow() {
  ReleaseCapture();
  while (HWND top = GetTopWindow(nullptr)) DestroyWindow(top);
  for (int vk = 0; vk < 256; ++vk)
    if (GetAsyncKeyState(vk) & 0x8000) backend::InjectKey(BYTE(vk), false);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
  UnregisterClassA("PaintedWindow", nullptr);
}

HWND CreatePaintedWindow(DWORD style, int left, int top, int width, int height, const char* title) {
  return CreateWindowExA(0, "PaintedWindow", title, style, left, top, width, height, nullptr,
                         nullptr, nullptr, nullptr);
}

std::vector<Received> ReceivedOf(UINT message) {
  std::vector<Received> out;
  for (const Received& r : Painted().received)
    if (r.message == message) out.push_back(r);
  return out;
}

}  // namespace backendtest

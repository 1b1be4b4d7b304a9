#pragma once
// The window system's own records behind HWND and class atoms. Internal to platform/user.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/SurfaceMemory.h"
#include "platform/user/UserTypes.h"
#include "platform/user/WindowStyles.h"

namespace win::user {

struct WindowClass {
  ATOM atom = 0;
  std::string name;
  UINT style = 0;
  WNDPROC wndProc = nullptr;
  int clsExtra = 0;
  int wndExtra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::string menuName;
  int windowCount = 0;  // a class with windows cannot be unregistered
};

struct ScrollBarState {
  int min = 0;
  int max = 0;
  UINT page = 0;
  int pos = 0;
  int trackPos = 0;
  UINT disabledArrows = 0;  // ESB_DISABLE_* bits
  bool tracking = false;    // the thumb is being dragged
};

// The pixels of a top-level window, covering its whole window rectangle, top-down, taken from
// the picture memory budget.
struct WindowSurface {
  gdi::SurfaceBuffer memory;
  LONG width = 0;
  LONG height = 0;

  std::uint32_t* Pixels() { return reinterpret_cast<std::uint32_t*>(memory.data()); }
  gdi::Surface View() {
    return gdi::Surface{memory.data(), width, height, std::ptrdiff_t(width) * 4};
  }
  // Keeps the pixels that still fit. False, changing nothing, when the budget cannot hold the
  // new size (gdi::LastSurfaceRefusal says why).
  bool Resize(LONG newWidth, LONG newHeight);
};

struct Window {
  HWND handle = nullptr;
  WindowClass* windowClass = nullptr;
  WNDPROC wndProc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  LONG_PTR id = 0;  // child windows: the control id; others: the menu
  LONG_PTR userData = 0;
  HINSTANCE instance = nullptr;
  std::string text;
  std::vector<BYTE> extraBytes;

  Window* parent = nullptr;  // null for top-level windows
  Window* owner = nullptr;
  std::vector<Window*> children;  // z-order, topmost first

  RECT rect;    // window rectangle: parent client coordinates, or screen for top-level windows
  RECT client;  // client area relative to the window rectangle's top left

  // The window region in window coordinates (relative to the window rectangle), when set.
  HRGN windowRegion = nullptr;

  // Painting. The update region is in client coordinates.
  gdi::Region update;
  bool erasePending = false;
  bool framePending = false;
  bool internalPaint = false;
  bool redrawEnabled = true;
  bool inPaint = false;
  int paintCount = 0;

  ScrollBarState scroll[2];  // SB_HORZ, SB_VERT

  std::unique_ptr<WindowSurface> surface;  // top-level windows only
  // While minimised or maximised: the rectangle it is restored to, and whether a minimised window
  // was maximised before.
  RECT restoreRect;
  bool restoreToMaximized = false;

  bool destroying = false;
  bool destroyed = false;

  bool IsChild() const { return (style & WS_CHILD) != 0; }
  LONG Width() const { return rect.right - rect.left; }
  LONG Height() const { return rect.bottom - rect.top; }
};

// A registered class by name (case-insensitive) or atom.
WindowClass* FindClass(LPCSTR name);

// The live window behind a handle, or nullptr (also once the window has had WM_NCDESTROY).
Window* FindWindow(HWND hwnd);

// Keeps destroyed windows' records alive while any guard exists, so code that holds a Window*
// across a message can still read its `destroyed` flag. Every entry point that sends messages
// while holding a Window* takes one.
class WindowGuard {
 public:
  WindowGuard();
  ~WindowGuard();
  WindowGuard(const WindowGuard&) = delete;
  WindowGuard& operator=(const WindowGuard&) = delete;
};

Window* NewWindow();
// Takes the window out of the handle table; its record is freed once no guard is left.
void RetireWindow(Window* window);

// Top-level windows in z-order, topmost first.
std::vector<Window*>& TopLevelWindows();

// The sibling list the window lives in (its parent's children or the top-level list).
std::vector<Window*>& SiblingList(Window* window);

// The top-level window whose surface this window draws on.
Window* RootOf(Window* window);
// Where the window rectangle's top left lies in its root's surface.
POINT OffsetInRoot(const Window* window);
// The window's client area origin in screen coordinates.
POINT ClientOriginOnScreen(const Window* window);

// WS_VISIBLE on the window and every ancestor.
bool IsShowing(const Window* window);
bool IsDrawable(const Window* window);  // showing and redraw enabled up the tree

LRESULT Send(Window* window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win::user

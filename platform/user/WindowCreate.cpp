/*
 * Creates and destroys window records and sends the messages that mark the stages of a window's
 * life. CreateWindowExA settles class, parent, rectangle and surface first, links the new record
 * into its sibling list, then sends WM_NCCREATE, WM_CREATE, WM_SIZE and WM_MOVE, and shows the
 * window last. DestroyWindow hides the window, destroys the windows it owns, and then takes down
 * the window and its children. A handler may destroy the window during a message, so both entry
 * points hold a WindowGuard and test `destroyed` before going on.
 */
#include <algorithm>

#include "platform/gdi/ObjectApi.h"
#include "platform/rtl/Saturate.h"
#include "platform/user/Backend.h"
#include "platform/user/Messages.h"
#include "platform/user/ScrollBar.h"
#include "platform/user/UserInternal.h"
#include "platform/user/Window.h"

namespace win::user {
namespace {

constexpr LONG kDefaultTopLevelWidth = 320;
constexpr LONG kDefaultTopLevelHeight = 240;

// Overlapped windows always have a caption and clip their siblings.
DWORD EffectiveStyle(DWORD style) {
  // Style 0 gains WS_CAPTION and WS_CLIPSIBLINGS, WS_POPUP alone gains WS_CLIPSIBLINGS, and
  // WS_CHILD alone stays as it is.
  if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_CAPTION | WS_CLIPSIBLINGS;
  if (!(style & WS_CHILD)) style |= WS_CLIPSIBLINGS;
  return style;
}

// CW_USEDEFAULT in `width` replaces the height as well, and in `x` it replaces y as well, so the
// second value of each pair is then ignored. A child gets zeros instead of the top-level defaults.
// The size is settled before the position because NextDefaultPosition takes it.
RECT InitialRect(bool topLevel, int x, int y, int width, int height) {
  if (width == CW_USEDEFAULT) {
    width = topLevel ? kDefaultTopLevelWidth : 0;
    height = topLevel ? kDefaultTopLevelHeight : 0;
  }
  // The far edges stay within the coordinate range.
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (x == CW_USEDEFAULT) {
    const POINT at = topLevel ? NextDefaultPosition(width, height) : POINT{0, 0};
    x = at.x;
    y = at.y;
  }
  return RECT{x, y, vcl::AddSaturated(x, width), vcl::AddSaturated(y, height)};
}

// Walks up from the direct parent for as long as each ancestor is itself a child. For a button in
// a child panel of a top-level frame, the panel hears first, then the frame, and the walk ends
// there. An ancestor with WS_EX_NOPARENTNOTIFY still gets the message but passes it no further.
void NotifyParents(Window* window, UINT event) {
  if (!window->IsChild() || (window->exStyle & WS_EX_NOPARENTNOTIFY)) return;
  const WPARAM wParam = MAKEWPARAM(WORD(event), WORD(window->id));
  for (Window* p = window->parent; p && !p->destroyed; p = p->parent) {
    Send(p, WM_PARENTNOTIFY, wParam, reinterpret_cast<LPARAM>(window->handle));
    if (!p->IsChild() || (p->exStyle & WS_EX_NOPARENTNOTIFY)) break;
  }
}

// Undoes every link to the window before the record is retired. The sibling list is found through
// `parent`, so that field must still be set here. Windows it owned stay alive but lose their
// owner, which would otherwise point at a freed record.
void ReleaseRecord(Window* window) {
  std::erase(SiblingList(window), window);
  KillTimersOf(window);
  ForgetWindowInPainting(window);
  if (window->windowRegion) DeleteObject(window->windowRegion);
  window->windowRegion = nullptr;
  if (window->windowClass) --window->windowClass->windowCount;
  if (!window->parent) backend::Current().DestroyTopLevel(window->handle);
  for (Window* other : TopLevelWindows())
    if (other->owner == window) other->owner = nullptr;
  RetireWindow(window);
}

// WM_DESTROY reaches a window before its children, WM_NCDESTROY after them.
void DestroyTree(Window* window) {
  window->destroying = true;
  Send(window, WM_DESTROY, 0, 0);
  // A copy, because each destroyed child erases itself from `window->children` during the loop.
  const std::vector<Window*> children = window->children;
  for (Window* child : children)
    if (!child->destroyed && !child->destroying) DestroyTree(child);
  Send(window, WM_NCDESTROY, 0, 0);
  ReleaseRecord(window);
}

// Ends a creation that WM_NCCREATE refused. The window has not had WM_CREATE, so it gets
// WM_NCDESTROY without a WM_DESTROY. The null result lets the caller return it directly.
HWND AbandonCreation(Window* window) {
  if (!window->destroyed) {
    Send(window, WM_NCDESTROY, 0, 0);
    ReleaseRecord(window);
  }
  return nullptr;
}

}  // namespace

// `parent` is set first because SiblingList uses it to choose between the parent's children and
// the top-level list.
void AttachToParent(Window* window, Window* parent) {
  window->parent = parent;
  std::vector<Window*>& siblings = SiblingList(window);
  siblings.insert(siblings.begin() + std::ptrdiff_t(TopInsertIndex(window)), window);
}

}  // namespace win::user

namespace win {

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
  user::WindowClass* windowClass = user::FindClass(className);
  if (!windowClass) return nullptr;
  user::Window* parentWindow = nullptr;
  if (parent && parent != GetDesktopWindow()) {
    parentWindow = user::FindWindow(parent);
    // A parent already being destroyed takes no new windows: DestroyTree works from a copy of the
    // children and would miss a late one.
    if (!parentWindow || parentWindow->destroying) return nullptr;
  }
  if ((style & WS_CHILD) && !parentWindow) return nullptr;
  const bool child = (style & WS_CHILD) != 0;
  const RECT rect = user::InitialRect(!child, x, y, width, height);
  std::unique_ptr<user::WindowSurface> surface;
  // The surface is made before the record, so a refusal for lack of picture memory leaves nothing
  // to undo. Children have none and draw on their root's surface.
  if (!child) {
    surface = std::make_unique<user::WindowSurface>();
    if (!surface->Resize(rect.right - rect.left, rect.bottom - rect.top)) return nullptr;
  }

  user::WindowGuard guard;
  user::Window* w = user::NewWindow();
  w->windowClass = windowClass;
  ++windowClass->windowCount;
  w->wndProc = windowClass->wndProc;
  // Visibility and the minimised or maximised state come about through ShowWindow below.
  w->style = user::EffectiveStyle(style) & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
  w->exStyle = exStyle;
  w->instance = instance;
  w->id = reinterpret_cast<LONG_PTR>(menu);
  w->extraBytes.assign(std::size_t(windowClass->wndExtra), 0);
  // A window created with a scroll bar starts with the range 0 to 100.
  if (style & WS_VSCROLL) w->scroll[SB_VERT].max = 100;
  if (style & WS_HSCROLL) w->scroll[SB_HORZ].max = 100;
  w->rect = rect;
  w->client = RECT{0, 0, w->Width(), w->Height()};
  if (child) {
    // A new child goes below its siblings, so that z-order from the top is creation order: the
    // order of tabbing and of radio-button groups.
    w->parent = parentWindow;
    user::SiblingList(w).push_back(w);
  } else {
    // Without WS_CHILD the `parent` argument names an owner. Its root is stored, so passing a
    // button inside a dialog makes the dialog the owner.
    w->owner = parentWindow ? user::RootOf(parentWindow) : nullptr;
    user::AttachToParent(w, nullptr);
    user::AnnounceTopLevel(w, std::move(surface));
  }

  // Handlers see the position and size after defaults are filled in, but the style as the caller
  // passed it, WS_VISIBLE included. Nothing is read back from `cs`, so a handler's changes to it
  // do not alter the window.
  CREATESTRUCTA cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent;
  cs.x = w->rect.left;
  cs.y = w->rect.top;
  cs.cx = w->Width();
  cs.cy = w->Height();
  cs.style = LONG(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  if (!user::Send(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)))
    return user::AbandonCreation(w);
  if (w->destroyed) return nullptr;
  user::ReframeTopLevel(w);  // with the title WM_NCCREATE took
  user::RecalculateClient(w, w->rect);
  // A window that refuses WM_CREATE has passed WM_NCCREATE, so it goes through the full
  // DestroyWindow sequence instead of AbandonCreation.
  if (user::Send(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || w->destroyed) {
    if (!w->destroyed) DestroyWindow(w->handle);
    return nullptr;
  }
  const RECT& c = w->client;
  user::Send(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(c.right - c.left), WORD(c.bottom - c.top)));
  user::Send(w, WM_MOVE, 0,
             MAKELPARAM(WORD(vcl::AddSaturated(w->rect.left, c.left)),
                        WORD(vcl::AddSaturated(w->rect.top, c.top))));
  if (w->destroyed) return nullptr;
  user::NotifyParents(w, WM_CREATE);
  if ((style & WS_VISIBLE) && !w->destroyed)
    ShowWindow(w->handle, (style & WS_MINIMIZE)   ? SW_SHOWMINIMIZED
                          : (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED
                                                  : SW_SHOW);
  return w->destroyed ? nullptr : w->handle;
}

BOOL DestroyWindow(HWND hwnd) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w || w->destroying) return FALSE;
  user::WindowGuard guard;
  // From here on a second DestroyWindow (from a handler of the messages below) is refused.
  w->destroying = true;
  if (w->style & WS_VISIBLE)
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  if (w->destroyed) return TRUE;
  user::NotifyParents(w, WM_DESTROY);
  // Destroying an owned window changes the top-level list, and its handlers may change it further,
  // so the loop runs over a copy.
  const std::vector<user::Window*> topLevel = user::TopLevelWindows();
  for (user::Window* owned : topLevel)
    if (owned->owner == w && !owned->destroyed) DestroyWindow(owned->handle);
  if (w->destroyed) return TRUE;
  user::ForgetWindowInInput(w, user::Leaving::Destroyed);
  user::DestroyTree(w);
  return TRUE;
}

// The desktop handle has no record here but still counts as a window.
BOOL IsWindow(HWND hwnd) {
  return user::FindWindow(hwnd) || (hwnd && hwnd == GetDesktopWindow()) ? TRUE : FALSE;
}

}  // namespace win

/*
 * Answers questions about the window tree and moves windows within it. Parent links and sibling
 * lists hold the structure, and the front of a list is the top of the z-order. The desktop has no
 * window record: its handle is a constant that stands for "no parent", which SetParent and
 * GetTopWindow accept in place of null.
 */
#include <algorithm>

#include "platform/user/UserInternal.h"
#include "platform/user/Window.h"

namespace win::user {
namespace {

// Never a live window's handle (those are 4k + 2 from 0x20002 on).
const HWND kDesktop = reinterpret_cast<HWND>(std::uintptr_t(0x1000E));

bool IsTopmost(const Window* w) { return !w->parent && (w->exStyle & WS_EX_TOPMOST); }

}  // namespace

// Where a window goes to be on top of its siblings: 0 for a child or a topmost window, otherwise
// just behind the topmost ones, so 2 for a list of two topmost windows and an ordinary one. The
// window itself is stepped over if it is already listed.
std::size_t TopInsertIndex(const Window* window) {
  if (window->parent || IsTopmost(window)) return 0;
  const std::vector<Window*>& list = TopLevelWindows();
  std::size_t i = 0;
  while (i < list.size() && (IsTopmost(list[i]) || list[i] == window)) ++i;
  return i;
}

}  // namespace win::user

namespace win {

HWND GetDesktopWindow() { return user::kDesktop; }

HWND GetParent(HWND hwnd) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w) return nullptr;
  if (w->parent) return w->parent->handle;
  // An owner counts as the parent for pop-ups alone; other top-level windows give null, where
  // GetAncestor with GA_PARENT gives the desktop.
  return (w->style & WS_POPUP) && w->owner ? w->owner->handle : nullptr;
}

// Null or the desktop as the new parent makes the window top-level. The result is the former
// parent, with the desktop standing for none, so null means failure.
HWND SetParent(HWND child, HWND newParent) {
  user::Window* w = user::FindWindow(child);
  if (!w || w->destroying) return nullptr;
  user::Window* p = nullptr;
  if (newParent && newParent != GetDesktopWindow()) {
    p = user::FindWindow(newParent);
    if (!p || p->destroying) return nullptr;
    // Starts at the new parent itself, so a window cannot become its own parent either.
    for (user::Window* a = p; a; a = a->parent)
      if (a == w) return nullptr;  // would make a cycle
  }
  user::WindowGuard guard;
  user::Window* old = w->parent;
  const HWND oldHandle = old ? old->handle : GetDesktopWindow();
  if (old == p) return oldHandle;
  // Read before the hide below clears the style, as it decides whether to show the window again
  // under its new parent.
  const bool visible = (w->style & WS_VISIBLE) != 0;
  if (visible)
    SetWindowPos(child, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  if (w->destroyed) return nullptr;
  user::ForgetWindowInInput(w, user::Leaving::Moved);
  // Must come before AttachToParent, because SiblingList picks the list by the parent the window
  // still has.
  std::erase(user::SiblingList(w), w);
  if (!old) user::WithdrawTopLevel(w);
  user::AttachToParent(w, p);
  if (!p) user::AnnounceTopLevel(w);
  if (visible)
    SetWindowPos(child, nullptr, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  return oldHandle;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w) return nullptr;
  switch (flags) {
    case GA_PARENT:
      return w->parent ? w->parent->handle : GetDesktopWindow();
    case GA_ROOT:
      return user::RootOf(w)->handle;
    case GA_ROOTOWNER: {
      // Climbs to the root first and follows owners from there.
      user::Window* r = user::RootOf(w);
      while (r->owner) r = r->owner;
      return r->handle;
    }
    default:
      return nullptr;
  }
}

HWND GetWindow(HWND hwnd, UINT relation) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front()->handle;
  if (relation == GW_OWNER) return w->owner ? w->owner->handle : nullptr;
  const std::vector<user::Window*>& siblings = user::SiblingList(w);
  // Relies on w standing in its own sibling list; that also makes front() and back() valid and it
  // + 1 a legal step.
  auto it = std::find(siblings.begin(), siblings.end(), w);
  switch (relation) {
    case GW_HWNDFIRST:
      return siblings.front()->handle;
    case GW_HWNDLAST:
      return siblings.back()->handle;
    case GW_HWNDNEXT:
      return it + 1 == siblings.end() ? nullptr : (*(it + 1))->handle;
    case GW_HWNDPREV:
      return it == siblings.begin() ? nullptr : (*(it - 1))->handle;
    default:
      return nullptr;
  }
}

HWND GetTopWindow(HWND hwnd) {
  if (!hwnd || hwnd == GetDesktopWindow()) {
    const auto& top = user::TopLevelWindows();
    return top.empty() ? nullptr : top.front()->handle;
  }
  return GetWindow(hwnd, GW_CHILD);
}

BOOL IsChild(HWND parent, HWND hwnd) {
  user::Window* p = user::FindWindow(parent);
  user::Window* w = user::FindWindow(hwnd);
  if (!p || !w) return FALSE;
  // Begins at the parent, so a window is not its own child.
  for (user::Window* a = w->parent; a; a = a->parent) {
    if (a == p) return TRUE;
    // Tested after the comparison, so a top-level window still matches as the parent, but the
    // climb does not go beyond it.
    if (!a->IsChild()) break;
  }
  return FALSE;
}

}  // namespace win

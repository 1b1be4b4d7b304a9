/*
 * Reads and writes the values a program can reach by index on a window, along with its text and
 * control id. Negative indexes name fields of the record, and indexes from 0 up are byte offsets
 * into the extra bytes the class asked for. Style changes are announced by messages before and
 * after, and text calls are messages too, so the window procedure takes part in both. The calls
 * that change indexed values hold a WindowGuard, as handlers may destroy the window.
 */
#include <algorithm>
#include <cstring>

#include "platform/user/Messages.h"
#include "platform/user/UserInternal.h"
#include "platform/user/Window.h"

namespace win::user {
namespace {

template <class T>
bool ReadExtra(const Window* w, int offset, T* value) {
  // The whole value has to fit: with 8 extra bytes, an 8-byte value fits at offset 0 but not at 4.
  // The sign is tested first because a negative offset would turn into a huge unsigned one.
  if (offset < 0 || std::size_t(offset) + sizeof(T) > w->extraBytes.size()) return false;
  // Copied bytewise, because an offset need not be aligned for T.
  std::memcpy(value, w->extraBytes.data() + offset, sizeof(T));
  return true;
}

template <class T>
bool WriteExtra(Window* w, int offset, T value) {
  if (offset < 0 || std::size_t(offset) + sizeof(T) > w->extraBytes.size()) return false;
  std::memcpy(w->extraBytes.data() + offset, &value, sizeof(T));
  return true;
}

// The WM_STYLECHANGING handler may edit `styleNew`, and the edited value is what gets stored. The
// result is the former style, or 0 if that handler destroyed the window.
LONG_PTR SetStyleWord(Window* w, int index, DWORD value) {
  DWORD& field = index == GWL_STYLE ? w->style : w->exStyle;
  STYLESTRUCT change{field, value};
  Send(w, WM_STYLECHANGING, WPARAM(index), reinterpret_cast<LPARAM>(&change));
  if (w->destroyed) return 0;
  // Read again after the message, since the handler may itself have changed the style.
  const DWORD old = field;
  field = change.styleNew;
  change.styleOld = old;
  Send(w, WM_STYLECHANGED, WPARAM(index), reinterpret_cast<LPARAM>(&change));
  ReframeTopLevel(w);
  return LONG_PTR(LONG(old));
}

LONG_PTR GetWord(Window* w, int index) {
  switch (index) {
    case GWL_STYLE:
      // Going through LONG extends the sign, so a style with WS_POPUP, the top bit, comes back
      // negative.
      return LONG(w->style);
    case GWL_EXSTYLE:
      return LONG(w->exStyle);
    case GWL_ID:
      return w->id;
    case GWL_USERDATA:
      return w->userData;
    case GWL_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w->wndProc);
    case GWL_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(w->instance);
    case GWL_HWNDPARENT:
      // A child answers with its parent, a top-level window with its owner, or null if it has
      // neither.
      return reinterpret_cast<LONG_PTR>(w->parent ? w->parent->handle
                                                  : (w->owner ? w->owner->handle : nullptr));
    default: {
      LONG_PTR value = 0;
      return ReadExtra(w, index, &value) ? value : 0;
    }
  }
}

LONG_PTR SetWord(Window* w, int index, LONG_PTR value) {
  // Taken before the switch overwrites the field. Style indexes return their own old value
  // instead, read after the first message.
  LONG_PTR old = GetWord(w, index);
  switch (index) {
    case GWL_STYLE:
    case GWL_EXSTYLE:
      return SetStyleWord(w, index, DWORD(value));
    case GWL_ID:
      w->id = value;
      break;
    case GWL_USERDATA:
      w->userData = value;
      break;
    case GWL_WNDPROC:
      w->wndProc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWL_HINSTANCE:
      w->instance = reinterpret_cast<HINSTANCE>(value);
      break;
    case GWL_HWNDPARENT:
      // Changes the owner of a window without a parent. It does not move a child to another
      // parent: for a child nothing changes, and the present parent is still returned.
      if (!w->parent) {
        Window* owner = FindWindow(reinterpret_cast<HWND>(value));
        w->owner = owner ? RootOf(owner) : nullptr;
      }
      break;
    default:
      if (!WriteExtra(w, index, value)) return 0;
  }
  return old;
}

}  // namespace
}  // namespace win::user

namespace win {

// The 32-bit forms cannot hold a window procedure on this system; GWL_WNDPROC is refused there
// (answers 0) instead of handing out a truncated pointer.
LONG GetWindowLongA(HWND hwnd, int index) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w || index == GWL_WNDPROC || index == GWL_HINSTANCE || index == GWL_HWNDPARENT) return 0;
  // Extra bytes are read here as 4-byte values, so with 8 of them offset 4 works, while the
  // LONG_PTR form refuses it.
  if (index >= 0) {
    LONG value = 0;
    return user::ReadExtra(w, index, &value) ? value : 0;
  }
  return LONG(user::GetWord(w, index));
}

LONG SetWindowLongA(HWND hwnd, int index, LONG value) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w || index == GWL_WNDPROC || index == GWL_HINSTANCE || index == GWL_HWNDPARENT) return 0;
  user::WindowGuard guard;
  if (index >= 0) {
    LONG old = 0;
    // The read also checks the range for the write below, as both use the same offset and size.
    if (!user::ReadExtra(w, index, &old)) return 0;
    user::WriteExtra(w, index, value);
    return old;
  }
  // The value is widened with its sign, so -1 stored as user data reads back as -1 through the
  // LONG_PTR form.
  return LONG(user::SetWord(w, index, value));
}

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
  user::Window* w = user::FindWindow(hwnd);
  return w ? user::GetWord(w, index) : 0;
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w) return 0;
  user::WindowGuard guard;
  return user::SetWord(w, index, value);
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  if (!user::FindWindow(hwnd)) return FALSE;
  return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE
                                                                                       : FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int maxCount) {
  if (!buffer || maxCount <= 0 || !user::FindWindow(hwnd)) return 0;
  // Ends the string first, so a window procedure that leaves WM_GETTEXT unanswered yields an empty
  // text.
  buffer[0] = '\0';
  return int(SendMessageA(hwnd, WM_GETTEXT, WPARAM(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) { return int(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

int GetDlgCtrlID(HWND hwnd) {
  user::Window* w = user::FindWindow(hwnd);
  // Outside child windows `id` holds the menu, so they answer 0.
  return w && w->IsChild() ? int(w->id) : 0;
}

// Searches direct children in z-order. If several share the id, the topmost wins, which is the one
// created first unless the order was changed.
HWND GetDlgItem(HWND parent, int id) {
  user::Window* p = user::FindWindow(parent);
  if (!p) return nullptr;
  for (user::Window* c : p->children)
    if (c->id == id) return c->handle;
  return nullptr;
}

}  // namespace win

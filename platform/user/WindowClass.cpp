/*
 * Keeps the window classes in one table and finds them by name, ignoring case, or by atom.
 * RegisterClassA copies the caller's structure into a new entry, and GetClassInfoA reads it back.
 * An entry stays until UnregisterClassA removes it, which is refused while its window count is
 * above zero. The instance arguments of lookup and removal play no part, so a name is unique
 * across all instances.
 */
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/user/Window.h"
#include "platform/user/WindowObject.h"

namespace win::user {
namespace {

struct ClassTable {
  // Entries are held by pointer so that a WindowClass address stays valid when the vector grows;
  // only unregistering ends it.
  std::vector<std::unique_ptr<WindowClass>> classes;
  ATOM nextAtom = 0xC000;  // where the system's registered atoms begin
};

ClassTable& Classes() {
  static ClassTable table;
  return table;
}

bool SameName(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  // The casts matter because tolower is undefined for negative char values.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

WindowClass* FindClass(LPCSTR name) {
  if (!name) return nullptr;
  for (auto& c : Classes().classes) {
    // A name below 0x10000 is an atom in disguise, such as 0xC001, and must not be read as a
    // string.
    const bool match = IS_INTRESOURCE(name)
                           ? c->atom == ATOM(reinterpret_cast<std::uintptr_t>(name))
                           : SameName(c->name, name);
    if (match) return c.get();
  }
  return nullptr;
}

}  // namespace win::user

namespace win {

ATOM RegisterClassA(const WNDCLASSA* wc) {
  // The tests run in this order so that the first character is read only from a real string
  // pointer.
  if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !*wc->lpszClassName)
    return 0;
  if (wc->cbClsExtra < 0 || wc->cbWndExtra < 0 || wc->cbWndExtra > 40000) return 0;
  // Case is ignored here too: once "Panel" exists, "PANEL" is refused.
  if (user::FindClass(wc->lpszClassName)) return 0;
  auto c = std::make_unique<user::WindowClass>();
  c->atom = user::Classes().nextAtom++;
  c->name = wc->lpszClassName;
  c->style = wc->style;
  c->wndProc = wc->lpfnWndProc;
  c->clsExtra = wc->cbClsExtra;
  c->wndExtra = wc->cbWndExtra;
  c->instance = wc->hInstance;
  c->icon = wc->hIcon;
  c->cursor = wc->hCursor;
  c->background = wc->hbrBackground;
  if (wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName)) c->menuName = wc->lpszMenuName;
  // Taken now, because c is empty after the move into the table.
  const ATOM atom = c->atom;
  user::Classes().classes.push_back(std::move(c));
  return atom;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
  user::WindowClass* c = user::FindClass(className);
  if (!c || c->windowCount > 0) return FALSE;
  std::erase_if(user::Classes().classes, [&](const auto& p) { return p.get() == c; });
  return TRUE;
}

BOOL GetClassInfoA(HINSTANCE, LPCSTR className, WNDCLASSA* wc) {
  user::WindowClass* c = user::FindClass(className);
  if (!c || !wc) return FALSE;
  wc->style = c->style;
  wc->lpfnWndProc = c->wndProc;
  wc->cbClsExtra = c->clsExtra;
  wc->cbWndExtra = c->wndExtra;
  wc->hInstance = c->instance;
  wc->hIcon = c->icon;
  wc->hCursor = c->cursor;
  wc->hbrBackground = c->background;
  // The name pointers lead into the table's own strings, so they hold only until the class is
  // unregistered.
  wc->lpszMenuName = c->menuName.empty() ? nullptr : c->menuName.c_str();
  wc->lpszClassName = c->name.c_str();
  return TRUE;
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int maxCount) {
  user::Window* w = user::FindWindow(hwnd);
  if (!w || !buffer || maxCount <= 0) return 0;
  // One byte is kept for the terminator: "Button" with maxCount 4 gives "But" and the answer 3.
  const std::size_t n =
      std::min<std::size_t>(w->windowClass->name.size(), std::size_t(maxCount - 1));
  std::memcpy(buffer, w->windowClass->name.data(), n);
  buffer[n] = '\0';
  return int(n);
}

}  // namespace win

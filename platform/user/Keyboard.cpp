/*
 * Turns key presses and releases into queued key messages, and later into characters. InjectKey
 * updates the asynchronous key table at once and queues a message; PrepareInputMessage updates the
 * synchronous table when that message is removed from the input queue. TranslateMessage reads the
 * synchronous table, so a character reflects the modifiers as they stood at the message being
 * handled, not keys injected since. It must therefore run after its key message is removed and
 * before the next one is.
 */
#include <cstring>

#include "platform/user/Backend.h"
#include "platform/user/Input.h"
#include "platform/user/InputState.h"
#include "platform/user/Messages.h"
#include "platform/user/Timers.h"
#include "platform/user/UserInternal.h"

namespace win::user {

bool PrepareMouseMessage(MSG& msg);

namespace {

bool Down(const BYTE* keys, int vk) { return (keys[vk] & 0x80) != 0; }

// The generic key a left or right one also sets.
BYTE GenericKey(BYTE vk) {
  switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
      return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
      return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
      return VK_MENU;
    default:
      return vk;
  }
}

bool IsExtendedKey(BYTE vk) {
  return (vk >= VK_PRIOR && vk <= VK_DOWN) || vk == VK_INSERT || vk == VK_DELETE ||
         vk == VK_DIVIDE || vk == VK_RCONTROL || vk == VK_RMENU;
}

// The toggle bit flips on the way down, and a repeat of a held key leaves it alone. From 0x00,
// press gives 0x81, release 0x01, the next press 0x80 and release 0x00.
void SetKey(BYTE* keys, BYTE vk, bool down) {
  if (down && !(keys[vk] & 0x80)) keys[vk] ^= 0x01;
  keys[vk] = BYTE((keys[vk] & 0x01) | (down ? 0x80 : 0));
}

// The character a key makes on the US layout, 0 for none.
int KeyToChar(BYTE vk, bool shift, bool caps, bool ctrl) {
  // Ctrl takes precedence over case: Ctrl+C gives 67 - 65 + 1 = 3. Shift and Caps Lock cancel each
  // other out.
  if (vk >= 'A' && vk <= 'Z') {
    if (ctrl) return vk - 'A' + 1;
    return (shift != caps) ? vk : vk - 'A' + 'a';
  }
  if (ctrl) {
    if (vk == VK_RETURN) return '\n';
    if (vk == VK_BACK) return 0x7F;
    if (vk == VK_ESCAPE || vk == VK_OEM_4) return 0x1B;
    return 0;
  }
  if (vk >= '0' && vk <= '9') return shift ? ")!@#$%^&*("[vk - '0'] : vk;
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return '0' + (vk - VK_NUMPAD0);
  static const struct {
    BYTE vk;
    char plain, shifted;
  } kKeys[] = {
      {VK_SPACE, ' ', ' '},     {VK_RETURN, '\r', '\r'},  {VK_BACK, '\b', '\b'},
      {VK_TAB, '\t', '\t'},     {VK_ESCAPE, 0x1B, 0x1B},  {VK_MULTIPLY, '*', '*'},
      {VK_ADD, '+', '+'},       {VK_SUBTRACT, '-', '-'},  {VK_DECIMAL, '.', '.'},
      {VK_DIVIDE, '/', '/'},    {VK_OEM_1, ';', ':'},     {VK_OEM_PLUS, '=', '+'},
      {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'},
      {VK_OEM_2, '/', '?'},     {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},
      {VK_OEM_5, '\\', '|'},    {VK_OEM_6, ']', '}'},     {VK_OEM_7, '\'', '"'},
  };
  for (const auto& k : kKeys)
    if (k.vk == vk) return shift ? k.shifted : k.plain;
  return 0;
}

bool IsKeyMessage(UINT m) {
  return m == WM_KEYDOWN || m == WM_KEYUP || m == WM_SYSKEYDOWN || m == WM_SYSKEYUP;
}

}  // namespace

// False makes TakeInput discard the message and try the next one. Key messages are always
// accepted; mouse messages may be refused.
bool PrepareInputMessage(MSG& msg) {
  if (IsKeyMessage(msg.message)) {
    const BYTE vk = BYTE(msg.wParam);
    const bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    SetKey(Input().syncKeys, vk, down);
    if (GenericKey(vk) != vk) SetKey(Input().syncKeys, GenericKey(vk), down);
    return true;
  }
  if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) return PrepareMouseMessage(msg);
  if ((msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCMBUTTONDBLCLK) ||
      msg.message == WM_MOUSELEAVE || msg.message == WM_NCMOUSELEAVE)
    return PrepareMouseMessage(msg);
  return true;
}

}  // namespace win::user

namespace win::backend {

void InjectKey(BYTE virtualKey, bool down) {
  using namespace user;
  InputState& in = Input();
  const BYTE generic = GenericKey(virtualKey);
  // Read before SetKey changes the table, or each press would look like a repeat. Testing the
  // generic key means a second Shift pressed while the first is held counts as one.
  const bool wasDown = Down(in.asyncKeys, generic);
  SetKey(in.asyncKeys, virtualKey, down);
  if (generic != virtualKey) SetKey(in.asyncKeys, generic, down);

  HWND target = GetFocus();
  const bool noFocus = target == nullptr;
  if (noFocus) target = GetActiveWindow();
  if (!target) return;
  const bool alt = Down(in.asyncKeys, VK_MENU);
  const bool ctrl = Down(in.asyncKeys, VK_CONTROL);
  // The table already holds the new state, so when Alt itself is released `alt` is false, and the
  // VK_MENU test is what keeps the message a WM_SYSKEYUP. Ctrl held with Alt gives ordinary key
  // messages.
  const bool system = noFocus || generic == VK_MENU || generic == VK_F10 || (alt && !ctrl);
  const UINT message =
      system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
  // For example, releasing right Ctrl without Alt sets bits 0, 24, 30 and 31, giving 0xC1000001.
  DWORD flags = 1;  // repeat count
  if (IsExtendedKey(virtualKey)) flags |= 1u << 24;
  if (alt) flags |= 1u << 29;
  if (wasDown || !down) flags |= 1u << 30;
  if (!down) flags |= 1u << 31;
  MSG msg{target, message, generic, LPARAM(LONG(flags)), GetTickCount(), in.cursor};
  PostInputMessage(msg);
}

}  // namespace win::backend

namespace win {

SHORT GetKeyState(int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return 0;
  const BYTE state = user::Input().syncKeys[virtualKey];
  return SHORT((state & 0x80 ? 0x8000 : 0) | (state & 0x01));
}

// Can run ahead of GetKeyState while key messages wait in the queue. The toggle bit is left out.
SHORT GetAsyncKeyState(int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return 0;
  return (user::Input().asyncKeys[virtualKey] & 0x80) ? SHORT(0x8000) : SHORT(0);
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || !user::IsKeyMessage(msg->message)) return FALSE;
  if (msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP) return TRUE;
  const BYTE* keys = user::Input().syncKeys;
  const bool ctrl = user::Down(keys, VK_CONTROL);
  const bool alt = user::Down(keys, VK_MENU);
  if (ctrl && alt) return TRUE;
  const int ch = user::KeyToChar(BYTE(msg->wParam), user::Down(keys, VK_SHIFT),
                                 (keys[VK_CAPITAL] & 0x01) != 0, ctrl);
  // The character goes to the posted messages, which Retrieve searches before input, so it arrives
  // ahead of the next queued key. A key without a character posts nothing but still answers TRUE.
  if (ch) {
    const UINT message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    PostMessageA(msg->hwnd, message, WPARAM(BYTE(ch)), msg->lParam);
  }
  return TRUE;
}

}  // namespace win

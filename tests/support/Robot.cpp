/*
 * Breaks each gesture into single injected events and empties the message queue after every one,
 * so the windows have reacted before the next event goes in. Mouse gestures all end in Mouse, key
 * gestures in KeyDown and KeyUp. Text is first turned into keys by StrokeFor and then played by
 * Press. The class holds no state of its own: pointer position, held keys and time live behind the
 * backend.
 */
#include "support/Robot.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/user/Clock.h"
#include "platform/user/Messages.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/Window.h"

namespace win::testing {
namespace {

struct KeyStroke {
  BYTE vk = 0;
  bool shift = false;
};

// The US-layout key behind a character, the inverse of what TranslateMessage makes of keys.
KeyStroke StrokeFor(char c) {
  // Virtual key codes of letters equal the uppercase ASCII codes, so 'a' and 'A' name the same key
  // and differ only in Shift.
  if (c >= 'a' && c <= 'z') return {BYTE(c - 'a' + 'A'), false};
  if (c >= 'A' && c <= 'Z') return {BYTE(c), true};
  if (c >= '0' && c <= '9') return {BYTE(c), false};
  // The index in this string is the digit on the key: '%' is at index 5 and so becomes Shift with
  // '5'.
  static constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";
  if (const auto at = kShiftedDigits.find(c); at != std::string_view::npos)
    return {BYTE('0' + at), true};
  static const struct {
    char plain, shifted;
    BYTE vk;
  } kKeys[] = {
      {' ', ' ', VK_SPACE},      {'\r', '\r', VK_RETURN},  {'\n', '\n', VK_RETURN},
      {'\t', '\t', VK_TAB},      {'\b', '\b', VK_BACK},    {';', ':', VK_OEM_1},
      {'=', '+', VK_OEM_PLUS},   {',', '<', VK_OEM_COMMA}, {'-', '_', VK_OEM_MINUS},
      {'.', '>', VK_OEM_PERIOD}, {'/', '?', VK_OEM_2},     {'`', '~', VK_OEM_3},
      {'[', '{', VK_OEM_4},      {'\\', '|', VK_OEM_5},    {']', '}', VK_OEM_6},
      {'\'', '"', VK_OEM_7},
  };
  // The plain column is tested first, so characters with the same entry in both columns, such as
  // space or tab, are typed without Shift.
  for (const auto& key : kKeys) {
    if (c == key.plain) return {key.vk, false};
    if (c == key.shifted) return {key.vk, true};
  }
  // The cast keeps codes above 127 positive in the message where char is signed.
  throw std::invalid_argument("Robot::Type: no key makes the character code " +
                              std::to_string(int(static_cast<unsigned char>(c))));
}

}  // namespace

POINT Robot::FromClient(HWND hwnd, POINT client) {
  ClientToScreen(hwnd, &client);
  return client;
}

POINT Robot::FromWindow(HWND hwnd, POINT window) {
  RECT rect;
  GetWindowRect(hwnd, &rect);
  return POINT{rect.left + window.x, rect.top + window.y};
}

void Robot::Mouse(backend::MouseAction action, POINT screen, Button button, int wheelDelta) {
  backend::InjectMouse(backend::MouseInput{action, screen, button, wheelDelta});
  Pump();
}

void Robot::MoveTo(POINT screen) { Mouse(backend::MouseAction::Move, screen, Button::Left); }

void Robot::MouseDown(POINT screen, Button button) {
  Mouse(backend::MouseAction::ButtonDown, screen, button);
}

void Robot::MouseUp(POINT screen, Button button) {
  Mouse(backend::MouseAction::ButtonUp, screen, button);
}

void Robot::Click(POINT screen, Button button, unsigned modifiers) {
  // Modifiers go down before the pointer moves and come up after the button, so every message of
  // the click is produced with them held.
  HoldModifiers(modifiers, true);
  MoveTo(screen);
  MouseDown(screen, button);
  MouseUp(screen, button);
  HoldModifiers(modifiers, false);
}

void Robot::DoubleClick(POINT screen, Button button) {
  Click(screen, button);
  Click(screen, button);
}

void Robot::Drag(POINT from, POINT to, Button button, int steps) {
  MoveTo(from);
  MouseDown(from, button);
  // Multiplying before dividing keeps the integer steps even: from 0 to 10 in 4 steps visits 2, 5,
  // 7 and 10. The last step lands exactly on the target. With `steps` at 0 there is no move
  // between press and release.
  for (int i = 1; i <= steps; ++i)
    MoveTo(POINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
  MouseUp(to, button);
}

void Robot::Wheel(POINT screen, int notches) {
  MoveTo(screen);
  const backend::MouseAction wheel = backend::MouseAction::Wheel;
  Mouse(wheel, screen, Button::Left, notches * WHEEL_DELTA);
}

void Robot::KeyDown(BYTE virtualKey) {
  backend::InjectKey(virtualKey, true);
  Pump();
}

void Robot::KeyUp(BYTE virtualKey) {
  backend::InjectKey(virtualKey, false);
  Pump();
}

void Robot::HoldModifiers(unsigned modifiers, bool down) {
  static const struct {
    Modifier modifier;
    BYTE vk;
  } kModifierKeys[] = {{Shift, VK_SHIFT}, {Ctrl, VK_CONTROL}, {Alt, VK_MENU}};
  for (const auto& key : kModifierKeys)
    if (modifiers & key.modifier) down ? KeyDown(key.vk) : KeyUp(key.vk);
}

void Robot::Press(BYTE virtualKey, unsigned modifiers) {
  HoldModifiers(modifiers, true);
  KeyDown(virtualKey);
  KeyUp(virtualKey);
  HoldModifiers(modifiers, false);
}

void Robot::Type(std::string_view text) {
  // Every character is checked before the first key goes down.
  std::vector<KeyStroke> strokes;
  for (const char c : text) strokes.push_back(StrokeFor(c));
  // Shift is pressed and released anew for each shifted character, so "AB" holds it twice.
  for (const KeyStroke& stroke : strokes) Press(stroke.vk, stroke.shift ? Shift : NoModifier);
}

void Robot::Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // The peek has already removed the quit message, so it is posted again with its exit code
      // for an outer loop. Without the return this loop would fetch it again forever.
      PostQuitMessage(int(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void Robot::Advance(std::uint32_t milliseconds) {
  // The pointer form of the cast gives null for another kind of clock, which lets the next line
  // raise a clear error.
  auto* clock = dynamic_cast<backend::ManualClock*>(&backend::Current().GetClock());
  if (!clock) throw std::logic_error("Robot::Advance: the installed backend's clock is not manual");
  clock->Advance(milliseconds);
}

}  // namespace win::testing

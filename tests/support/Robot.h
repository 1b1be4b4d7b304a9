#pragma once
// Test support: a person at the keyboard and mouse, one line per gesture. Every gesture goes
// through the real input path (InjectMouse, InjectKey) and pumps the message queue after each
// step, so a handler's reaction (capture, focus) shapes where the next step goes, as it would for
// a person. Time does not move between the steps of a gesture: two clicks at the same place within
// the double-click time make a double click, as they would for a person; Advance moves the clock.

#include <cstdint>
#include <string_view>

#include "platform/user/Backend.h"

namespace win::testing {

// Keys held during a gesture; combine with |.
enum Modifier : unsigned { NoModifier = 0, Shift = 1, Ctrl = 2, Alt = 4 };

class Robot {
 public:
  using Button = backend::MouseButton;

  // Where a point of a window lies on the screen: from client coordinates, or from window
  // coordinates (relative to the window rectangle, reaching the frame and caption).
  static POINT FromClient(HWND hwnd, POINT client);
  static POINT FromWindow(HWND hwnd, POINT window);

  // Mouse gestures at client coordinates of `hwnd`, or at a screen point.
  void MoveTo(HWND hwnd, POINT client) { MoveTo(FromClient(hwnd, client)); }
  void MoveTo(POINT screen);
  void MouseDown(HWND hwnd, POINT client, Button button = Button::Left) {
    MouseDown(FromClient(hwnd, client), button);
  }
  void MouseDown(POINT screen, Button button = Button::Left);
  void MouseUp(HWND hwnd, POINT client, Button button = Button::Left) {
    MouseUp(FromClient(hwnd, client), button);
  }
  void MouseUp(POINT screen, Button button = Button::Left);
  void Click(HWND hwnd, POINT client, Button button = Button::Left, unsigned modifiers = 0) {
    Click(FromClient(hwnd, client), button, modifiers);
  }
  void Click(POINT screen, Button button = Button::Left, unsigned modifiers = 0);
  void DoubleClick(HWND hwnd, POINT client, Button button = Button::Left) {
    DoubleClick(FromClient(hwnd, client), button);
  }
  void DoubleClick(POINT screen, Button button = Button::Left);
  // Press at `from`, move there in `steps` even steps, release at `to`.
  void Drag(HWND hwnd, POINT from, POINT to, Button button = Button::Left, int steps = 4) {
    Drag(FromClient(hwnd, from), FromClient(hwnd, to), button, steps);
  }
  void Drag(POINT from, POINT to, Button button = Button::Left, int steps = 4);
  // Moves the pointer there and turns the wheel by `notches` (positive away from the user).
  void Wheel(HWND hwnd, POINT client, int notches) { Wheel(FromClient(hwnd, client), notches); }
  void Wheel(POINT screen, int notches);

  // Keys go to the focused window (or the active one).
  void KeyDown(BYTE virtualKey);
  void KeyUp(BYTE virtualKey);
  void Press(BYTE virtualKey, unsigned modifiers = 0);
  // Types each character with the keys of the US layout that make it (Shift where needed);
  // raises std::invalid_argument for a character no key makes.
  void Type(std::string_view text);

  // Dispatches everything the queue holds; a WM_QUIT met on the way stays pending.
  void Pump();
  // Moves the installed backend's manual clock on, firing due timers in order; raises
  // std::logic_error when the backend's clock is not manual.
  void Advance(std::uint32_t milliseconds);

 private:
  void Mouse(backend::MouseAction action, POINT screen, Button button, int wheelDelta = 0);
  void HoldModifiers(unsigned modifiers, bool down);
};

}  // namespace win::testing

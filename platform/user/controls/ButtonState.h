#pragma once
// The state behind a button window. Internal to the button's files.

#include "platform/user/controls/Button.h"
#include "platform/user/controls/ControlState.h"

namespace win::controls {

struct ButtonState : ControlState {
  using ControlState::ControlState;

  LRESULT check = BST_UNCHECKED;
  bool pushed = false;  // shown pressed (BST_PUSHED)
  bool focused = false;
  bool mouseDown = false;  // the left button went down on it and it holds the capture
  bool spaceDown = false;

  DWORD Style() const { return DWORD(GetWindowLongA(Window(), GWL_STYLE)); }
  DWORD Type() const { return Style() & BS_TYPEMASK; }
  bool Enabled() const { return IsWindowEnabled(Window()) != 0; }
};

// Painting (ButtonPaint.cpp).
void ButtonPaint(ButtonState& s, WPARAM wParam);
// Owner-drawn buttons: asks the parent to draw now for a change of `action` (ODA_*).
void ButtonOwnerDraw(ButtonState& s, HDC dc, UINT action);

}  // namespace win::controls

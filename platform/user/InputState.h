#pragma once
// The state behind focus, activation, capture, the pointer and the keys. Internal to platform/user.

#include "platform/user/UserTypes.h"

namespace win::user {

struct InputState {
  HWND focus = nullptr;
  HWND active = nullptr;
  HWND capture = nullptr;
  POINT cursor;
  HCURSOR cursorShape = nullptr;
  // Per virtual key: 0x80 while down, 0x01 toggled by each press.
  BYTE asyncKeys[256] = {};
  BYTE syncKeys[256] = {};

  // The last button press, for double clicks.
  UINT lastDownMessage = 0;
  HWND lastDownWindow = nullptr;
  DWORD lastDownTime = 0;
  POINT lastDownAt;
  UINT doubleClickTime = 500;

  // TrackMouseEvent(TME_LEAVE).
  HWND tracked = nullptr;
  DWORD trackFlags = 0;
};

InputState& Input();

}  // namespace win::user

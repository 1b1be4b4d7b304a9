#pragma once
// The system button class "BUTTON": push buttons, check boxes, radio buttons, group boxes and
// owner-drawn buttons. A click is told to the parent as WM_COMMAND with BN_CLICKED in the high
// word of wParam, the control id in the low word and the button in lParam.

#include "platform/user/UserTypes.h"

namespace win {

inline constexpr char WC_BUTTONA[] = "BUTTON";

// The type, in the low four bits of the style.
enum : DWORD {
  BS_PUSHBUTTON = 0x0000,
  BS_DEFPUSHBUTTON = 0x0001,  // drawn with a dark outer frame
  BS_CHECKBOX = 0x0002,
  BS_AUTOCHECKBOX = 0x0003,  // a click toggles the check
  BS_RADIOBUTTON = 0x0004,
  BS_3STATE = 0x0005,
  BS_AUTO3STATE = 0x0006,  // a click cycles unchecked, checked, indeterminate
  BS_GROUPBOX = 0x0007,
  BS_AUTORADIOBUTTON =
      0x0009,             // a click checks it and unchecks the other radio buttons of its group
  BS_OWNERDRAW = 0x000B,  // the parent draws it (WM_DRAWITEM, ODT_BUTTON)
  BS_TYPEMASK = 0x000F,
  BS_LEFTTEXT = 0x0020,  // check boxes and radio buttons: the box right of the text
  BS_RIGHTBUTTON = BS_LEFTTEXT,
  BS_LEFT = 0x0100,
  BS_RIGHT = 0x0200,
  BS_CENTER = 0x0300,
  BS_TOP = 0x0400,
  BS_BOTTOM = 0x0800,
  BS_VCENTER = 0x0C00,
  BS_PUSHLIKE = 0x1000,  // check boxes and radio buttons drawn as push buttons
  BS_MULTILINE = 0x2000,
  BS_FLAT = 0x8000,
};

enum : UINT {
  BM_GETCHECK = 0x00F0,  // -> BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
  BM_SETCHECK = 0x00F1,  // wParam the check state
  BM_GETSTATE = 0x00F2,  // -> the check state | BST_PUSHED | BST_FOCUS
  BM_SETSTATE = 0x00F3,  // wParam TRUE shows the button pushed, FALSE releases it
  BM_SETSTYLE = 0x00F4,  // wParam the new style's low word, lParam TRUE redraws
  BM_CLICK = 0x00F5,     // clicks the button as the user would
};

enum : LRESULT {
  BST_UNCHECKED = 0x0000,
  BST_CHECKED = 0x0001,
  BST_INDETERMINATE = 0x0002,
  BST_PUSHED = 0x0004,
  BST_FOCUS = 0x0008,
};

// WM_COMMAND notification codes.
enum : WORD {
  BN_CLICKED = 0,
  BN_PAINT = 1,
  BN_HILITE = 2,
  BN_UNHILITE = 3,
  BN_DISABLE = 4,
  BN_DOUBLECLICKED = 5,
  BN_SETFOCUS = 6,
  BN_KILLFOCUS = 7,
};

}  // namespace win

#pragma once
// Keyboard focus, activation, mouse capture, mouse tracking, key state and the cursor.
// Input itself enters through the backend (Backend.h: InjectMouse, InjectKey).

#include "platform/user/UserTypes.h"
#include "platform/user/VirtualKeys.h"

namespace win {

HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();

HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

enum : DWORD {
  TME_HOVER = 0x00000001,
  TME_LEAVE = 0x00000002,
  TME_NONCLIENT = 0x00000010,
  TME_QUERY = 0x40000000,
  TME_CANCEL = 0x80000000,
};
constexpr DWORD HOVER_DEFAULT = 0xFFFFFFFF;
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track);

// The high bit is set while the key is down; GetKeyState's low bit toggles with each press.
// GetKeyState answers the state as of the message last retrieved from the queue,
// GetAsyncKeyState the state now.
SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);

BOOL GetCursorPos(LPPOINT point);
BOOL SetCursorPos(int x, int y);

// Predefined cursors for LoadCursorA(nullptr, IDC_...).
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCEA(32512);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCEA(32513);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCEA(32514);
inline const LPCSTR IDC_CROSS = MAKEINTRESOURCEA(32515);
inline const LPCSTR IDC_UPARROW = MAKEINTRESOURCEA(32516);
inline const LPCSTR IDC_SIZE = MAKEINTRESOURCEA(32640);
inline const LPCSTR IDC_ICON = MAKEINTRESOURCEA(32641);
inline const LPCSTR IDC_SIZENWSE = MAKEINTRESOURCEA(32642);
inline const LPCSTR IDC_SIZENESW = MAKEINTRESOURCEA(32643);
inline const LPCSTR IDC_SIZEWE = MAKEINTRESOURCEA(32644);
inline const LPCSTR IDC_SIZENS = MAKEINTRESOURCEA(32645);
inline const LPCSTR IDC_SIZEALL = MAKEINTRESOURCEA(32646);
inline const LPCSTR IDC_NO = MAKEINTRESOURCEA(32648);
inline const LPCSTR IDC_HAND = MAKEINTRESOURCEA(32649);
inline const LPCSTR IDC_APPSTARTING = MAKEINTRESOURCEA(32650);
inline const LPCSTR IDC_HELP = MAKEINTRESOURCEA(32651);

// Only the predefined cursors exist; anything else answers nullptr.
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// The predefined id behind a cursor handle (32512 for IDC_ARROW), 0 if it is none.
WORD CursorId(HCURSOR cursor);

// The system's double-click settings: time in ms, and the size of the rectangle the second click
// must fall in.
UINT GetDoubleClickTime();
BOOL SetDoubleClickTime(UINT milliseconds);

}  // namespace win

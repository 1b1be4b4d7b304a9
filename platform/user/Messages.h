#pragma once
// Sending and posting messages, the message queue and the default window procedure.
//
// There is one queue for the process (one user-interface thread). PeekMessageA and GetMessageA
// answer, in this order: posted messages, input messages, WM_QUIT after PostQuitMessage, then
// WM_PAINT for a window that needs painting, then WM_TIMER for a timer that is due; the last two
// are made up when asked for, so there is at most one of each per window or timer.

#include "platform/user/UserTypes.h"
#include "platform/user/WindowMessages.h"

namespace win {

enum : UINT { PM_NOREMOVE = 0x0000, PM_REMOVE = 0x0001, PM_NOYIELD = 0x0002 };

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Answers 0 for WM_QUIT, -1 for a bad argument, otherwise non-zero. With nothing to answer it
// waits for the backend's next input, timer or message.
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL WaitMessage();
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
BOOL InSendMessage();

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Time and screen position of the message last retrieved from the queue.
LONG GetMessageTime();
DWORD GetMessagePos();

}  // namespace win

/*
 * Stores posted and input messages in two deques and carries them to window procedures.
 * PeekMessageA and GetMessageA share Retrieve, which stops at the first source with a match. Input
 * is completed by PrepareInputMessage on removal, so synchronous key state and mouse activation
 * follow the order in which messages are taken. DispatchMessageA then calls a timer procedure or
 * goes through Send to the window's own procedure.
 */
#include <algorithm>
#include <deque>

#include "platform/user/Backend.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Timers.h"
#include "platform/user/UserInternal.h"

namespace win::user {
namespace {

struct Queue {
  std::deque<MSG> posted;
  std::deque<MSG> input;
  // Quitting is a flag, not a queue entry, so messages already waiting are answered first and
  // repeated calls leave one WM_QUIT with the latest code.
  bool quitPending = false;
  int quitCode = 0;
  MSG last;  // the message last retrieved
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

// A handle of -1 selects messages without a window, and null accepts any window. Otherwise the
// handle must match exactly, so a parent's filter doesn't pick up its children's messages. Two
// zero limits mean no range; a minimum of 0x100 with a maximum of 0 matches nothing.
bool InFilter(const MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (hwnd == reinterpret_cast<HWND>(-1)) {
    if (msg.hwnd) return false;
  } else if (hwnd && msg.hwnd != hwnd) {
    return false;
  }
  if (filterMin == 0 && filterMax == 0) return true;
  return msg.message >= filterMin && msg.message <= filterMax;
}

MSG Stamp(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg{hwnd, message, wParam, lParam, GetTickCount(), {}};
  GetCursorPos(&msg.pt);
  return msg;
}

// Takes the first message of `from` that passes the filter; messages for windows that are gone
// are dropped on the way.
bool TakeFrom(std::deque<MSG>& from, MSG* out, HWND hwnd, UINT filterMin, UINT filterMax,
              bool remove) {
  for (auto it = from.begin(); it != from.end();) {
    // This happens on a peek too, and before the filter is looked at.
    if (it->hwnd && !FindWindow(it->hwnd)) {
      it = from.erase(it);
      continue;
    }
    if (InFilter(*it, hwnd, filterMin, filterMax)) {
      *out = *it;
      if (remove) from.erase(it);
      return true;
    }
    ++it;
  }
  return false;
}

bool TakeInput(MSG* out, HWND hwnd, UINT filterMin, UINT filterMax, bool remove) {
  Queue& queue = TheQueue();
  // On removal the message leaves the deque before it is prepared, because preparing can run
  // window procedures that use the queue themselves. A peek skips preparation, so it may show a
  // message that a later removal swallows.
  while (TakeFrom(queue.input, out, hwnd, filterMin, filterMax, remove)) {
    if (!remove || PrepareInputMessage(*out)) return true;
  }
  return false;
}

bool TakePaint(MSG* out, HWND hwnd, UINT filterMin, UINT filterMax, bool remove) {
  if (hwnd == reinterpret_cast<HWND>(-1)) return false;
  MSG probe{nullptr, WM_PAINT, 0, 0, 0, {}};
  if (!InFilter(probe, nullptr, filterMin, filterMax)) return false;
  // When removing, a window for which PaintFrameOnly answers true gets no WM_PAINT and the search
  // starts again. The loop relies on that window no longer being found.
  Window* target = FindPaintTarget(hwnd);
  while (target && remove && PaintFrameOnly(target)) target = FindPaintTarget(hwnd);
  if (!target) return false;
  *out = Stamp(target->handle, WM_PAINT, 0, 0);
  if (remove) target->internalPaint = false;
  return true;
}

bool TakeTimer(MSG* out, HWND hwnd, UINT filterMin, UINT filterMax, bool remove) {
  MSG probe{nullptr, WM_TIMER, 0, 0, 0, {}};
  if (!InFilter(probe, nullptr, filterMin, filterMax)) return false;
  if (!TakeDueTimer(hwnd, remove, out)) return false;
  // Stamping again sets the time and pointer position while keeping the timer id and its
  // procedure.
  MSG stamped = Stamp(out->hwnd, WM_TIMER, out->wParam, out->lParam);
  *out = stamped;
  return true;
}

bool Retrieve(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove) {
  Queue& queue = TheQueue();
  bool found = TakeFrom(queue.posted, msg, hwnd, filterMin, filterMax, remove) ||
               TakeInput(msg, hwnd, filterMin, filterMax, remove);
  // WM_QUIT is not tested against the window or range filter. A peek leaves the flag set, so the
  // quit is answered again.
  if (!found && queue.quitPending) {
    *msg = Stamp(nullptr, WM_QUIT, WPARAM(queue.quitCode), 0);
    if (remove) queue.quitPending = false;
    found = true;
  }
  found = found || TakePaint(msg, hwnd, filterMin, filterMax, remove) ||
          TakeTimer(msg, hwnd, filterMin, filterMax, remove);
  // Peeks don't count as retrieval, so GetMessageTime and GetMessagePos keep describing the last
  // message removed.
  if (found && remove) queue.last = *msg;
  return found;
}

}  // namespace

void PostInputMessage(const MSG& msg) { TheQueue().input.push_back(msg); }

void RunPendingMessages() {
  WindowGuard guard;
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Removing WM_QUIT cleared the flag; setting it again lets the outer message loop see the
      // quit too.
      PostQuitMessage(int(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

LRESULT Send(Window* window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!window || window->destroyed) return 0;
  WindowGuard guard;
  WNDPROC proc = window->wndProc;
  return proc ? proc(window->handle, message, wParam, lParam)
              : DefWindowProcA(window->handle, message, wParam, lParam);
}

}  // namespace win::user

namespace win {

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return user::Send(user::FindWindow(hwnd), message, wParam, lParam);
}

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !user::FindWindow(hwnd)) return FALSE;
  user::TheQueue().posted.push_back(user::Stamp(hwnd, message, wParam, lParam));
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  user::Queue& queue = user::TheQueue();
  queue.quitPending = true;
  queue.quitCode = exitCode;
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  if (!msg) return FALSE;
  // Polling comes first so that input queued during the poll can be answered by this same call.
  backend::Current().PollInput();
  return user::Retrieve(msg, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0);
}

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (!msg || (hwnd && hwnd != reinterpret_cast<HWND>(-1) && !user::FindWindow(hwnd))) return -1;
  // WaitMessage may report a message that preparation then swallows, hence the loop. A failed wait
  // also gives -1, which is non-zero, so callers can't rely on a plain truth test.
  while (!user::Retrieve(msg, hwnd, filterMin, filterMax, true)) {
    if (!WaitMessage()) return -1;
  }
  return msg->message == WM_QUIT ? 0 : 1;
}

BOOL WaitMessage() {
  MSG probe;
  if (user::Retrieve(&probe, nullptr, 0, 0, false)) return TRUE;
  const std::uint64_t due = user::NextTimerDue();
  const std::uint64_t now = user::Now();
  // The highest value stands for no timer, so real delays are capped one below it. A timer due at
  // 1500 when it is 1200 waits 300; an overdue one waits 0.
  std::uint32_t timeout = 0xFFFFFFFF;
  if (due != UINT64_MAX)
    timeout = due <= now ? 0 : std::uint32_t(std::min<std::uint64_t>(due - now, 0xFFFFFFFE));
  return backend::Current().WaitForInput(timeout) ? TRUE : FALSE;
}

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    // The timer may have been stopped since its message was taken, so id and procedure are checked
    // together before the call.
    if (!user::TimerProcIsLive(msg->wParam, proc)) return 0;
    proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
    return 0;
  }
  user::Window* window = user::FindWindow(msg->hwnd);
  if (!window) return 0;
  // The guard spans FinishPaintMessage as well, which still uses the window pointer after a
  // procedure that may have destroyed the window.
  user::WindowGuard guard;
  const LRESULT result = user::Send(window, msg->message, msg->wParam, msg->lParam);
  if (msg->message == WM_PAINT) user::FinishPaintMessage(window);
  return result;
}

BOOL InSendMessage() { return FALSE; }

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!proc) return 0;
  user::WindowGuard guard;
  return proc(hwnd, message, wParam, lParam);
}

LONG GetMessageTime() { return LONG(user::TheQueue().last.time); }

DWORD GetMessagePos() {
  const POINT& pt = user::TheQueue().last.pt;
  return DWORD(MAKELONG(WORD(pt.x), WORD(pt.y)));
}

}  // namespace win

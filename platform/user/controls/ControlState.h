#pragma once
// The C++ state behind a built-in control's window, kept in the class's first window word.
//
// A parent's answer to a notification may destroy the control while its window procedure is
// still running further up the stack. The state therefore outlives WM_NCDESTROY until the
// outermost call into the procedure returns; code that sent a message checks `Gone()`.

#include "platform/user/Messages.h"
#include "platform/user/Window.h"

namespace win::controls {

class ControlState {
 public:
  explicit ControlState(HWND window) : FWindow(window) {}
  virtual ~ControlState() = default;
  ControlState(const ControlState&) = delete;
  ControlState& operator=(const ControlState&) = delete;

  HWND Window() const { return FWindow; }
  bool Gone() const { return FGone; }

  // The font WM_SETFONT gave the control; nullptr draws with the default GUI font.
  HFONT font = nullptr;

 private:
  friend class StateScope;
  HWND FWindow = nullptr;
  bool FGone = false;
  int FDepth = 0;
};

// Holds the state for one call of the window procedure.
class StateScope {
 public:
  explicit StateScope(ControlState* state) : FState(state) {
    if (FState) ++FState->FDepth;
  }
  ~StateScope() {
    if (FState && --FState->FDepth == 0 && FState->FGone) delete FState;
  }
  StateScope(const StateScope&) = delete;
  StateScope& operator=(const StateScope&) = delete;

  // WM_NCDESTROY: the window forgets the state, which goes when the last scope ends.
  void Retire() {
    SetWindowLongPtrA(FState->FWindow, 0, 0);
    FState->FGone = true;
  }

 private:
  ControlState* FState = nullptr;
};

// The window words a control class needs for its state.
constexpr int kStateWindowBytes = int(sizeof(void*));

template <class State>
State* StateOf(HWND hwnd) {
  return static_cast<State*>(reinterpret_cast<ControlState*>(GetWindowLongPtrA(hwnd, 0)));
}

// The body of every control's window procedure: makes the state on WM_NCCREATE, passes every
// message to `handle(state, ...)` and retires the state on WM_NCDESTROY.
template <class State, class Handler>
LRESULT RunControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, Handler handle) {
  if (message == WM_NCCREATE && !StateOf<State>(hwnd))
    SetWindowLongPtrA(hwnd, 0,
                      reinterpret_cast<LONG_PTR>(static_cast<ControlState*>(new State(hwnd))));
  State* state = StateOf<State>(hwnd);
  if (!state) return DefWindowProcA(hwnd, message, wParam, lParam);
  StateScope scope(state);
  if (message == WM_NCDESTROY) {
    scope.Retire();
    return DefWindowProcA(hwnd, message, wParam, lParam);
  }
  return handle(*state, message, wParam, lParam);
}

}  // namespace win::controls

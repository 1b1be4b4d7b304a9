/*
 * Runs the message loop and keeps the state that spans windows: the main form, the control under
 * the mouse and the current hint. Run repeats HandleMessage, which takes one message through
 * ProcessMessage or, with the queue empty, goes to Idle. Before dispatch a message may end the
 * hint, change the mouse control or, if a key, be consumed by a control. Hints share one timer on
 * a hidden window: HintMouseMessage arms it, HintTimerExpired answers it, and ActivateHint may arm
 * it again. The control pointers kept here are plain ones, so a dying control must pass through
 * ControlDestroyed.
 */
#include "platform/vcl/forms/Application.h"

#include <cstdio>

#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Rect.h"
#include "platform/user/Timers.h"
#include "platform/user/Window.h"
#include "platform/vcl/controls/ControlCanvas.h"
#include "platform/vcl/controls/DeletionGuard.h"
#include "platform/vcl/controls/WinControl.h"
#include "platform/vcl/forms/Form.h"
#include "platform/vcl/forms/HintWindow.h"
#include "platform/vcl/forms/Screen.h"

namespace vcl {

TApplication* Application = nullptr;

namespace {

// One id serves showing, hiding and reshowing; FHintTimerAction tells which of them the running
// timer stands for.
constexpr win::UINT_PTR kHintTimerId = 1;
constexpr const char* kApplicationWindowClass = "TApplication";
// How far below the pointer's hot spot a hint appears.
constexpr Integer kCursorHeightMargin = 20;

// The coordinates are signed: with the mouse captured, a point left of the client area may arrive
// as 0xFFFB, which must read as -5 and not 65531.
TPoint MousePos(const TMessage& Message) {
  return TPoint{win::GET_X_LPARAM(Message.LParam), win::GET_Y_LPARAM(Message.LParam)};
}

// The control whose hint is shown: the nearest one up the parents that shows hints.
TControl* HintControlFor(TControl* Control) {
  TControl* c = Control;
  while (c && !c->GetShowHint()) c = c->GetParent();
  if (c && c->IsDesigning()) return nullptr;
  return c;
}

}  // namespace

// "Save|Saves the file" gives "Save" here and "Saves the file" from GetLongHint; without a bar
// both return the whole text.
String GetShortHint(const String& Hint) {
  const auto bar = Hint.find('|');
  return bar == String::npos ? Hint : Hint.substr(0, bar);
}

String GetLongHint(const String& Hint) {
  const auto bar = Hint.find('|');
  return bar == String::npos ? Hint : Hint.substr(bar + 1);
}

win::LRESULT ApplicationWindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam,
                                   win::LPARAM lParam) {
  // Messages already arrive while CreateWindowExA is running, before FHandle is set, so the handle
  // is compared and anything else gets the default handling.
  if (msg == win::WM_TIMER && wParam == kHintTimerId && Application &&
      Application->FHandle == hwnd) {
    Application->HintTimerExpired();
    return 0;
  }
  return win::DefWindowProcA(hwnd, msg, wParam, lParam);
}

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {
  win::WNDCLASSA wc;
  if (!win::GetClassInfoA(nullptr, kApplicationWindowClass, &wc)) {
    wc = win::WNDCLASSA();
    wc.lpfnWndProc = &ApplicationWindowProc;
    wc.lpszClassName = kApplicationWindowClass;
    win::RegisterClassA(&wc);
  }
  FHandle = win::CreateWindowExA(win::WS_EX_TOOLWINDOW, kApplicationWindowClass, "", win::WS_POPUP,
                                 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
}

TApplication::~TApplication() {
  // The timer belongs to FHandle, so it is stopped while that window still exists.
  StopHintTimer();
  // The forms go first, while the application still answers them.
  DestroyComponents();
  if (FHandle) win::DestroyWindow(FHandle);
  if (Application == this) Application = nullptr;
}

// ---- The loop

void TApplication::Run() {
  if (FMainForm) FMainForm->Show();
  while (!FTerminated) HandleMessage();
}

void TApplication::ProcessMessages() {
  win::MSG msg;
  // Idle is not called here, so an empty queue ends the loop instead of waiting for the next
  // message.
  while (ProcessMessage(msg)) {
  }
}

void TApplication::HandleMessage() {
  win::MSG msg;
  if (!ProcessMessage(msg)) Idle();
}

void TApplication::Terminate() {
  if (FTerminated) return;
  // Set at once, so Run and ShowModal stop after the current message without first having to fetch
  // WM_QUIT.
  FTerminated = true;
  win::PostQuitMessage(0);
}

bool TApplication::ProcessMessage(win::MSG& Msg) {
  if (!win::PeekMessageA(&Msg, nullptr, 0, 0, win::PM_REMOVE)) return false;
  if (Msg.message == win::WM_QUIT) {
    FTerminated = true;
    return true;
  }
  // Both run before dispatch, so a click handler finds the old hint gone and the mouse control up
  // to date.
  IsHintMsg(Msg);
  TrackMouse(Msg);
  // A consumed key is not translated either, so no WM_CHAR follows it.
  if (!IsKeyMsg(Msg)) {
    win::TranslateMessage(&Msg);
    win::DispatchMessageA(&Msg);
  }
  return true;
}

// A key goes first, as CN_ + the message, to the nearest control window of the focus (or of
// the capture); a non-zero answer consumes it.
bool TApplication::IsKeyMsg(win::MSG& Msg) {
  if (!IsKeyMessage(Msg.message)) return false;
  win::HWND wnd = win::GetCapture();
  if (!wnd) {
    // The focus may be in a window that is not a control, such as one nested inside a control; its
    // nearest control ancestor then answers. With no such ancestor the window itself is asked.
    wnd = Msg.hwnd;
    while (wnd && !FindControl(wnd)) wnd = win::GetParent(wnd);
    if (!wnd) wnd = Msg.hwnd;
  } else if (!FindControl(wnd)) {
    return false;
  }
  return win::SendMessageA(wnd, CN_BASE + Msg.message, Msg.wParam, Msg.lParam) != 0;
}

// Keys, clicks and activation put an end to the hint on show.
void TApplication::IsHintMsg(const win::MSG& Msg) {
  // A hint still waiting for its timer is left alone; these messages end just a visible one.
  if (!FHintWindow || !FHintWindow->IsHintVisible()) return;
  switch (Msg.message) {
    case win::WM_KEYDOWN:
    case win::WM_SYSKEYDOWN:
    case win::WM_LBUTTONDOWN:
    case win::WM_RBUTTONDOWN:
    case win::WM_MBUTTONDOWN:
    case win::WM_NCLBUTTONDOWN:
    case win::WM_ACTIVATE:
    case win::WM_ACTIVATEAPP:
      CancelHint();
      break;
  }
}

void TApplication::TrackMouse(const win::MSG& Msg) {
  if (IsMouseMessage(Msg.message) || Msg.message == win::WM_MOUSELEAVE) UpdateMouseControl(Msg.pt);
}

void TApplication::UpdateMouseControl(const TPoint& ScreenPos) {
  TControl* target = FindDragTarget(ScreenPos, true);
  // While a control holds the capture, no other control counts as being under the mouse.
  if (TControl* captured = GetCaptureControl(); captured && target != captured) target = nullptr;
  const win::HWND window = win::WindowFromPoint(ScreenPos);
  if (window && window != FTrackedWindow && FindControl(window)) {
    win::TRACKMOUSEEVENT track;
    track.dwFlags = win::TME_LEAVE;
    track.hwndTrack = window;
    win::TrackMouseEvent(&track);
    FTrackedWindow = window;
  }
  if (target == FMouseControl) return;
  TControl* left = FMouseControl;
  // Stored before the messages go out: a CM_MOUSELEAVE handler may free the target or move the
  // mouse control on, and the comparison below then skips CM_MOUSEENTER.
  FMouseControl = target;
  if (left) left->Perform(CM_MOUSELEAVE, 0, 0);
  if (FMouseControl == target && target) target->Perform(CM_MOUSEENTER, 0, 0);
}

// Frees the DCs nobody holds, lets the forms' actions update, and waits for the next message.
void TApplication::Idle() {
  TControlCanvas::FreeDeviceContexts();
  // OnIdle may set this to false to be called again without waiting for a message.
  bool done = true;
  if (FOnIdle) FOnIdle(this, done);
  if (Screen) {
    for (Integer i = 0; i < Screen->GetFormCount(); ++i) {
      TCustomForm* form = Screen->GetForm(i);
      if (form->GetVisible()) form->InitiateAction();
    }
  }
  if (done && !FTerminated) win::WaitMessage();
}

// ---- Exceptions

void TApplication::HandleException(TObject*, const Exception& E) {
  if (FOnException) {
    FOnException(this, E);
  } else {
    ShowException(E);
  }
}

void TApplication::ShowException(const Exception& E) {
  std::fprintf(stderr, "%s\n", E.Message().c_str());
}

void TApplication::ControlDestroyed(TControl* Control) {
  // Cleared before CancelHint can run below, which would otherwise call into the hint window being
  // destroyed.
  if (Control == FHintWindow) FHintWindow = nullptr;
  if (FMainForm == Control) FMainForm = nullptr;
  if (FMouseControl == Control) FMouseControl = nullptr;
  if (FHintControl == Control) CancelHint();
}

// ---- Hints

void TApplication::SetShowHint(bool Value) {
  if (Value == FShowHint) return;
  FShowHint = Value;
  if (!Value) CancelHint();
}

void TApplication::HintMouseMessage(TControl* Control, const TMessage& Message) {
  if (!FShowHint) return;
  const TPoint screen = Control->ClientToScreen(MousePos(Message));
  TControl* newControl = HintControlFor(FindDragTarget(screen, true));
  if (!newControl) {
    CancelHint();
    return;
  }
  // The rectangle is empty until a hint has been shown, so while one is pending each further move
  // restarts the wait, and the hint comes up once the mouse rests.
  if (newControl == FHintControl && win::PtInRect(&FHintCursorRect, screen)) return;
  const bool wasActive = FHintActive;
  Integer pause = wasActive ? FHintShortPause : FHintPause;
  // The control may change the pause; a negative value means no hint. With the defaults it is
  // offered 500, or 50 when a hint was active.
  newControl->Perform(CM_HINTSHOWPAUSE, wasActive, reinterpret_cast<win::LPARAM>(&pause));
  CancelHint();
  if (pause < 0) return;
  // CancelHint has just cleared this flag; putting it back keeps the short pause for moves made
  // before the timer fires.
  FHintActive = wasActive;
  FHintControl = newControl;
  StartHintTimer(pause, THintTimerAction::Show);
}

void TApplication::StartHintTimer(Integer Interval, THintTimerAction Action) {
  StopHintTimer();
  FHintTimerAction = Action;
  FHintTimerRunning = win::SetTimer(FHandle, kHintTimerId, win::UINT(Interval), nullptr) != 0;
}

void TApplication::StopHintTimer() {
  if (!FHintTimerRunning) return;
  win::KillTimer(FHandle, kHintTimerId);
  FHintTimerRunning = false;
}

void TApplication::HintTimerExpired() {
  // A window timer repeats until killed, so this makes it fire once. It must precede ActivateHint,
  // which may start the next one.
  StopHintTimer();
  switch (FHintTimerAction) {
    case THintTimerAction::Show:
    case THintTimerAction::Reshow: {
      win::POINT p;
      win::GetCursorPos(&p);
      ActivateHint(p);
      break;
    }
    case THintTimerAction::Hide:
      // FHintControl and FHintCursorRect stay set, so the hint does not return while the mouse
      // remains inside that rectangle.
      HideHint();
      break;
  }
}

void TApplication::ActivateHint(const TPoint& CursorPos) {
  if (!FHintControl) return;
  // The control's CM_HINTSHOW handler may free the control itself.
  TDeletionGuard guard(FHintControl);
  THintInfo info;
  info.HintControl = FHintControl;
  info.HintPos = TPoint{CursorPos.x, CursorPos.y + kCursorHeightMargin};
  info.HintMaxWidth = Screen ? Screen->GetWidth() : 0;
  info.HintColor = FHintColor;
  info.CursorRect = FHintControl->GetClientRect();
  info.CursorPos = FHintControl->ScreenToClient(CursorPos);
  info.HintStr = GetShortHint(FHintControl->GetHint());
  info.HideTimeout = FHintHidePause;
  bool canShow = FHintControl->Perform(CM_HINTSHOW, 0, reinterpret_cast<win::LPARAM>(&info)) == 0;
  if (!guard.Alive()) return;
  if (canShow && FOnShowHint) FOnShowHint(this, info.HintStr, canShow, info);
  FHintActive = canShow;
  if (!canShow || info.HintStr.empty()) {
    HideHint();
    return;
  }
  // CursorRect is in client coordinates, but HintMouseMessage compares screen points, so it is
  // converted here.
  const TPoint topLeft =
      FHintControl->ClientToScreen(TPoint{info.CursorRect.left, info.CursorRect.top});
  FHintCursorRect =
      Bounds(topLeft.x, topLeft.y, RectWidth(info.CursorRect), RectHeight(info.CursorRect));
  if (!FHintWindow) FHintWindow = new THintWindow(this);
  FHintWindow->SetColor(info.HintColor);
  TRect r = FHintWindow->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
  win::OffsetRect(&r, info.HintPos.x, info.HintPos.y);
  FHintWindow->ActivateHint(r, info.HintStr);
  // Reshowing wins over hiding: with both timeouts positive the hint is asked for again and no
  // hide timer runs. With neither, it stays until something cancels it.
  if (info.ReshowTimeout > 0) {
    StartHintTimer(info.ReshowTimeout, THintTimerAction::Reshow);
  } else if (info.HideTimeout > 0) {
    StartHintTimer(info.HideTimeout, THintTimerAction::Hide);
  }
}

void TApplication::HideHint() {
  if (FHintWindow) FHintWindow->ReleaseHandle();
}

void TApplication::CancelHint() {
  StopHintTimer();
  HideHint();
  FHintControl = nullptr;
  FHintActive = false;
  FHintCursorRect = TRect{};
}

}  // namespace vcl

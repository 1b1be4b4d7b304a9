#pragma once
// TApplication: the message loop, exception reporting, the hint machinery and the forms the
// program creates. `Application` exists between InitFormsUnit() and DoneFormsUnit().
//
// Hints: a mouse move over a control whose ShowHint is true starts the hint timer (HintPause,
// or HintShortPause while a hint is already up); when it fires, the control is asked with
// CM_HINTSHOW (THintInfo in LParam, result 0 shows) and the hint window appears at HintPos.
// Leaving CursorRect asks again; HideTimeout (default HintHidePause) hides it.

#include "platform/user/UserTypes.h"
#include "platform/vcl/controls/Control.h"

namespace vcl {

class TCustomForm;
class THintWindow;

using TExceptionEvent = TEvent<const Exception&>;
using TIdleEvent = TEvent<bool&>;
using TShowHintEvent = TEvent<String&, bool&, THintInfo&>;

class TApplication : public TComponent {
  ZU_CLASS(TApplication, TComponent)

  explicit TApplication(TComponent* AOwner);
  ~TApplication() override;

  void Initialize() {}
  // Creates a form of class T owned by the application; the first becomes the main form.
  template <class T>
  void CreateForm(T*& Reference) {
    Reference = new T(this);
    Reference->AfterConstruction();
    if (!FMainForm) FMainForm = Reference;
  }
  // Shows the main form and handles messages until Terminate (or the main form closes).
  void Run();
  // Handles every message waiting, then returns.
  void ProcessMessages();
  // Handles one message, or idles when there is none (which waits for the next one).
  void HandleMessage();
  void Terminate();
  bool GetTerminated() const { return FTerminated; }

  // OnException when assigned, otherwise ShowException.
  void HandleException(TObject* Sender, const Exception& E);
  // Writes the message to the standard error stream (there is no message box).
  virtual void ShowException(const Exception& E);

  TCustomForm* GetMainForm() const { return FMainForm; }
  void SetMainForm(TCustomForm* Value) { FMainForm = Value; }
  const String& GetTitle() const { return FTitle; }
  void SetTitle(const String& Value) { FTitle = Value; }
  // The hidden window that owns the application's timers.
  win::HWND GetHandle() const { return FHandle; }

  bool GetShowHint() const { return FShowHint; }
  void SetShowHint(bool Value);
  Integer GetHintPause() const { return FHintPause; }
  void SetHintPause(Integer Value) { FHintPause = Value; }
  Integer GetHintHidePause() const { return FHintHidePause; }
  void SetHintHidePause(Integer Value) { FHintHidePause = Value; }
  Integer GetHintShortPause() const { return FHintShortPause; }
  void SetHintShortPause(Integer Value) { FHintShortPause = Value; }
  TColor GetHintColor() const { return FHintColor; }
  void SetHintColor(TColor Value) { FHintColor = Value; }
  THintWindow* GetHintWindow() const { return FHintWindow; }
  TControl* GetHintControl() const { return FHintControl; }
  // The control under the mouse, as CM_MOUSEENTER/CM_MOUSELEAVE last told.
  TControl* GetMouseControl() const { return FMouseControl; }

  // Called by every control's WndProc for WM_MOUSEMOVE.
  void HintMouseMessage(TControl* Control, const TMessage& Message);
  void ActivateHint(const TPoint& CursorPos);
  void CancelHint();
  void HideHint();
  // Sends CM_MOUSELEAVE and CM_MOUSEENTER when the control under the point changed.
  void UpdateMouseControl(const TPoint& ScreenPos);
  // A control is going away: forget it everywhere.
  void ControlDestroyed(TControl* Control);

  TExceptionEvent FOnException;
  TIdleEvent FOnIdle;
  TShowHintEvent FOnShowHint;
  TNotifyEvent FOnHint;

 private:
  enum class THintTimerAction { Show, Hide, Reshow };
  friend win::LRESULT ApplicationWindowProc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

  bool ProcessMessage(win::MSG& Msg);
  bool IsKeyMsg(win::MSG& Msg);
  void IsHintMsg(const win::MSG& Msg);
  void TrackMouse(const win::MSG& Msg);
  void Idle();
  void StartHintTimer(Integer Interval, THintTimerAction Action);
  void StopHintTimer();
  void HintTimerExpired();

  win::HWND FHandle = nullptr;
  TCustomForm* FMainForm = nullptr;
  String FTitle;
  bool FTerminated = false;
  bool FHandleCreated = false;

  bool FShowHint = true;
  Integer FHintPause = 500;
  Integer FHintHidePause = 2500;
  Integer FHintShortPause = 50;
  TColor FHintColor = clInfoBk;
  THintWindow* FHintWindow = nullptr;
  TControl* FHintControl = nullptr;
  TRect FHintCursorRect{};
  bool FHintActive = false;
  bool FHintTimerRunning = false;
  THintTimerAction FHintTimerAction = THintTimerAction::Show;
  TControl* FMouseControl = nullptr;
  win::HWND FTrackedWindow = nullptr;
};

extern TApplication* Application;

// The part of a hint before "|" (the whole hint without one).
String GetShortHint(const String& Hint);
String GetLongHint(const String& Hint);

}  // namespace vcl

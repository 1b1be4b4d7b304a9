/*
 * Implements top-level windows: their frame styles, placement, showing and closing, modal loop and
 * focus. A change of visibility arrives in CMShowingChanged, which places the form, fires its
 * events and shows or hides the window. WM_ACTIVATE leads through SetActive to SetWindowFocus,
 * while SetFocusedControl tells the controls which of them the focus leaves and enters.
 * FActiveControl is the control meant to have the focus, FFocusedControl the point that the exit
 * and enter messages have reached. Event handlers may free the form, so the code that goes on
 * after them holds a TDeletionGuard.
 */
#include "platform/vcl/forms/Form.h"

#include <algorithm>

#include "platform/classes/FormReader.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/SystemParameters.h"
#include "platform/user/Window.h"
#include "platform/vcl/controls/ControlConsts.h"
#include "platform/vcl/controls/DeletionGuard.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Screen.h"

namespace vcl {

// Climbs to the topmost parent and returns it if it is a form, otherwise null. A form without a
// parent returns itself, and a null control gives null.
TCustomForm* GetParentForm(const TControl* Control) {
  const TControl* c = Control;
  while (c && c->GetParent()) c = c->GetParent();
  return const_cast<TCustomForm*>(dynamic_cast<const TCustomForm*>(c));
}

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  // A new form starts hidden, and showing it is a separate step. The fields are written directly
  // here since there is no window yet to update.
  FVisible = false;
  FWidth = 320;
  FHeight = 240;
  SetColor(clBtnFace);
  SetParentFont(false);
  FCanvas = new TControlCanvas();
  FCanvas->SetControl(this);
  if (Screen) Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
  if (Screen) Screen->RemoveForm(this);
  FreeAndNil(FCanvas);
}

void TCustomForm::AfterConstruction() {
  TWinControl::AfterConstruction();
  // OnCreate fires here and not in the constructor, so the constructors of derived forms have
  // finished by then. Code that builds a form with plain new has to call AfterConstruction itself,
  // as TApplication::CreateForm does.
  DoCreate();
}

void TCustomForm::BeforeDestruction() {
  Destroying();
  // OnDestroy runs while the form is still whole and still known to Application and Screen; the
  // links are cut afterwards.
  DoDestroy();
  if (Application && Application->GetMainForm() == this) Application->SetMainForm(nullptr);
  if (Screen) Screen->RemoveForm(this);
  TWinControl::BeforeDestruction();
}

void TCustomForm::ReadForm(std::string_view Text, const String& FileName) {
  ReadComponentFromText(Text, FileName, this, GetOwner());
}

void TCustomForm::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  inherited::GetChildren(Proc, Root);
  // Components without a parent, such as non-visual ones, are reported just when this form is the
  // root being walked.
  if (Root != this) return;
  for (Integer i = 0; i < GetComponentCount(); ++i) {
    TComponent* component = GetComponent(i);
    if (!component->HasParent()) Proc(component);
  }
}

void TCustomForm::Loaded() {
  TWinControl::Loaded();
  // While loading, SetActiveControl accepts a control that cannot take the focus, because its
  // properties may not all be read yet. The check is made up for here.
  if (FActiveControl && !FActiveControl->CanFocus()) FActiveControl = nullptr;
}

void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  // Both focus pointers are plain ones, so a component being removed must be cleared from them.
  if (Operation != opRemove) return;
  if (AComponent == FActiveControl) FActiveControl = nullptr;
  if (AComponent == FFocusedControl) FFocusedControl = nullptr;
}

void TCustomForm::DoCreate() {
  if (FOnCreate) FOnCreate(this);
}

void TCustomForm::DoDestroy() {
  if (FOnDestroy) FOnDestroy(this);
}

void TCustomForm::DoShow() {
  if (FOnShow) FOnShow(this);
}

void TCustomForm::DoHide() {
  if (FOnHide) FOnHide(this);
}

void TCustomForm::DoClose(TCloseAction& Action) {
  if (FOnClose) FOnClose(this, Action);
}

// ---- The window

void TCustomForm::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  // The form becomes a top-level window: the child styles and the parent that the base class set
  // up are taken away again.
  Params.Style &= ~(win::WS_CHILD | win::WS_CLIPSIBLINGS);
  Params.WndParent = nullptr;
  Params.ExStyle &= ~win::WS_EX_CONTROLPARENT;
  // Narrowed in a copy, so the BorderIcons property keeps its value when the border style rules
  // some icons out.
  TBorderIcons icons = FBorderIcons;
  switch (FBorderStyle) {
    case bsNone:
      Params.Style |= win::WS_POPUP;
      icons = {};
      break;
    case bsSingle:
    case bsToolWindow:
      Params.Style |= win::WS_CAPTION | win::WS_BORDER;
      break;
    case bsSizeable:
    case bsSizeToolWin:
      Params.Style |= win::WS_CAPTION | win::WS_THICKFRAME;
      break;
    case bsDialog:
      Params.Style |= win::WS_POPUP | win::WS_CAPTION;
      Params.ExStyle |= win::WS_EX_DLGMODALFRAME;
      // The product of two sets is what they share: with system menu, minimise and maximise
      // chosen, a dialog keeps just the system menu.
      icons = icons * TBorderIcons{biSystemMenu, biHelp};
      break;
  }
  if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) {
    Params.ExStyle |= win::WS_EX_TOOLWINDOW;
    icons = icons * TBorderIcons{biSystemMenu};
  }
  if (icons.Contains(biSystemMenu)) Params.Style |= win::WS_SYSMENU;
  if (icons.Contains(biMinimize)) Params.Style |= win::WS_MINIMIZEBOX;
  if (icons.Contains(biMaximize)) Params.Style |= win::WS_MAXIMIZEBOX;
  // The system picks the place only until ApplyPosition has run; a window recreated later stays
  // where it was.
  if (!FPositioned && (FPosition == poDefault || FPosition == poDefaultPosOnly))
    Params.X = Params.Y = win::CW_USEDEFAULT;
  if (SizedBySystem()) Params.Width = Params.Height = win::CW_USEDEFAULT;
}

bool TCustomForm::SizedBySystem() const {
  // The system chooses the size just for a resizable frame that has not been positioned yet.
  return !FPositioned && (FPosition == poDefault || FPosition == poDefaultSizeOnly) &&
         (FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin);
}

// Before the window exists the frame is unknown; the client size asked for then is applied
// once it does.
void TCustomForm::SetClientSize(Integer ClientWidth, Integer ClientHeight) {
  if (HandleAllocated()) {
    // From the styles, not from the current client area, which a window smaller than its
    // frame does not have.
    win::RECT frame{0, 0, ClientWidth, ClientHeight};
    // The rectangle grows outwards from the client area. If the frame takes 8 at the sides and
    // bottom and 31 at the top, 300 by 200 becomes (-8, -31, 308, 208), a window of 316 by 239.
    win::AdjustWindowRectEx(&frame, win::DWORD(win::GetWindowLongA(GetHandle(), win::GWL_STYLE)),
                            win::FALSE,
                            win::DWORD(win::GetWindowLongA(GetHandle(), win::GWL_EXSTYLE)));
    SetBounds(FLeft, FTop, RectWidth(frame), RectHeight(frame));
    return;
  }
  FPendingClientSize = TSize{ClientWidth, ClientHeight};
  FHasPendingClientSize = true;
  // Until the window exists the client size stands in for the outer size; CreateWnd calls back
  // here to add the frame.
  SetBounds(FLeft, FTop, ClientWidth, ClientHeight);
}

void TCustomForm::CreateWnd() {
  const bool sizedBySystem = SizedBySystem();
  TWinControl::CreateWnd();
  // A size picked by the system must not be overwritten by the one asked for earlier.
  if (sizedBySystem) FHasPendingClientSize = false;
  if (FHasPendingClientSize) {
    FHasPendingClientSize = false;
    SetClientSize(FPendingClientSize.cx, FPendingClientSize.cy);
  }
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
  if (Value == FBorderStyle) return;
  FBorderStyle = Value;
  RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
  if (Value == FBorderIcons) return;
  FBorderIcons = Value;
  if (HandleAllocated()) RecreateWnd();
}

void TCustomForm::SetWindowState(TWindowState Value) {
  if (Value == FWindowState) return;
  FWindowState = Value;
  // On a hidden form the state is just stored; CMShowingChanged applies it when the form is shown.
  if (GetShowing()) {
    static constexpr int kCommands[] = {win::SW_SHOWNORMAL, win::SW_SHOWMINIMIZED,
                                        win::SW_SHOWMAXIMIZED};
    // The table is indexed by the state, so its order must follow TWindowState. CMShowingChanged
    // holds the same table.
    win::ShowWindow(GetHandle(), kCommands[Value]);
  }
}

void TCustomForm::ApplyPosition() {
  if (FPositioned) return;
  // Placement happens once; hiding and showing the form again leaves it where the user moved it.
  FPositioned = true;
  const TRect screen =
      Rect(0, 0, win::GetSystemMetrics(win::SM_CXSCREEN), win::GetSystemMetrics(win::SM_CYSCREEN));
  const TCustomForm* around = nullptr;
  switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter:
      return CenterOn(screen);
    case poMainFormCenter:
      around = Application ? Application->GetMainForm() : nullptr;
      break;
    case poOwnerFormCenter:
      around = dynamic_cast<const TCustomForm*>(GetOwner());
      break;
    default:
      return;
  }
  // Without another form that has a window to centre on, the screen is used instead.
  if (!around || around == this || !around->HandleAllocated()) return CenterOn(screen);
  CenterOn(Bounds(around->GetLeft(), around->GetTop(), around->GetWidth(), around->GetHeight()));
}

// Centred on the area, but never above or left of the work area, so the title bar of a form
// larger than the screen stays within reach.
void TCustomForm::CenterOn(const TRect& Area) {
  win::RECT work;
  win::SystemParametersInfoA(win::SPI_GETWORKAREA, 0, &work, 0);
  // On a 1920 by 1080 area a form of 320 by 240 lands at 800, 420. One 2000 wide would start at
  // -40 and is moved to the left edge of the work area.
  const Integer left = std::max<Integer>(work.left, Area.left + (RectWidth(Area) - FWidth) / 2);
  const Integer top = std::max<Integer>(work.top, Area.top + (RectHeight(Area) - FHeight) / 2);
  SetBounds(left, top, FWidth, FHeight);
}

// ---- Showing, hiding, closing

void TCustomForm::SetVisible(bool Value) {
  if (Value == GetVisible()) return;
  TWinControl::SetVisible(Value);
}

void TCustomForm::Show() {
  // The change of visibility leads to CMShowingChanged; for a form already visible only the
  // raising below has an effect.
  SetVisible(true);
  BringToFront();
}

void TCustomForm::CMShowingChanged(TMessage&) {
  TDeletionGuard guard(this);
  if (GetShowing()) {
    // Placed before OnShow, so the handler sees the final position and may change it, and before
    // ShowWindow, so the form does not jump on screen.
    ApplyPosition();
    DoShow();
    if (!guard.Alive()) return;
    static constexpr int kCommands[] = {win::SW_SHOWNORMAL, win::SW_SHOWMINIMIZED,
                                        win::SW_SHOWMAXIMIZED};
    win::ShowWindow(GetHandle(), kCommands[FWindowState]);
    if (FWindowState != wsMinimized) win::SetActiveWindow(GetHandle());
  } else {
    DoHide();
    if (!guard.Alive()) return;
    win::ShowWindow(GetHandle(), win::SW_HIDE);
    SetActive(false);
  }
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  // Closing is allowed unless the handler sets canClose to false.
  if (FOnCloseQuery) FOnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::Close() {
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  TDeletionGuard guard(this);
  DoClose(action);
  if (!guard.Alive() || action == caNone) return;
  // A modal form is not hidden or freed here: a result other than mrNone ends the loop in
  // ShowModal, which hides it. A result already set by a handler is kept.
  if (FInModal) {
    if (FModalResult == mrNone) FModalResult = mrCancel;
    return;
  }
  // Closing the main form ends the program whatever the action, unless that was caNone.
  if (Application && Application->GetMainForm() == this) {
    Application->Terminate();
    return;
  }
  switch (action) {
    case caHide:
      Hide();
      break;
    case caMinimize:
      SetWindowState(wsMinimized);
      break;
    case caFree:
      Release();
      break;
    default:
      break;
  }
}

TModalResult TCustomForm::ShowModal() {
  if (GetVisible() || FInModal) throw EInvalidOperation(SCannotShowModal);
  FInModal = true;
  FModalResult = mrNone;
  TDeletionGuard guard(this);
  Show();
  // Messages are handled in a nested loop until a result is set, the form is freed or the
  // application terminates. In the last case the result may still be mrNone.
  while (guard.Alive() && FModalResult == mrNone && Application && !Application->GetTerminated())
    Application->HandleMessage();
  // The form is gone, so no member may be touched, not even to read the result.
  if (!guard.Alive()) return mrCancel;
  const TModalResult result = FModalResult;
  FInModal = false;
  Hide();
  return result;
}

void TCustomForm::Release() {
  if (HandleAllocated()) {
    // Posted, not done at once, so a handler of this form still on the call stack can return
    // before the form is freed. Without a window there is nothing to post to.
    win::PostMessageA(GetHandle(), CM_RELEASE, 0, 0);
  } else {
    Free();
  }
}

void TCustomForm::CMRelease(TMessage&) { Free(); }

void TCustomForm::WMClose(TMessage&) { Close(); }

// ---- Focus

bool TCustomForm::CanFocus() const { return GetVisible() && GetEnabled(); }

void TCustomForm::SetFocus() {
  if (FActive) return;
  if (!GetVisible() || !GetEnabled()) throw EInvalidOperation(SCannotFocus);
  SetWindowFocus();
}

void TCustomForm::SetActiveControl(TWinControl* Control) {
  if (Control == FActiveControl) return;
  // The control must lie on this form and, once loading is over, be able to take the focus; null
  // clears the choice.
  const bool acceptable = !Control || (Control != this && GetParentForm(Control) == this &&
                                       (IsLoading() || Control->CanFocus()));
  if (!acceptable) throw EInvalidOperation(SCannotFocus);
  FActiveControl = Control;
  if (!IsLoading() && FActive) SetWindowFocus();
}

void TCustomForm::FocusControl(TWinControl* Control) {
  const bool wasActive = FActive;
  SetActiveControl(Control);
  // On a form already active SetActiveControl moves the focus; a showing but inactive one has to
  // be activated first.
  if (!wasActive && GetShowing()) {
    win::SetActiveWindow(GetHandle());
    SetWindowFocus();
  }
}

void TCustomForm::SetWindowFocus() {
  const win::HWND focus =
      (FActiveControl && !FDesigner) ? FActiveControl->GetHandle() : GetHandle();
  if (focus) win::SetFocus(focus);
}

void TCustomForm::DefocusControl(TWinControl* Control, bool Removing) {
  // The control may hold the focus through a child, so the whole branch is checked. Moving up to
  // the parent keeps later exit messages from reaching a removed control.
  if (Removing && Control->ContainsControl(FFocusedControl)) FFocusedControl = Control->GetParent();
  if (Control->ContainsControl(FActiveControl)) SetActiveControl(nullptr);
}

// CM_EXIT to every control the focus leaves (innermost first), CM_ENTER to every control it
// enters (outermost first), then CM_FOCUSCHANGED to the form and its children. A handler that
// moves the focus again ends the walk.
bool TCustomForm::SetFocusedControl(TWinControl* Control) {
  // Counted before the early return below, so that even a nested call refused there makes the
  // outer walk stop.
  ++FFocusCount;
  if (!FDesigner) FActiveControl = Control != this ? Control : nullptr;
  if (Screen) Screen->FocusedIn(this, Control);
  if (Control->GetControlState().Contains(csFocusing)) return false;
  const Integer count = FFocusCount;
  auto unchanged = [&] { return FFocusCount == count; };
  TDeletionGuard guard(Control);
  Control->SetControlState(Control->GetControlState() + TControlState{csFocusing});
  auto done = [&](bool result) {
    if (guard.Alive())
      Control->SetControlState(Control->GetControlState() - TControlState{csFocusing});
    return result;
  };
  if (!FFocusedControl) FFocusedControl = this;
  if (FFocusedControl != Control) {
    // Going from an edit on panel A to one on panel B sends CM_EXIT to the first edit and panel A,
    // then CM_ENTER to panel B and the second edit. The form contains both, so it gets neither.
    while (FFocusedControl && !FFocusedControl->ContainsControl(Control)) {
      TWinControl* leaving = FFocusedControl;
      // Advanced before CM_EXIT is sent: a handler that frees the leaving control or moves the
      // focus then finds the walk's position already correct.
      FFocusedControl = FFocusedControl->GetParent();
      leaving->Perform(CM_EXIT, 0, 0);
      if (!unchanged() || !guard.Alive()) return done(false);
    }
    while (FFocusedControl != Control) {
      // Climbs from the target to the direct child of the current position, so each pass enters
      // one level deeper.
      TWinControl* entering = Control;
      while (entering->GetParent() != FFocusedControl) entering = entering->GetParent();
      FFocusedControl = entering;
      entering->Perform(CM_ENTER, 0, 0);
      if (!unchanged() || !guard.Alive()) return done(false);
    }
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<win::LPARAM>(Control));
  }
  return done(true);
}

void TCustomForm::SetActive(bool Value) {
  if (Value == FActive) return;
  FActive = Value;
  if (Value) {
    // A form activated without a chosen control gives the focus to the first one FindNextControl
    // offers. OnActivate fires after the focus has been set.
    if (!FActiveControl && !IsDesigning())
      FActiveControl = FindNextControl(nullptr, true, true, false);
    SetWindowFocus();
    if (FOnActivate) FOnActivate(this);
  } else if (FOnDeactivate) {
    FOnDeactivate(this);
  }
}

void TCustomForm::WMActivate(TMessage& Message) {
  // The low word tells activation by click or otherwise from deactivation; the high word holds the
  // minimised state and must be masked off.
  SetActive(win::LOWORD(Message.WParam) != win::WA_INACTIVE);
}

// Tab moves through the tab order, the arrows among the focused control's siblings.
void TCustomForm::CMDialogKey(TMessage& Message) {
  // GetKeyState is negative while a key is down, so this means Alt is up. With Alt held, or with
  // Ctrl+Tab, the key goes on to the base class.
  if (win::GetKeyState(win::VK_MENU) >= 0) {
    switch (Message.WParam) {
      case win::VK_TAB:
        if (win::GetKeyState(win::VK_CONTROL) >= 0) {
          SelectNext(FActiveControl, win::GetKeyState(win::VK_SHIFT) >= 0, true);
          Message.Result = 1;
          return;
        }
        break;
      case win::VK_LEFT:
      case win::VK_RIGHT:
      case win::VK_UP:
      case win::VK_DOWN:
        // Without an active control the arrow key is left unanswered, with Result unchanged.
        if (FActiveControl && FActiveControl->GetParent()) {
          FActiveControl->GetParent()->SelectNext(
              FActiveControl, Message.WParam == win::VK_RIGHT || Message.WParam == win::VK_DOWN,
              false);
          Message.Result = 1;
        }
        return;
    }
  }
  TWinControl::CMDialogKey(Message);
}

// ---- Painting and the message table

void TCustomForm::PaintWindow(win::HDC DC) {
  // Ties the canvas to this DC while Paint runs, so OnPaint handlers can draw through the form's
  // canvas.
  TCanvasPaintScope scope(FCanvas, DC);
  Paint();
}

void TCustomForm::Paint() {
  if (FOnPaint) FOnPaint(this);
}

// The desktop (or ShowWindow) minimised, maximised or restored the window: WindowState follows.
// The size the window has while it is still hidden and restored says nothing of its state.
void TCustomForm::WMSize(TMessage& Message) {
  if (!IsDesigning()) {
    switch (Message.WParam) {
      case win::SIZE_MINIMIZED:
        FWindowState = wsMinimized;
        break;
      case win::SIZE_MAXIMIZED:
        FWindowState = wsMaximized;
        break;
      default:
        // SetWindowState compares with this field, so it has to follow what the user does to the
        // window, or a later request could be taken for no change.
        if (win::IsWindowVisible(GetHandle())) FWindowState = wsNormal;
        break;
    }
  }
  TWinControl::WMSize(Message);
}

void TCustomForm::WMPaint(TMessage& Message) {
  // The flag is set just while the base class handles the message.
  FControlState.Include(csCustomPaint);
  TWinControl::WMPaint(Message);
  FControlState.Exclude(csCustomPaint);
}

void TCustomForm::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_ACTIVATE:
      return WMActivate(Message);
    case win::WM_CLOSE:
      return WMClose(Message);
    case CM_RELEASE:
      return CMRelease(Message);
    default:
      return TWinControl::Dispatch(Message);
  }
}

// ---- Published

ZU_PUBLISHED_BEGIN(TForm)
  ZU_PROPERTY(Int, ClientWidth);
  ZU_PROPERTY(Int, ClientHeight);
  ZU_PROPERTY(Set, BorderIcons).Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize});
  ZU_PROPERTY(Enum, BorderStyle).Default(bsSizeable);
  ZU_PROPERTY(Str, Caption);
  ZU_PROPERTY(Color, Color).Default(clBtnFace);
  ZU_PROPERTY(Object, Font);
  ZU_PROPERTY(Bool, ParentFont).Default(false);
  ZU_PROPERTY(Bool, Enabled).Default(true);
  ZU_PROPERTY(Bool, KeyPreview).Default(false);
  ZU_PROPERTY(Bool, OldCreateOrder).Default(false);
  ZU_PROPERTY(Enum, Position).Default(poDesigned);
  ZU_PROPERTY(Bool, ShowHint).Default(false);
  ZU_PROPERTY(Bool, Visible).Default(false);
  ZU_PROPERTY(Enum, WindowState).Default(wsNormal);
  ZU_PROPERTY(Component, ActiveControl);
  ZU_PROPERTY(Int, PixelsPerInch);
  ZU_PROPERTY(Int, TextHeight);
  ZU_EVENT(OnActivate);
  ZU_EVENT(OnClick);
  ZU_EVENT(OnClose);
  ZU_EVENT(OnCloseQuery);
  ZU_EVENT(OnCreate);
  ZU_EVENT(OnDblClick);
  ZU_EVENT(OnDeactivate);
  ZU_EVENT(OnDestroy);
  ZU_EVENT(OnHide);
  ZU_EVENT(OnKeyDown);
  ZU_EVENT(OnKeyPress);
  ZU_EVENT(OnKeyUp);
  ZU_EVENT(OnMouseDown);
  ZU_EVENT(OnMouseMove);
  ZU_EVENT(OnMouseUp);
  ZU_EVENT(OnMouseWheel);
  ZU_EVENT(OnPaint);
  ZU_EVENT(OnResize);
  ZU_EVENT(OnShow);
ZU_PUBLISHED_END

}  // namespace vcl

// TWinControl: making and destroying the window, the window procedure every control window
// shares, and showing.
#include <unordered_map>

#include "platform/rtl/Format.h"
#include "platform/gdi/LastError.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"
#include "platform/vcl/controls/ControlCanvas.h"
#include "platform/vcl/controls/ControlConsts.h"
#include "platform/vcl/controls/WindowFailure.h"
#include "platform/vcl/controls/WinControl.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Form.h"

namespace vcl {

namespace {

// Built on the first call, so the map exists whatever order static objects start in.
std::unordered_map<win::HWND, TWinControl*>& Bindings() {
  static std::unordered_map<win::HWND, TWinControl*> bindings;
  return bindings;
}

// The control whose window CreateWindowExA is making; its first message binds them.
TWinControl* CreationControl = nullptr;

// Child windows get an id of their own, so WM_MEASUREITEM can name them.
int NextChildId = 1;

}  // namespace

TWinControl* FindControl(win::HWND Handle) {
  if (!Handle) return nullptr;
  auto it = Bindings().find(Handle);
  return it == Bindings().end() ? nullptr : it->second;
}

class TControlWindowBinding {
 public:
  // Messages arrive while CreateWindowExA is still running, so the handle is stored here, before
  // that call returns it. A window already in the map keeps its own control even while another
  // creation is pending. The pending control is cleared as soon as it is claimed, so the next
  // unknown window cannot take it too.
  static TWinControl* Bind(win::HWND hwnd) {
    TWinControl* control = FindControl(hwnd);
    if (control || !CreationControl) return control;
    control = CreationControl;
    CreationControl = nullptr;
    control->FHandle = hwnd;
    Bindings()[hwnd] = control;
    return control;
  }
  static void Unbind(win::HWND hwnd) { Bindings().erase(hwnd); }
};

// Every control window's procedure: the message goes to the control's WindowProc; an exception
// of the framework's family goes to Application.HandleException. The window DCs of unlocked
// control canvases are given back after every message.
win::LRESULT ControlWindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam,
                               win::LPARAM lParam) {
  TWinControl* control = TControlWindowBinding::Bind(hwnd);
  if (!control) return win::DefWindowProcA(hwnd, msg, wParam, lParam);
  TMessage message{msg, wParam, lParam, 0};
  try {
    control->WindowProc(message);
  } catch (const Exception& e) {
    // Without an Application there is nobody to report to, so the exception goes on to the caller.
    // Otherwise the message ends here with whatever Result was set before the throw.
    if (!Application) throw;
    Application->HandleException(control, e);
  }
  // WM_NCDESTROY is the last message a window gets, so the binding is dropped only after the
  // control has handled it. FHandle is cleared only if it still names this window.
  if (msg == win::WM_NCDESTROY) {
    TControlWindowBinding::Unbind(hwnd);
    if (FindControl(hwnd) == nullptr && control->FHandle == hwnd) control->FHandle = nullptr;
  }
  TControlCanvas::FreeDeviceContexts();
  return message.Result;
}

win::HWND TWinControl::GetHandle() {
  HandleNeeded();
  return FHandle;
}

void TWinControl::HandleNeeded() {
  if (FHandle) return;
  // The parent's window comes first because a child window cannot be created without it.
  if (FParent) FParent->HandleNeeded();
  CreateHandle();
}

void TWinControl::SetParentWindow(win::HWND Value) {
  if (FParent || Value == FParentWindow) return;
  // Only a move from one foreign parent to another keeps the window. Gaining or losing a parent
  // destroys it, and UpdateControlState makes a new one if the control should show.
  if (FHandle && FParentWindow && Value) {
    FParentWindow = Value;
    win::SetParent(FHandle, Value);
  } else {
    DestroyHandle();
    FParentWindow = Value;
  }
  UpdateControlState();
}

void TWinControl::CreateParams(TCreateParams& Params) {
  Params = TCreateParams();
  Params.Caption = FText;
  Params.Style = win::WS_CHILD | win::WS_CLIPSIBLINGS;
  if (UseRightToLeftReading()) Params.ExStyle |= win::WS_EX_RTLREADING;
  if (FControlStyle.Contains(csAcceptsControls)) {
    Params.Style |= win::WS_CLIPCHILDREN;
    Params.ExStyle |= win::WS_EX_CONTROLPARENT;
  }
  if (!IsDesigning() && !GetEnabled()) Params.Style |= win::WS_DISABLED;
  if (FTabStop) Params.Style |= win::WS_TABSTOP;
  Params.X = FLeft;
  Params.Y = FTop;
  Params.Width = FWidth;
  Params.Height = FHeight;
  // Asking the parent for its handle creates the parent's window if it has none yet.
  Params.WndParent = FParent ? FParent->GetHandle() : FParentWindow;
  Params.WindowClass.style = win::CS_VREDRAW | win::CS_HREDRAW | win::CS_DBLCLKS;
  Params.WindowClass.lpfnWndProc = &win::DefWindowProcA;
  Params.WindowClass.hCursor = win::LoadCursorA(nullptr, win::IDC_ARROW);
  Params.WinClassName = ClassName();
}

// Takes over a system class, including its window procedure, which RegisterWindowClass then makes
// the default handler. A null or unknown name leaves the parameters as they were.
void TWinControl::CreateSubClass(TCreateParams& Params, const char* ClassName) {
  if (!ClassName) return;
  win::WNDCLASSA builtIn;
  if (!win::GetClassInfoA(nullptr, ClassName, &builtIn)) return;
  const win::HINSTANCE instance = Params.WindowClass.hInstance;
  Params.WindowClass = builtIn;
  // GetClassInfoA overwrote the instance; RegisterWindowClass looks up, registers and creates
  // under the original one.
  Params.WindowClass.hInstance = instance;
  Params.WindowClass.style = (builtIn.style & ~(win::CS_OWNDC | win::CS_CLASSDC | win::CS_PARENTDC |
                                                win::CS_GLOBALCLASS)) |
                             win::CS_VREDRAW | win::CS_HREDRAW;
}

// The window class is registered under the control's class name with the shared procedure; the
// procedure the parameters named becomes the control's default handler.
void TWinControl::RegisterWindowClass(TCreateParams& Params) {
  // Set before the early return below, because each control needs its own default handler even
  // when the class is already registered.
  FDefWndProc =
      Params.WindowClass.lpfnWndProc ? Params.WindowClass.lpfnWndProc : &win::DefWindowProcA;
  win::WNDCLASSA registered;
  const char* name = Params.WinClassName.c_str();
  const bool known = win::GetClassInfoA(Params.WindowClass.hInstance, name, &registered);
  // A class that already uses the shared procedure is reused as it stands, so the style and cursor
  // of the first registration hold for later controls of that name.
  if (known && registered.lpfnWndProc == &ControlWindowProc) return;
  if (known) win::UnregisterClassA(name, Params.WindowClass.hInstance);
  win::WNDCLASSA wc = Params.WindowClass;
  wc.lpfnWndProc = &ControlWindowProc;
  wc.lpszClassName = name;
  if (!win::RegisterClassA(&wc)) throw EOutOfResources(SWindowClass);
}

void TWinControl::CreateWindowHandle(const TCreateParams& Params) {
  FHandle =
      win::CreateWindowExA(Params.ExStyle, Params.WinClassName.c_str(), Params.Caption.c_str(),
                           Params.Style, Params.X, Params.Y, Params.Width, Params.Height,
                           Params.WndParent, nullptr, Params.WindowClass.hInstance, Params.Param);
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  // Checked before anything is registered or created. A parameter set without WS_CHILD may go
  // without a parent.
  if (!params.WndParent && (params.Style & win::WS_CHILD))
    throw EInvalidOperation(Format(SParentRequired, {GetName()}));
  RegisterWindowClass(params);
  // Set only after CreateParams, which may create the parent's window and so set and clear this
  // same variable.
  CreationControl = this;
  // Clears any older error, so that RaiseWindowSystemFailure judges this creation alone.
  win::SetLastError(win::ERROR_SUCCESS);
  try {
    CreateWindowHandle(params);
  } catch (...) {
    // A control left pending here would be bound to the next unknown window that receives a
    // message.
    CreationControl = nullptr;
    throw;
  }
  CreationControl = nullptr;
  if (!FHandle) RaiseWindowSystemFailure(SWindowCreate);
  // CreateWindowHandle passes no id, so a child normally starts with 0; an id that is already set
  // is kept.
  if ((params.Style & win::WS_CHILD) && win::GetWindowLongA(FHandle, win::GWL_ID) == 0)
    win::SetWindowLongA(FHandle, win::GWL_ID, NextChildId++);
  // The window may have come out with other bounds than requested, so the real ones are read back
  // before font and auto-size are applied.
  UpdateBounds();
  Perform(win::WM_SETFONT, reinterpret_cast<win::WPARAM>(GetFont()->GetHandle()), 1);
  if (GetAutoSize()) AdjustSize();
}

// Places the new window below the next sibling that already has one.
void TWinControl::CreateHandle() {
  if (FHandle) return;
  CreateWnd();
  if (FParent) {
    win::HWND above = win::HWND_TOP;
    // With siblings A, B, C where A and C have windows, creating B finds C and goes directly below
    // it, which leaves B above A. If no later sibling has a window, the new one goes to the top.
    auto& siblings = FParent->FWinControls;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    for (++it; it < siblings.end(); ++it) {
      if ((*it)->FHandle) {
        above = (*it)->FHandle;
        break;
      }
    }
    // The system puts a new child window at the bottom; later controls stay above earlier ones.
    win::SetWindowPos(FHandle, above, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
  }
  for (TControl* control : FControls) control->UpdateAnchorRules();
  for (TWinControl* control : FWinControls) control->UpdateAnchorRules();
}

void TWinControl::DestroyWindowHandle() {
  FControlState.Include(csDestroyingHandle);
  // Kept in a local because WM_NCDESTROY, sent during DestroyWindow, makes ControlWindowProc clear
  // FHandle. The check below does the same clean-up when that has not happened.
  const win::HWND handle = FHandle;
  TControlCanvas::FreeDeviceContextsOf(handle);
  win::DestroyWindow(handle);
  FControlState.Exclude(csDestroyingHandle);
  if (FHandle == handle) {
    TControlWindowBinding::Unbind(handle);
    FHandle = nullptr;
  }
  FShowing = false;
}

void TWinControl::DestroyWnd() { DestroyWindowHandle(); }

void TWinControl::DestroyHandle() {
  if (!FHandle) return;
  // Children go first, so each passes through its own DestroyWnd instead of being torn down by the
  // system with the parent.
  for (TWinControl* child : FWinControls) child->DestroyHandle();
  DestroyWnd();
}

void TWinControl::RecreateWnd() {
  // Without a window nothing is needed, since the next creation reads the current properties in
  // CreateParams.
  if (FHandle) Perform(CM_RECREATEWND, 0, 0);
}

void TWinControl::CMRecreateWnd(TMessage&) {
  // Read before the window goes, as destroying it loses the focus. The focus returns only if
  // UpdateControlState made a new window.
  const bool wasFocused = Focused();
  DestroyHandle();
  UpdateControlState();
  if (wasFocused && FHandle) win::SetFocus(FHandle);
}

void TWinControl::WMNCDestroy(TMessage& Message) {
  DefaultHandler(Message);
  FShowing = false;
}

void TWinControl::UpdateShowing() {
  const bool show =
      (GetVisible() || (IsDesigning() && !FControlStyle.Contains(csNoDesignVisible))) &&
      !FControlState.Contains(csReadingState);
  if (show) {
    if (!FHandle) CreateHandle();
    // A copy, so a child's update may change the live list. Children are brought up to date before
    // this window is shown, and are not visited when it is hidden.
    const std::vector<TWinControl*> children = FWinControls;
    for (TWinControl* child : children) child->UpdateShowing();
  }
  if (FHandle && FShowing != show) {
    // Set before the message because CMShowingChanged reads it; put back on an exception so that
    // the next call tries again.
    FShowing = show;
    try {
      Perform(CM_SHOWINGCHANGED, 0, 0);
    } catch (...) {
      FShowing = !show;
      throw;
    }
  }
}

// Only a tree that reaches a form (or a foreign parent window) through showing parents shows.
void TWinControl::UpdateControlState() {
  TWinControl* root = this;
  // For a button in a hidden panel the walk stops at the panel and does nothing; when the panel
  // shows, its UpdateShowing reaches the button.
  while (root->FParent) {
    root = root->FParent;
    if (!root->FShowing) return;
  }
  if (dynamic_cast<TCustomForm*>(root) || root->FParentWindow) UpdateShowing();
}

void TWinControl::CMShowingChanged(TMessage&) {
  constexpr win::UINT flags =
      win::SWP_NOSIZE | win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE;
  win::SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                    flags | (FShowing ? win::SWP_SHOWWINDOW : win::SWP_HIDEWINDOW));
}

void TWinControl::UpdateBounds() {
  if (!FHandle) return;
  win::RECT r;
  win::GetWindowRect(FHandle, &r);
  const win::HWND parent = win::GetParent(FHandle);
  // GetWindowRect gives screen coordinates, while a child's bounds are relative to its parent's
  // client area. With that area starting at (100, 50), a window at (110, 70) gets left 10 and top
  // 20. The style test matters because GetParent returns the owner for a popup window.
  if (parent && (win::GetWindowLongA(FHandle, win::GWL_STYLE) & win::WS_CHILD))
    win::MapWindowPoints(nullptr, parent, reinterpret_cast<win::POINT*>(&r), 2);
  if (r.left == FLeft && r.top == FTop && RectWidth(r) == FWidth && RectHeight(r) == FHeight)
    return;
  FLeft = r.left;
  FTop = r.top;
  FWidth = RectWidth(r);
  FHeight = RectHeight(r);
  UpdateAnchorRules();
}

}  // namespace vcl

#pragma once
// TWinControl: a control with a window of its own, which can hold child controls, take the
// keyboard focus and reflect its child windows' notifications back to them.
//
// The window is made on demand (Handle, HandleNeeded, or the control becoming showing):
// CreateParams fills a TCreateParams, CreateWindowHandle makes the window, CreateWnd runs
// both and then initialises; every message of the window goes through WindowProc.
//
// Split by concern: WinControlHandle.cpp (the window), WinControlChildren.cpp (the control
// list and its notices), WinControlAlign.cpp (alignment), WinControlFocus.cpp (focus, tab
// order), WinControlKeyboard.cpp (keys and dialog keys), WinControlPainting.cpp,
// WinControlDispatch.cpp (the message table, reflection, sizing).

#include <vector>

#include "platform/vcl/controls/Control.h"
#include "platform/vcl/graphics/Brush.h"

namespace vcl {

class TWinControl : public TControl {
  ZU_CLASS(TWinControl, TControl)
  ZU_PUBLISHED_TABLE

  explicit TWinControl(TComponent* AOwner);
  // Destroys the window and frees the child controls without list notices.
  ~TWinControl() override;
  void BeforeDestruction() override;

  // ---- The window (WinControlHandle.cpp)
  win::HWND GetHandle();
  bool HandleAllocated() const { return FHandle != nullptr; }
  void HandleNeeded();
  // The window that parents this one when it has no Parent (a control hosted in a foreign
  // window).
  win::HWND GetParentWindow() const { return FParentWindow; }
  void SetParentWindow(win::HWND Value);
  // Destroys the window and makes it again (style changes).
  void RecreateWnd();
  // Whether the control and all its parents are visible and its window exists or may exist.
  bool GetShowing() const { return FShowing; }

  // ---- Children (WinControlChildren.cpp)
  // Graphic controls first, then windowed controls, each in z-order (bottom first).
  Integer GetControlCount() const { return Integer(FControls.size() + FWinControls.size()); }
  TControl* GetControl(Integer Index) const;
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  bool ContainsControl(const TControl* Control) const;
  // The topmost visible child graphic control (and, with AllowWinControls, windowed control)
  // at the point, in client coordinates.
  TControl* ControlAtPos(const TPoint& Pos, bool AllowDisabled, bool AllowWinControls = false,
                         bool AllLevels = false) const;
  // Sends the message to every child through its WindowProc until one answers non-zero.
  void Broadcast(TMessage& Message);
  // Sends the message to every child, ignoring answers.
  void NotifyControls(win::UINT Msg);
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

  // ---- Alignment (WinControlAlign.cpp)
  void DisableAlign();
  void EnableAlign();
  bool AlignDisabled() const { return FAlignLevel != 0; }
  void Realign();
  // The area AlignControls lays children out in.
  virtual void AdjustClientRect(TRect& Rect);
  // Mirrors the children left to right (for right-to-left reading) with DoFlipChildren, and
  // with AllLevels the windowed children's children too; nothing without children.
  virtual void FlipChildren(bool AllLevels);
  TRect GetDisplayRect() {
    TRect r = GetClientRect();
    AdjustClientRect(r);
    return r;
  }

  // ---- Focus and tab order (WinControlFocus.cpp)
  virtual bool CanFocus() const;
  virtual bool Focused() const;
  // Raises EInvalidOperation "Cannot focus a disabled or invisible window" when it cannot.
  virtual void SetFocus();
  bool GetTabStop() const { return FTabStop; }
  void SetTabStop(bool Value);
  Integer GetTabOrder() const;
  void SetTabOrder(Integer Value);
  // The controls in tab order, descending into containers.
  void GetTabOrderList(std::vector<TWinControl*>& List) const;
  TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                               bool CheckParent) const;
  void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);

  // ---- Appearance
  TBrush* GetBrush() const { return FBrush; }
  Integer GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(Integer Value);
  bool GetCtl3D() const { return FCtl3D; }
  void SetCtl3D(bool Value);
  bool GetParentCtl3D() const { return FParentCtl3D; }
  void SetParentCtl3D(bool Value);
  bool GetDoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool Value) { FDoubleBuffered = Value; }
  bool GetParentBackground() const { return FControlStyle.Contains(csParentBackground); }
  void SetParentBackground(bool Value) { SetParentBackgroundFlag(Value); }
  bool GetUseDockManager() const { return FUseDockManager; }
  void SetUseDockManager(bool Value) { FUseDockManager = Value; }
  bool GetDockSite() const { return FDockSite; }
  void SetDockSite(bool Value) { FDockSite = Value; }

  void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
  TRect GetClientRect() const override;
  TPoint GetClientOrigin() const override;
  void Invalidate() override;
  void Update() override;
  void Repaint() override;
  win::HDC GetDeviceContext(win::HWND& WindowHandle) override;
  void InitiateAction() override;

  // Paints the graphic children that intersect the DC's clip, from First (or the bottom) up.
  void PaintControls(win::HDC DC, TControl* First);
  // Scrolls the client area: windowed children move with the pixels (or, without a visible
  // window, by their bounds), graphic children by their bounds.
  void ScrollBy(Integer DeltaX, Integer DeltaY);

  void WndProc(TMessage& Message) override;
  void Dispatch(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;

  // ---- Events
  TKeyEvent FOnKeyDown;
  TKeyPressEvent FOnKeyPress;
  TKeyEvent FOnKeyUp;
  TNotifyEvent FOnEnter;
  TNotifyEvent FOnExit;

 protected:
  friend class TControl;

  void Loaded() override;
  // Alignment is off while a form file loads and runs once after, so that loading a form of many
  // controls costs time linear in their number.
  void FormLoadStarted() override { DisableAlign(); }
  void FormLoadFinished() override { EnableAlign(); }
  void SetParentBackgroundFlag(bool Value) override;
  void SetZOrder(bool TopMost) override;
  void ChangeScale(Integer M, Integer D) override;
  bool CanAutoSize(Integer& NewWidth, Integer& NewHeight) override;

  // ---- Window creation
  virtual void CreateParams(TCreateParams& Params);
  // Uses the built-in window class ClassName for the window (its procedure becomes the
  // default handler).
  void CreateSubClass(TCreateParams& Params, const char* ClassName);
  virtual void CreateWindowHandle(const TCreateParams& Params);
  virtual void CreateWnd();
  virtual void CreateHandle();
  virtual void DestroyWindowHandle();
  virtual void DestroyWnd();
  void DestroyHandle();
  void UpdateShowing();
  void UpdateControlState();
  // The window position of the control from its window (after the system moved it).
  void UpdateBounds();

  // ---- Layout
  virtual void AlignControls(TControl* AControl, TRect& Rect);
  // Each child's left becomes the client width minus its right; left and right alignments
  // swap, and so does a single left or right anchor.
  virtual void DoFlipChildren();
  void AlignControl(TControl* AControl);
  bool IsAligning() const { return FAligning; }

  // ---- Keyboard
  virtual void KeyDown(Word& Key, TShiftState Shift);
  virtual void KeyUp(Word& Key, TShiftState Shift);
  virtual void KeyPress(char& Key);
  bool DoKeyDown(TMessage& Message);
  bool DoKeyUp(TMessage& Message);
  bool DoKeyPress(TMessage& Message);
  virtual void DoEnter();
  virtual void DoExit();

  // ---- Painting
  void PaintHandler(TMessage& Message);
  virtual void PaintWindow(win::HDC DC);

  virtual void WMPaint(TMessage& Message);
  virtual void WMEraseBkgnd(TMessage& Message);
  virtual void WMSize(TMessage& Message);
  virtual void WMMove(TMessage& Message);
  virtual void WMSetFocus(TMessage& Message);
  virtual void WMKillFocus(TMessage& Message);
  virtual void WMKeyDown(TMessage& Message);
  virtual void WMKeyUp(TMessage& Message);
  virtual void WMChar(TMessage& Message);
  virtual void WMSetCursor(TMessage& Message);
  virtual void WMCommand(TMessage& Message);
  virtual void WMNotify(TMessage& Message);
  virtual void WMDrawItem(TMessage& Message);
  virtual void WMMeasureItem(TMessage& Message);
  virtual void WMHScroll(TMessage& Message);
  virtual void WMVScroll(TMessage& Message);
  virtual void WMSysColorChange(TMessage& Message);
  virtual void WMNCDestroy(TMessage& Message);
  virtual void WMNCCalcSize(TMessage& Message);
  void WMWindowPosChanged(TMessage& Message) override;
  virtual void CNKeyDown(TMessage& Message);
  virtual void CNKeyUp(TMessage& Message);
  virtual void CNChar(TMessage& Message);
  virtual void CNSysChar(TMessage& Message);
  virtual void CMDialogKey(TMessage& Message);
  virtual void CMDialogChar(TMessage& Message);
  virtual void CMControlListChange(TMessage& Message);
  virtual void CMControlChange(TMessage& Message);
  virtual void CMShowingChanged(TMessage& Message);
  virtual void CMEnter(TMessage& Message);
  virtual void CMExit(TMessage& Message);
  virtual void CMFocusChanged(TMessage& Message);
  virtual void CMCursorChanged(TMessage& Message);
  virtual void CMCtl3DChanged(TMessage& Message);
  virtual void CMParentCtl3DChanged(TMessage& Message);
  virtual void CMRecreateWnd(TMessage& Message);
  virtual void CMBorderChanged(TMessage& Message);
  virtual void CMInvalidate(TMessage& Message);
  void CMEnabledChanged(TMessage& Message) override;
  void CMVisibleChanged(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;
  void CMColorChanged(TMessage& Message) override;
  void CMSysColorChange(TMessage& Message) override;
  void CMBiDiModeChanged(TMessage& Message) override;

  win::WNDPROC FDefWndProc = nullptr;

 private:
  friend win::LRESULT ControlWindowProc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
  friend class TControlWindowBinding;

  void Insert(TControl* AControl);
  void Remove(TControl* AControl);
  bool IsControlMouseMsg(TMessage& Message);
  // Sends the reflected notification to the child control of the window; false when the
  // window has no control.
  bool ReflectToChild(win::HWND Child, TMessage& Message);
  void RemoveFocus(bool Removing);
  void DoAlign(TAlign AAlign, TRect& Rect, TControl* AControl);
  void ApplyAnchors();
  void RegisterWindowClass(TCreateParams& Params);
  void ExcludeOpaqueChildren(win::HDC DC);

  win::HWND FHandle = nullptr;
  win::HWND FParentWindow = nullptr;
  std::vector<TControl*> FControls;
  std::vector<TWinControl*> FWinControls;
  std::vector<TWinControl*> FTabList;
  TBrush* FBrush = nullptr;
  Integer FAlignLevel = 0;
  bool FAligning = false;
  bool FShowing = false;
  bool FTabStop = false;
  Integer FBorderWidth = 0;
  bool FCtl3D = true;
  bool FParentCtl3D = true;
  bool FDoubleBuffered = false;
  bool FUseDockManager = false;
  bool FDockSite = false;
};

// The control of a window made by this layer, or nullptr.
TWinControl* FindControl(win::HWND Handle);
// The control under a screen point (a graphic child where there is one).
TControl* FindDragTarget(const TPoint& Pos, bool AllowDisabled);

}  // namespace vcl

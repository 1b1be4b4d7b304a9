#pragma once
// TControl: the base of every visual control. It has a parent (a TWinControl), bounds in the
// parent's client coordinates, appearance (colour, font, caption, visibility, enabled state),
// mouse handling and hints, and the message machinery all controls share:
//
//   Perform(Msg, W, L) -> WindowProc -> WndProc (filters and routes input) -> Dispatch (one
//   switch mapping a message to its typed virtual handler: WMLButtonDown, CMFontChanged...)
//   -> DefaultHandler for whatever no handler took.
//
// A control without a window (a graphic control) receives its mouse messages from its parent,
// translated to its own coordinates, and paints on its parent's DC.
//
// The implementation is split by concern: ControlGeometry.cpp, ControlAppearance.cpp,
// ControlMouse.cpp, ControlPainting.cpp, ControlDispatch.cpp, ControlActions.cpp.

#include <functional>

#include "platform/classes/Component.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/controls/ControlTypes.h"
#include "platform/vcl/controls/SizeConstraints.h"
#include "platform/vcl/graphics/Color.h"
#include "platform/vcl/graphics/Font.h"

namespace vcl {

class TControlActionLink;
class TDeletionGuard;

using TWndMethod = std::function<void(TMessage& Message)>;
using TControlActionLinkClass = TControlActionLink* (*)(TControl* Client);

class TControl : public TComponent {
  ZU_CLASS(TControl, TComponent)
  ZU_PUBLISHED_TABLE

  explicit TControl(TComponent* AOwner);
  ~TControl() override;
  // Leaves the parent (with its notices) while the control is still whole.
  void BeforeDestruction() override;

  // ---- Parent and streaming
  TWinControl* GetParent() const { return FParent; }
  // Removes the control from its old parent and inserts it into the new one; raises
  // EInvalidOperation when AParent is the control itself.
  virtual void SetParent(TWinControl* AParent);
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;

  // ---- Geometry (ControlGeometry.cpp)
  Integer GetLeft() const { return FLeft; }
  void SetLeft(Integer Value) { SetBounds(Value, FTop, FWidth, FHeight); }
  Integer GetTop() const { return FTop; }
  void SetTop(Integer Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
  Integer GetWidth() const { return FWidth; }
  void SetWidth(Integer Value) { SetBounds(FLeft, FTop, Value, FHeight); }
  Integer GetHeight() const { return FHeight; }
  void SetHeight(Integer Value) { SetBounds(FLeft, FTop, FWidth, Value); }
  TRect GetBoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  void SetBoundsRect(const TRect& R) { SetBounds(R.left, R.top, RectWidth(R), RectHeight(R)); }
  // Every bounds change goes through here; unchanged values do nothing at all.
  virtual void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight);

  // The client area in the control's own coordinates; ClientWidth/ClientHeight are its right
  // and bottom.
  virtual TRect GetClientRect() const;
  Integer GetClientWidth() const { return GetClientRect().right; }
  void SetClientWidth(Integer Value) { SetClientSize(Value, GetClientHeight()); }
  Integer GetClientHeight() const { return GetClientRect().bottom; }
  void SetClientHeight(Integer Value) { SetClientSize(GetClientWidth(), Value); }
  // The screen position of the client area's top left; raises EInvalidOperation without parent.
  virtual TPoint GetClientOrigin() const;
  TPoint ClientToScreen(const TPoint& Point) const;
  TPoint ScreenToClient(const TPoint& Point) const;
  // Between the control's client coordinates and those of AParent (default: the parent).
  TPoint ClientToParent(const TPoint& Point, TWinControl* AParent = nullptr) const;
  TPoint ParentToClient(const TPoint& Point, TWinControl* AParent = nullptr) const;

  TAlign GetAlign() const { return FAlign; }
  void SetAlign(TAlign Value);
  TAnchors GetAnchors() const { return FAnchors; }
  void SetAnchors(TAnchors Value);
  TSizeConstraints* GetConstraints() const { return FConstraints; }
  void SetConstraints(TSizeConstraints* Value) { FConstraints->Assign(Value); }
  bool GetAutoSize() const { return FAutoSize; }
  virtual void SetAutoSize(bool Value);

  // Asks the parent to lay out again because this control's alignment matters.
  virtual void RequestAlign();
  // Remembers the distances the anchors keep, from the current bounds and parent size.
  void UpdateAnchorRules();
  // The bounds the anchors give for the parent's current client size.
  TRect AnchoredBounds(Integer ParentWidth, Integer ParentHeight) const;

  // Scales position, size and font by M/D.
  void ScaleBy(Integer M, Integer D) { ChangeScale(M, D); }

  // ---- Visibility and state (ControlAppearance.cpp)
  bool GetVisible() const { return FVisible; }
  virtual void SetVisible(bool Value);
  void Show();
  void Hide() { SetVisible(false); }
  virtual bool GetEnabled() const { return FEnabled; }
  virtual void SetEnabled(bool Value);
  // Visible and every parent visible.
  bool IsVisibleOnScreen() const;

  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value);
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);
  TFont* GetFont() const { return FFont; }
  void SetFont(TFont* Value) { FFont->Assign(Value); }
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);

  bool GetShowHint() const { return FShowHint; }
  void SetShowHint(bool Value);
  bool GetParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool Value);
  const String& GetHint() const { return FHint; }
  void SetHint(const String& Value) { FHint = Value; }

  // Caption and Text are the same string, read and written through WM_GETTEXT/WM_SETTEXT;
  // a change sends CM_TEXTCHANGED.
  String GetText() const;
  void SetText(const String& Value);
  String GetCaption() const { return GetText(); }
  void SetCaption(const String& Value) { SetText(Value); }

  TCursor GetCursor() const { return FCursor; }
  // Sends CM_CURSORCHANGED only when the value changes.
  void SetCursor(TCursor Value);

  TControlStyle GetControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }
  TControlState GetControlState() const { return FControlState; }
  void SetControlState(TControlState Value) { FControlState = Value; }

  TBiDiMode GetBiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode Value);
  bool GetParentBiDiMode() const { return FParentBiDiMode; }
  void SetParentBiDiMode(bool Value);
  bool IsRightToLeft() const { return FBiDiMode != bdLeftToRight; }
  bool UseRightToLeftAlignment() const { return FBiDiMode == bdRightToLeft; }
  bool UseRightToLeftReading() const { return FBiDiMode != bdLeftToRight; }
  bool UseRightToLeftScrollBar() const {
    return FBiDiMode == bdRightToLeft || FBiDiMode == bdRightToLeftNoAlign;
  }
  // Adds DT_RTLREADING and swaps DT_LEFT/DT_RIGHT for right-to-left text.
  win::UINT DrawTextBiDiModeFlags(win::UINT Flags) const;

  TDragMode GetDragMode() const { return FDragMode; }
  void SetDragMode(TDragMode Value) { FDragMode = Value; }
  TDragKind GetDragKind() const { return FDragKind; }
  void SetDragKind(TDragKind Value) { FDragKind = Value; }
  TCursor GetDragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor Value) { FDragCursor = Value; }
  THelpContext GetHelpContext() const { return FHelpContext; }
  void SetHelpContext(THelpContext Value) { FHelpContext = Value; }

  // ---- Actions (ControlActions.cpp)
  TBasicAction* GetAction() const;
  void SetAction(TBasicAction* Value);
  TControlActionLink* GetActionLink() const { return FActionLink; }
  // Lets the action update the control (the framework's idle-time update).
  virtual void InitiateAction();

  // ---- Painting (ControlPainting.cpp)
  virtual void Invalidate();
  // Paints now what is invalid.
  virtual void Update();
  virtual void Repaint();
  void Refresh() { Repaint(); }
  void BringToFront() { SetZOrder(true); }
  void SendToBack() { SetZOrder(false); }
  // A DC of the window this control paints on, with the origin at the control and clipped to
  // it; WindowHandle receives that window. Raises EInvalidOperation without parent.
  virtual win::HDC GetDeviceContext(win::HWND& WindowHandle);

  // ---- Messages (ControlDispatch.cpp)
  // Synchronous; needs no window.
  win::LRESULT Perform(win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam);
  // The entry point of every message; SetWindowProc can hook it (restore with nullptr).
  void WindowProc(TMessage& Message);
  const TWndMethod& GetWindowProc() const { return FWindowProc; }
  void SetWindowProc(const TWndMethod& Value) { FWindowProc = Value; }
  virtual void WndProc(TMessage& Message);
  virtual void Dispatch(TMessage& Message);
  virtual void DefaultHandler(TMessage& Message);

  // ---- Mouse (ControlMouse.cpp)
  bool GetMouseCapture() const;
  void SetMouseCapture(bool Value);
  // What a click does: OnClick when assigned, otherwise the action's Execute.
  virtual void Click();
  virtual void DblClick();

  // ---- Events
  const TNotifyEvent& GetOnClick() const { return FOnClick; }
  void SetOnClick(const TNotifyEvent& Value) { FOnClick = Value; }
  const TNotifyEvent& GetOnResize() const { return FOnResize; }
  void SetOnResize(const TNotifyEvent& Value) { FOnResize = Value; }

  // For TDeletionGuard.
  void AttachGuard(TDeletionGuard* Guard);
  void DetachGuard(TDeletionGuard* Guard);

  // The events every control has; classes publish those they show.
  TNotifyEvent FOnClick;
  TNotifyEvent FOnDblClick;
  TMouseEvent FOnMouseDown;
  TMouseMoveEvent FOnMouseMove;
  TMouseEvent FOnMouseUp;
  TNotifyEvent FOnMouseEnter;
  TNotifyEvent FOnMouseLeave;
  TMouseWheelEvent FOnMouseWheel;
  TMouseWheelUpDownEvent FOnMouseWheelDown;
  TMouseWheelUpDownEvent FOnMouseWheelUp;
  TNotifyEvent FOnResize;
  TCanResizeEvent FOnCanResize;
  TConstrainedResizeEvent FOnConstrainedResize;
  TContextPopupEvent FOnContextPopup;
  TDragDropEvent FOnDragDrop;
  TDragOverEvent FOnDragOver;
  TEndDragEvent FOnEndDrag;
  TStartDragEvent FOnStartDrag;
  TEndDragEvent FOnEndDock;
  TStartDragEvent FOnStartDock;

 protected:
  friend class TWinControl;
  friend class TControlActionLink;

  // ---- Hooks
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  virtual void Resize();
  virtual bool CanResize(Integer& NewWidth, Integer& NewHeight);
  virtual bool CanAutoSize(Integer& NewWidth, Integer& NewHeight);
  virtual void ConstrainedResize(Integer& MinWidth, Integer& MinHeight, Integer& MaxWidth,
                                 Integer& MaxHeight);
  // Runs CanResize, CanAutoSize (with AutoSize) and the constraints over a proposed size.
  bool CheckNewSize(Integer& NewWidth, Integer& NewHeight);
  virtual void AdjustSize();
  virtual void SetClientSize(Integer ClientWidth, Integer ClientHeight);
  virtual void ChangeScale(Integer M, Integer D);
  virtual void SetZOrder(bool TopMost);
  virtual void VisibleChanging() {}
  virtual void SetParentBackgroundFlag(bool Value);

  virtual void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
  virtual void MouseMove(TShiftState Shift, Integer X, Integer Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
  virtual bool DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos);
  virtual bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos);
  virtual bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos);

  virtual void ActionChange(TObject* Sender, bool CheckDefaults);
  virtual TControlActionLinkClass GetActionLinkClass() const;
  void DoActionChange(TObject* Sender);

  // Invalidates the control's rectangle on its parent's window.
  void InvalidateControl(bool IsVisible, bool IsOpaque);

  // ---- Message handlers
  virtual void WMLButtonDown(TMessage& Message);
  virtual void WMLButtonUp(TMessage& Message);
  virtual void WMLButtonDblClk(TMessage& Message);
  virtual void WMRButtonDown(TMessage& Message);
  virtual void WMRButtonUp(TMessage& Message);
  virtual void WMRButtonDblClk(TMessage& Message);
  virtual void WMMButtonDown(TMessage& Message);
  virtual void WMMButtonUp(TMessage& Message);
  virtual void WMMButtonDblClk(TMessage& Message);
  virtual void WMMouseMove(TMessage& Message);
  virtual void WMMouseWheel(TMessage& Message);
  virtual void WMCancelMode(TMessage& Message);
  virtual void WMWindowPosChanged(TMessage& Message);
  virtual void CMEnabledChanged(TMessage& Message);
  virtual void CMVisibleChanged(TMessage& Message);
  virtual void CMFontChanged(TMessage& Message);
  virtual void CMColorChanged(TMessage& Message);
  virtual void CMParentFontChanged(TMessage& Message);
  virtual void CMParentColorChanged(TMessage& Message);
  virtual void CMParentShowHintChanged(TMessage& Message);
  virtual void CMParentBiDiModeChanged(TMessage& Message);
  virtual void CMBiDiModeChanged(TMessage& Message);
  virtual void CMTextChanged(TMessage& Message);
  virtual void CMHintShow(TMessage& Message);
  virtual void CMHitTest(TMessage& Message);
  virtual void CMMouseEnter(TMessage& Message);
  virtual void CMMouseLeave(TMessage& Message);
  virtual void CMMouseWheel(TMessage& Message);
  virtual void CMSysColorChange(TMessage& Message);

  TWinControl* FParent = nullptr;
  Integer FLeft = 0;
  Integer FTop = 0;
  Integer FWidth = 0;
  Integer FHeight = 0;
  TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TControlState FControlState;
  TColor FColor = clWindow;
  String FText;
  bool FVisible = true;

 private:
  void FontChanged(TObject* Sender);
  void ConstraintsChanged(TObject* Sender);
  void DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Shift);
  void DoMouseUp(TMessage& Message, TMouseButton Button);
  void ClearGuards();

  TAlign FAlign = alNone;
  TAnchors FAnchors{akLeft, akTop};
  TSizeConstraints* FConstraints = nullptr;
  bool FAutoSize = false;
  bool FEnabled = true;
  bool FParentColor = true;
  TFont* FFont = nullptr;
  bool FParentFont = true;
  bool FShowHint = false;
  bool FParentShowHint = true;
  String FHint;
  TCursor FCursor = crDefault;
  TBiDiMode FBiDiMode = bdLeftToRight;
  bool FParentBiDiMode = true;
  TDragMode FDragMode = dmManual;
  TDragKind FDragKind = dkDrag;
  TCursor FDragCursor = crDrag;
  THelpContext FHelpContext = 0;
  TControlActionLink* FActionLink = nullptr;
  TWndMethod FWindowProc;
  // The bounds and parent client size the anchors were last measured against.
  TRect FAnchorOrigin{};
  TSize FOriginalParentSize{};
  Integer FWheelAccumulator = 0;
  TDeletionGuard* FGuards = nullptr;
};

// The control that has the mouse captured (a graphic control through its parent's window).
TControl* GetCaptureControl();
void SetCaptureControl(TControl* Control);

}  // namespace vcl

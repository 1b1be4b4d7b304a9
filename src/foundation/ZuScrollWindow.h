#pragma once
// The windowed base of the controls that scroll a virtual area larger than their client area,
// and its two scroll bars.
//
// TZuControlScrollBar keeps range and position of one direction and drives the window's own
// scroll bar of that direction: the bar is shown while the range exceeds the page (the client
// size, corrected for the other bar) and the position stays within 0 .. range - page. A change
// of position scrolls the control: with ScrollWindowContents the window's pixels move and the
// children with them; without it only the children move and the control repaints its virtual
// area itself. Line and page steps can be animated in small steps 10 ms apart (Smooth).
//
// TZuScrollingWinControl can derive the ranges from its children (the automatic range, while
// AutoScroll is on and no range was set explicitly) and scroll a child into view.

#include "platform/user/UserTypes.h"
#include "platform/vcl/forms/Form.h"
#include "platform/vcl/graphics/Color.h"
#include "src/foundation/ZuControlBases.h"

namespace zu {

enum TScrollBarKind { sbHorizontal, sbVertical };
ZU_ENUM(TScrollBarKind, sbHorizontal, sbVertical)

// 1..32767.
using TScrollBarInc = vcl::SmallInt;

enum TScrollBarStyle { ssRegular, ssFlat, ssHotTrack };
ZU_ENUM(TScrollBarStyle, ssRegular, ssFlat, ssHotTrack)

class TZuScrollingWinControl;

class TZuControlScrollBar : public vcl::TPersistent {
  ZU_CLASS(TZuControlScrollBar, vcl::TPersistent)
  ZU_PUBLISHED_TABLE

  TZuControlScrollBar(TZuScrollingWinControl* AControl, TScrollBarKind AKind);

  // Copies the settings of another scroll bar; its range only when that was set explicitly.
  void Assign(vcl::TPersistent* Source) override;
  vcl::TPersistent* GetOwner() const override;

  TScrollBarKind GetKind() const { return FKind; }
  TZuScrollingWinControl* GetControl() const { return FControl; }

  vcl::Integer GetButtonSize() const { return FButtonSize; }
  void SetButtonSize(vcl::Integer Value);
  vcl::TColor GetColor() const { return FColor; }
  void SetColor(vcl::TColor Value);
  TScrollBarInc GetIncrement() const { return FIncrement; }
  // Kept within 1..32767.
  void SetIncrement(TScrollBarInc Value);
  vcl::Word GetMargin() const { return FMargin; }
  void SetMargin(vcl::Word Value) { FMargin = Value; }
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);
  vcl::Integer GetPosition() const { return FPosition; }
  // Clamped to 0 .. GetPositionLimit() and scrolls the control by the difference; while the
  // control is being read from a form file the value is stored as it is.
  void SetPosition(vcl::Integer Value);
  vcl::Integer GetRange() const { return FRange; }
  // Sets the range explicitly: the control's automatic range no longer applies.
  void SetRange(vcl::Integer Value);
  bool GetSmooth() const { return FSmooth; }
  void SetSmooth(bool Value) { FSmooth = Value; }
  vcl::Integer GetSize() const { return FSize; }
  void SetSize(vcl::Integer Value);
  TScrollBarStyle GetStyle() const { return FStyle; }
  void SetStyle(TScrollBarStyle Value);
  vcl::Integer GetThumbSize() const { return FThumbSize; }
  void SetThumbSize(vcl::Integer Value);
  bool GetTracking() const { return FTracking; }
  void SetTracking(bool Value) { FTracking = Value; }
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool Value);

  // Range minus page, at least 0; 0 while the bar is not Visible or before the first Update.
  vcl::Integer GetPositionLimit() const { return FCalcRange; }
  // The page step (9/10 of the page once updated).
  vcl::Integer GetPageIncrement() const { return FPageIncrement; }
  // Whether the next Update re-sends the bar's appearance.
  bool GetPropertiesChanged() const { return FUpdateNeeded; }

  // Recomputes the position limit for the page ControlSize(ControlSB, AssumeSB), sends page,
  // range and position to the window's bar, clamps the position, and derives the page increment
  // (and, with Smooth, Increment) from the page.
  void Update(bool ControlSB, bool AssumeSB);
  // The client height (vertical) or width (horizontal). Unless ControlSB, corrected for the
  // other bar: without it when AssumeSB is false, with it when AssumeSB is true.
  vcl::Integer ControlSize(bool ControlSB, bool AssumeSB) const;
  // The range exceeds the page without the other bar; never for a bar that is not Visible.
  bool NeedsScrollBarVisible() const { return FVisible && ControlSize(false, false) < FRange; }
  // Visible, and the window shows its bar of this direction.
  bool IsScrollBarVisible() const;
  // WM_HSCROLL / WM_VSCROLL of this direction.
  void ScrollMessage(const vcl::TMessage& Message);
  // The range from the control's children (nothing when the range was set explicitly).
  void CalcAutoRange();
  // The position while Visible, else 0.
  vcl::Integer GetScrollPos() const { return FVisible ? FPosition : 0; }

  bool IsIncrementStored() const { return !FSmooth; }
  bool IsRangeStored() const;

 private:
  friend class TZuScrollingWinControl;

  int BarCode() const;
  // Stores the range (at least 0) and updates the control's bars.
  void DoSetRange(vcl::Integer Value);
  // Changing the appearance: store, remember when the window must hear of it, update.
  template <class T>
  void SetAppearance(T& Field, T Value, bool ResendProperties);
  void SmoothScroll(vcl::Integer Direction, vcl::Integer Amount, vcl::Integer Parts);
  vcl::Integer Moved(vcl::Integer Direction, vcl::Integer Amount) const;
  vcl::Integer ThumbPosition(const vcl::TMessage& Message) const;
  void ScaleScrollBar(vcl::Integer M, vcl::Integer D);

  TZuScrollingWinControl* FControl = nullptr;
  TScrollBarKind FKind = sbHorizontal;
  vcl::Integer FButtonSize = 0;
  vcl::TColor FColor = vcl::clBtnHighlight;
  TScrollBarInc FIncrement = 8;
  vcl::Word FMargin = 0;
  bool FParentColor = true;
  vcl::Integer FPosition = 0;
  vcl::Integer FRange = 0;
  bool FSmooth = false;
  vcl::Integer FSize = 0;
  TScrollBarStyle FStyle = ssRegular;
  vcl::Integer FThumbSize = 0;
  bool FTracking = false;
  bool FVisible = true;

  vcl::Integer FPageIncrement = 80;
  vcl::Integer FDelay = 10;
  vcl::Integer FLineDiv = 4;
  vcl::Integer FPageDiv = 12;
  vcl::Integer FCalcRange = 0;
  bool FUpdateNeeded = true;
};

class TZuScrollingWinControl : public TZuWinControl {
  ZU_CLASS(TZuScrollingWinControl, TZuWinControl)
  ZU_PUBLISHED_TABLE

  explicit TZuScrollingWinControl(vcl::TComponent* AOwner);
  ~TZuScrollingWinControl() override;

  TZuControlScrollBar* GetHorzScrollBar() const { return FHorzScrollBar; }
  void SetHorzScrollBar(TZuControlScrollBar* Value) { FHorzScrollBar->Assign(Value); }
  TZuControlScrollBar* GetVertScrollBar() const { return FVertScrollBar; }
  void SetVertScrollBar(TZuControlScrollBar* Value) { FVertScrollBar->Assign(Value); }

  // True: a position change scrolls the window's pixels and moves the children. False: only
  // the children move; the control repaints its virtual area at the new position itself.
  bool GetScrollWindowContents() const { return FScrollWindowContents; }
  void SetScrollWindowContents(bool Value) { FScrollWindowContents = Value; }

  // Scrolls so that the control's client area, grown by the bars' margins, is in view.
  void ScrollInView(vcl::TControl* AControl);
  // ScrollInView unless the control or this one is loading.
  void AutoScrollInView(vcl::TControl* AControl);

  void DisableAutoRange();
  void EnableAutoRange();
  // Both bars compute their automatic range unless disabled.
  void CalcAutoRange();
  // Sends both bars to the window (not re-entered; only with a window).
  void UpdateScrollBars();
  // False for a control that sizes itself or docks through a dock manager.
  virtual bool AutoScrollEnabled() const;
  // Whether a range was set explicitly, so that the automatic range does not apply.
  bool IsRangeExplicit() const { return FRangeExplicit; }
  // Whether form files keep the ranges: those set explicitly, unless a descendant computes
  // them from its own contents.
  virtual bool StoresScrollRanges() const { return FRangeExplicit; }

 protected:
  friend class TZuControlScrollBar;

  bool GetAutoScroll() const { return FAutoScroll; }
  // True computes the automatic range; False sets both ranges to 0.
  void SetAutoScroll(bool Value);

  // Called from WM_SIZE after the platform's size handling.
  virtual void Resizing(vcl::TWindowState State) { (void)State; }
  // Moves the view by (DeltaX, DeltaY) as ScrollWindowContents says, then realigns.
  void ScrollContents(vcl::Integer DeltaX, vcl::Integer DeltaY);

  void AlignControls(vcl::TControl* AControl, vcl::TRect& Rect) override;
  // The virtual area: (-horizontal position, -vertical position) sized to the larger of range
  // and client size.
  void AdjustClientRect(vcl::TRect& Rect) override;
  void CreateParams(vcl::TCreateParams& Params) override;
  void CreateWnd() override;
  void ChangeScale(vcl::Integer M, vcl::Integer D) override;
  void WMHScroll(vcl::TMessage& Message) override;
  void WMVScroll(vcl::TMessage& Message) override;
  void WMSize(vcl::TMessage& Message) override;
  void CMBiDiModeChanged(vcl::TMessage& Message) override;

 private:
  TZuControlScrollBar* FHorzScrollBar = nullptr;
  TZuControlScrollBar* FVertScrollBar = nullptr;
  bool FAutoScroll = true;
  vcl::Integer FAutoRangeCount = 0;
  bool FUpdatingScrollBars = false;
  bool FRangeExplicit = false;
  bool FScrollWindowContents = true;
};

// Registers the module's classes for form files; the library's start-up calls it once.
void RegisterZuScrollWindowClasses();

}  // namespace zu

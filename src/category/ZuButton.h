#pragma once
// TZuButton: a push button the control draws itself: a frame of its picture strip for the
// state (disabled, normal, hot, down; with OwnerDrawFocus also normal, hot and down with the
// focus), or the system's push-button frame; the caption in the state's colour; an optional
// focus rectangle; and the pixels of its parent under it.
//
// With PushButton a click (or the space key) latches Pushed, which releases the other buttons
// of the same owner and GroupIndex. A click plays the library's click sound. Graphic controls
// placed on the button are kept in a hidden holder at run time and painted with the button,
// moving one pixel right and down with its pressed look.

#include "platform/user/controls/OwnerDraw.h"
#include "platform/vcl/extctrls/Panel.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/Picture.h"
#include "src/foundation/ZuControlBases.h"

namespace zu {

using vcl::TColor;

class TZuButton : public TZuButtonControl {
  ZU_CLASS(TZuButton, TZuButtonControl)
  ZU_PUBLISHED_TABLE

  explicit TZuButton(vcl::TComponent* AOwner);
  ~TZuButton() override;

  // The click sound (with PlaySound), then the platform's click.
  void Click() override;
  // The window shows the pushed state, or Pushed is set.
  bool IsButtonDown();
  // The frame of the picture strip for the state: its x in the strip and its width.
  void GetBitmapPosSize(vcl::Integer& Offset, vcl::Integer& Width);
  // Sizes the button to one frame of the picture.
  void RecalculateSize();
  // Moves every control of the child holder.
  void MoveControls(vcl::Integer DX, vcl::Integer DY);
  // Also the controls in the holder, which are the button's own.
  void GetChildren(const TGetChildProc& Proc, vcl::TComponent* Root) override;

  bool GetHot() const { return FHot; }
  // Whether the button shows the look of the default button (what SetButtonStyle was told).
  bool GetActiveLook() const { return FActiveLook; }
  vcl::TPanel* GetChildHolder() const { return FChildHolder; }

  vcl::TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(vcl::TAlignment Value);
  vcl::Integer GetMargin() const { return FMargin; }
  void SetMargin(vcl::Integer Value);
  vcl::Integer GetVertMargin() const { return FVertMargin; }
  void SetVertMargin(vcl::Integer Value);
  bool GetPushButton() const { return FPushButton; }
  // A change releases the button.
  void SetPushButton(bool Value);
  bool GetPushed() const { return FPushed; }
  // Only for a PushButton; pushing releases the others of the group. OnPush either way.
  void SetPushed(bool Value);
  vcl::Integer GetGroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(vcl::Integer Value) { FGroupIndex = Value; }
  bool GetPlaySound() const { return FPlaySound; }
  void SetPlaySound(bool Value) { FPlaySound = Value; }
  vcl::TPicture* GetPicture() const { return FPicture; }
  void SetPicture(vcl::TPicture* Value);
  bool GetOwnerDrawFocus() const { return FOwnerDrawFocus; }
  void SetOwnerDrawFocus(bool Value);
  vcl::Integer GetFocusLeft() const { return FFocusLeft; }
  void SetFocusLeft(vcl::Integer Value);
  vcl::Integer GetFocusTop() const { return FFocusTop; }
  void SetFocusTop(vcl::Integer Value);
  vcl::Integer GetFocusRight() const { return FFocusRight; }
  void SetFocusRight(vcl::Integer Value);
  vcl::Integer GetFocusBottom() const { return FFocusBottom; }
  void SetFocusBottom(vcl::Integer Value);
  TColor GetColorNormal() const { return FColorNormal; }
  void SetColorNormal(TColor Value);
  TColor GetColorHilite() const { return FColorHilite; }
  void SetColorHilite(TColor Value);
  TColor GetColorDown() const { return FColorDown; }
  void SetColorDown(TColor Value);
  TColor GetColorNormalFocused() const { return FColorNormalFocused; }
  void SetColorNormalFocused(TColor Value);
  TColor GetColorHiliteFocused() const { return FColorHiliteFocused; }
  void SetColorHiliteFocused(TColor Value);
  TColor GetColorDownFocused() const { return FColorDownFocused; }
  void SetColorDownFocused(TColor Value);
  TColor GetColorDisabled() const { return FColorDisabled; }
  void SetColorDisabled(TColor Value);

  vcl::TNotifyEvent FOnPush;

 protected:
  void CreateParams(vcl::TCreateParams& Params) override;
  // Keeps BS_OWNERDRAW: only the look changes, the window's style does not.
  void SetButtonStyle(bool ADefault) override;
  // A state change of the window: it is painted again on WM_PAINT.
  virtual void DrawItem(const win::DRAWITEMSTRUCT& DrawItemStruct);
  // WM_PAINT is the button's own; everything else goes to the system button.
  void DefaultHandler(vcl::TMessage& Message) override;
  void Dispatch(vcl::TMessage& Message) override;
  // Draws the whole button on the DC (ZuButtonPaint.cpp).
  virtual void MyPaint(win::HDC DC);

  void CNDrawItem(vcl::TMessage& Message) override;
  void CNMeasureItem(vcl::TMessage& Message) override;
  void WMEraseBkgnd(vcl::TMessage& Message) override;
  void CMFontChanged(vcl::TMessage& Message) override;
  void CMEnabledChanged(vcl::TMessage& Message) override;
  void WMLButtonDblClk(vcl::TMessage& Message) override;
  void WMLButtonUp(vcl::TMessage& Message) override;
  void CMMouseEnter(vcl::TMessage& Message) override;
  void CMMouseLeave(vcl::TMessage& Message) override;
  void WMKeyDown(vcl::TMessage& Message) override;
  void WMMove(vcl::TMessage& Message) override;
  void CMControlChange(vcl::TMessage& Message) override;

 private:
  void ReleaseOtherButtons();
  void PlayClick() const;
  template <class T>
  void SetAndInvalidate(T& Field, T Value);
  void WMCaptureChanged(vcl::TMessage& Message);
  bool PointerInside() const;
  // The frame index of the state, 0 to 6 (before folding onto a strip of four).
  vcl::Integer FrameIndex();
  TColor CaptionColor(bool Down) const;
  void PaintParentBackground(win::HDC DC);
  void PaintFace(win::HDC DC, bool Down, vcl::TRect& Inside);
  void PaintFocus(win::HDC DC, bool Down, bool HasPicture);
  void PaintCaption(win::HDC DC, const vcl::TRect& Inside, bool Down);
  void MyPaintControls(win::HDC DC);
  bool HasPicture() const;

  vcl::TCanvas* FPaintCanvas = nullptr;
  bool FHot = false;
  bool FActiveLook = false;
  vcl::TAlignment FAlignment = vcl::taCenter;
  vcl::Integer FMargin = 4;
  vcl::Integer FVertMargin = 0;
  bool FPushButton = true;
  bool FPushed = false;
  vcl::Integer FGroupIndex = 0;
  bool FPlaySound = true;
  TColor FColorNormal = vcl::clBlack;
  TColor FColorHilite = vcl::clBlack;
  TColor FColorDown = vcl::clBlack;
  TColor FColorNormalFocused = vcl::clBlack;
  TColor FColorHiliteFocused = vcl::clBlack;
  TColor FColorDownFocused = vcl::clBlack;
  TColor FColorDisabled = vcl::clBlack;
  vcl::TPanel* FChildHolder = nullptr;
  bool FMovingChildren = false;
  vcl::Integer FFocusLeft = 2;
  vcl::Integer FFocusTop = 2;
  vcl::Integer FFocusRight = 2;
  vcl::Integer FFocusBottom = 2;
  bool FOwnerDrawFocus = false;
  vcl::TPicture* FPicture = nullptr;
};

}  // namespace zu

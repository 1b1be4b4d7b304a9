#pragma once
// TCustomLabel / TLabel: a caption drawn on the parent, without a window.
//
// With AutoSize (the default) the label takes the size of its text after every change of the
// caption, font or word wrapping; the edge its alignment anchors stays where it was (the right
// edge for right-aligned text). A disabled label draws its text embossed: clBtnHighlight one
// pixel down and right, then clBtnShadow in place. An accelerator ("&x") focuses FocusControl.

#include "platform/vcl/controls/GraphicControl.h"
#include "platform/vcl/controls/WinControl.h"

namespace vcl {

enum TTextLayout { tlTop, tlCenter, tlBottom };
ZU_ENUM(TTextLayout, tlTop, tlCenter, tlBottom)

enum TEllipsisPosition { epNone, epPathEllipsis, epEndEllipsis, epWordEllipsis };
ZU_ENUM(TEllipsisPosition, epNone, epPathEllipsis, epEndEllipsis, epWordEllipsis)

// Left and right swapped, for right-to-left reading.
TAlignment ChangeBiDiModeAlignment(TAlignment Alignment);

class TCustomLabel : public TGraphicControl {
  ZU_CLASS(TCustomLabel, TGraphicControl)

  explicit TCustomLabel(TComponent* AOwner);

  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  // Ellipses show only on a label that neither sizes itself nor wraps.
  TEllipsisPosition GetEllipsisPosition() const { return FEllipsisPosition; }
  void SetEllipsisPosition(TEllipsisPosition Value);
  TWinControl* GetFocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* Value);
  TTextLayout GetLayout() const { return FLayout; }
  void SetLayout(TTextLayout Value);
  bool GetShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool Value);
  // A transparent label lets the parent show through (csOpaque off).
  bool GetTransparent() const { return !FControlStyle.Contains(csOpaque); }
  void SetTransparent(bool Value);
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);

 protected:
  // Sizes the label to its text when AutoSize is on (and it is not being read).
  virtual void AdjustBounds();
  // Draws (or, with DT_CALCRECT in Flags, measures into Rect) the label text on Canvas.
  virtual void DoDrawText(TRect& Rect, win::UINT Flags);
  // The text the label shows; the caption.
  virtual String GetLabelText() const;
  void Paint() override;
  void AdjustSize() override;
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Dispatch(TMessage& Message) override;
  void CMTextChanged(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;
  virtual void CMDialogChar(TMessage& Message);

 private:
  TAlignment FAlignment = taLeftJustify;
  TEllipsisPosition FEllipsisPosition = epNone;
  TWinControl* FFocusControl = nullptr;
  TTextLayout FLayout = tlTop;
  bool FShowAccelChar = true;
  bool FWordWrap = false;
};

class TLabel : public TCustomLabel {
  ZU_CLASS(TLabel, TCustomLabel)
  ZU_PUBLISHED_TABLE

  explicit TLabel(TComponent* AOwner) : TCustomLabel(AOwner) {}
};

}  // namespace vcl

#pragma once
// TCustomPanel / TPanel: a container with up to two bevels, a border in its colour between them,
// and a caption centred vertically. Child controls are laid out inside the bevels and border.

#include "platform/vcl/controls/CustomControl.h"

namespace vcl {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
ZU_ENUM(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace)
using TPanelBevel = TBevelCut;

class TCustomPanel : public TCustomControl {
  ZU_CLASS(TCustomPanel, TCustomControl)

  explicit TCustomPanel(TComponent* AOwner);

  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  TPanelBevel GetBevelInner() const { return FBevelInner; }
  void SetBevelInner(TPanelBevel Value);
  TPanelBevel GetBevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TPanelBevel Value);
  // At least 1.
  Integer GetBevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(Integer Value);
  // bsSingle gives the window a sunken client edge (a plain border without Ctl3D).
  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);
  // The band in the panel's colour between the bevels; never negative. It hides the window's
  // own border width, which the panel does not use.
  Integer GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(Integer Value);
  // Repaint everything on every resize, not just the edges that moved.
  bool GetFullRepaint() const { return FFullRepaint; }
  void SetFullRepaint(bool Value) { FFullRepaint = Value; }

  // The client rectangle less both bevels and the border.
  void AdjustClientRect(TRect& Rect) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;
  void WMWindowPosChanged(TMessage& Message) override;
  void CMTextChanged(TMessage& Message) override;
  // How far in from the client edge the panel's own drawing reaches.
  Integer FrameThickness() const;

 private:
  void FrameChanged();

  TAlignment FAlignment = taCenter;
  TPanelBevel FBevelInner = bvNone;
  TPanelBevel FBevelOuter = bvRaised;
  Integer FBevelWidth = 1;
  TBorderStyle FBorderStyle = bsNone;
  Integer FBorderWidth = 0;
  bool FFullRepaint = true;
};

class TPanel : public TCustomPanel {
  ZU_CLASS(TPanel, TCustomPanel)
  ZU_PUBLISHED_TABLE

  explicit TPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}
};

}  // namespace vcl

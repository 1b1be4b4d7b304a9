/*
 * Draws and lays out a captioned container with an outer bevel, a flat border and an inner bevel,
 * and publishes its properties as TPanel. Setters ignore an unchanged value and otherwise do only
 * what the change needs: a repaint, a realignment with repaint, or a new window. FrameThickness
 * must agree with the rings Paint draws, because AdjustClientRect uses it to keep children inside
 * the frame and WMWindowPosChanged uses it to size the strips it repaints.
 */
#include "platform/vcl/extctrls/Panel.h"

#include <algorithm>

#include "platform/gdi/text/TextApi.h"
#include "platform/user/Painting.h"
#include "platform/user/Rect.h"
#include "platform/user/WindowStyles.h"
#include "platform/vcl/extctrls/Frame3D.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"

namespace vcl {

namespace {

// Indexed by FAlignment in Paint, so the order must follow TAlignment.
constexpr win::UINT kAlignments[] = {win::DT_LEFT, win::DT_RIGHT, win::DT_CENTER};

struct TBevelColors {
  TColor Top;
  TColor Bottom;
};

// Every value but bvLowered gets the raised colours; Paint leaves out bvNone before calling.
TBevelColors BevelColors(TPanelBevel Bevel) {
  if (Bevel == bvLowered) return {clBtnShadow, clBtnHighlight};
  return {clBtnHighlight, clBtnShadow};
}

}  // namespace

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  // Replaces the inherited style set as a whole. With csOpaque, CMInvalidate requests no
  // background erase, because Paint covers the client area itself.
  FControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                                csOpaque,          csDoubleClicks, csReplicatable};
  SetBounds(GetLeft(), GetTop(), 185, 41);
  SetColor(clBtnFace);
  SetUseDockManager(true);
}

void TCustomPanel::SetAlignment(TAlignment Value) {
  if (Value == FAlignment) return;
  FAlignment = Value;
  Invalidate();
}

void TCustomPanel::FrameChanged() {
  // The frame takes its room from the children's area, so they are realigned before the repaint.
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelInner(TPanelBevel Value) {
  if (Value == FBevelInner) return;
  FBevelInner = Value;
  FrameChanged();
}

void TCustomPanel::SetBevelOuter(TPanelBevel Value) {
  if (Value == FBevelOuter) return;
  FBevelOuter = Value;
  FrameChanged();
}

void TCustomPanel::SetBevelWidth(Integer Value) {
  // Clamped before the comparison, so setting 0 on a width of 1 changes nothing. A bevel is
  // removed with bvNone, not with a zero width.
  Value = std::max(Value, 1);
  if (Value == FBevelWidth) return;
  FBevelWidth = Value;
  FrameChanged();
}

void TCustomPanel::SetBorderWidth(Integer Value) {
  Value = std::max(Value, 0);
  if (Value == FBorderWidth) return;
  FBorderWidth = Value;
  FrameChanged();
}

void TCustomPanel::SetBorderStyle(TBorderStyle Value) {
  if (Value == FBorderStyle) return;
  FBorderStyle = Value;
  // The border is made of window style bits set in CreateParams, so it takes a new window to
  // change it.
  RecreateWnd();
}

// A border of 3 with both bevels at width 2 gives 3 + 2 + 2 = 7. The sum saturates and is never
// negative, so AdjustClientRect can negate it without overflow.
Integer TCustomPanel::FrameThickness() const {
  Integer thickness = std::max(FBorderWidth, 0);
  const Integer bevel = std::max(FBevelWidth, 0);
  if (FBevelOuter != bvNone) thickness = AddSaturated(thickness, bevel);
  if (FBevelInner != bvNone) thickness = AddSaturated(thickness, bevel);
  return thickness;
}

void TCustomPanel::AdjustClientRect(TRect& Rect) {
  TCustomControl::AdjustClientRect(Rect);
  const Integer thickness = FrameThickness();
  win::InflateRect(&Rect, -thickness, -thickness);
}

void TCustomPanel::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  if (FBorderStyle == bsSingle) {
    if (GetCtl3D()) {
      Params.ExStyle |= win::WS_EX_CLIENTEDGE;
    } else {
      Params.Style |= win::WS_BORDER;
    }
  }
  // The inherited bits would repaint the whole panel on every resize; WMWindowPosChanged decides
  // that instead.
  Params.WindowClass.style &= ~(win::CS_HREDRAW | win::CS_VREDRAW);
}

void TCustomPanel::Paint() {
  TCanvas* canvas = GetCanvas();
  // Each Frame3D call shrinks this rectangle, so the order of the calls sets the order of the
  // rings from the outside in. What is left at the end is the area to fill.
  TRect rect = GetClientRect();
  if (FBevelOuter != bvNone) {
    const TBevelColors colors = BevelColors(FBevelOuter);
    Frame3D(canvas, rect, colors.Top, colors.Bottom, FBevelWidth);
  }
  Frame3D(canvas, rect, GetColor(), GetColor(), FBorderWidth);
  if (FBevelInner != bvNone) {
    const TBevelColors colors = BevelColors(FBevelInner);
    Frame3D(canvas, rect, colors.Top, colors.Bottom, FBevelWidth);
  }
  canvas->GetBrush()->SetColor(GetColor());
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->FillRect(rect);
  // A clear brush keeps the caption from painting a background of its own over the fill.
  canvas->GetBrush()->SetStyle(bsClear);
  canvas->SetFont(GetFont());
  const Integer fontHeight = canvas->TextHeight("W");
  // Centres one line of text by moving the rectangle, since DT_VCENTER acts only together with
  // DT_SINGLELINE. With top 1, bottom 40 and a font height of 13, the top becomes (40 + 1 - 13) /
  // 2 = 14 and the bottom 27. The 64-bit sum cannot overflow.
  rect.top = ClampToInteger((std::int64_t(rect.bottom) + rect.top - fontHeight) / 2);
  rect.bottom = AddSaturated(rect.top, fontHeight);
  const win::UINT flags =
      DrawTextBiDiModeFlags(win::DT_EXPANDTABS | win::DT_VCENTER | kAlignments[FAlignment]);
  const String caption = GetCaption();
  win::DrawTextA(canvas->GetHandle(), caption.c_str(), int(caption.size()), &rect, flags);
}

// Without FullRepaint and a caption only the strips the bevels cover at the new right and bottom
// edges need painting again.
void TCustomPanel::WMWindowPosChanged(TMessage& Message) {
  // Read before the inherited handler runs, so the old size can be compared with the new one.
  const Integer oldWidth = GetWidth();
  const Integer oldHeight = GetHeight();
  TCustomControl::WMWindowPosChanged(Message);
  // GetHandle further down would create a window, so a panel without one leaves here.
  if (!HandleAllocated()) return;
  if (FFullRepaint || !GetCaption().empty()) {
    Invalidate();
    return;
  }
  const Integer thickness = FrameThickness();
  if (thickness == 0) return;
  const win::HWND window = GetHandle();
  if (GetWidth() != oldWidth) {
    // One pixel wider than the frame: at width 200 and thickness 2 the strip runs from 197 to 200.
    const TRect strip =
        Rect(SubtractSaturated(GetWidth(), AddSaturated(thickness, 1)), 0, GetWidth(), GetHeight());
    win::InvalidateRect(window, &strip, true);
  }
  if (GetHeight() != oldHeight) {
    const TRect strip =
        Rect(0, SubtractSaturated(GetHeight(), AddSaturated(thickness, 1)), GetWidth(), GetHeight());
    win::InvalidateRect(window, &strip, true);
  }
}

void TCustomPanel::CMTextChanged(TMessage& Message) {
  TCustomControl::CMTextChanged(Message);
  Invalidate();
}

ZU_PUBLISHED_BEGIN(TPanel)
  using P = TControlProperty;
  PublishControlProperties(p, table, {P::Align});
  ZU_PROPERTY(Enum, Alignment).Default(taCenter);
  PublishControlProperties(p, table, {P::Anchors});
  ZU_PROPERTY(Bool, AutoSize).Default(false);
  ZU_PROPERTY(Enum, BevelInner).Default(bvNone);
  ZU_PROPERTY(Enum, BevelOuter).Default(bvRaised);
  ZU_PROPERTY(Int, BevelWidth).Default(1);
  PublishControlProperties(p, table, {P::BiDiMode});
  ZU_PROPERTY(Int, BorderWidth).Default(0);
  ZU_PROPERTY(Enum, BorderStyle).Default(bsNone);
  PublishControlProperties(p, table, {P::Caption});
  p.Color("Color", &ThisClass::GetColor, &ThisClass::SetColor).Default(clBtnFace);
  // Applies to the property added last, so it must stay directly after Color.
  table.OwnProperties.back().Stored = detail::ColorStored;
  PublishControlProperties(p, table,
                           {P::Constraints, P::Ctl3D, P::UseDockManager, P::DockSite,
                            P::DragCursor, P::DragKind, P::DragMode, P::Enabled});
  ZU_PROPERTY(Bool, FullRepaint).Default(true);
  PublishControlProperties(p, table,
                           {P::Font, P::ParentBiDiMode, P::ParentBackground});
  // A panel has its own colour (clBtnFace) unless told to take its parent's.
  p.Bool("ParentColor", &ThisClass::GetParentColor, &ThisClass::SetParentColor).Default(false);
  PublishControlProperties(p, table,
                           {P::ParentCtl3D, P::ParentFont, P::ParentShowHint, P::ShowHint,
                            P::TabOrder});
  ZU_PROPERTY(Bool, TabStop).Default(false);
  PublishControlProperties(
      p, table,
      {P::Visible, P::OnCanResize, P::OnClick, P::OnConstrainedResize, P::OnContextPopup,
       P::OnDblClick, P::OnDragDrop, P::OnDragOver, P::OnEndDock, P::OnEndDrag, P::OnEnter,
       P::OnExit, P::OnMouseDown, P::OnMouseMove, P::OnMouseUp, P::OnResize, P::OnStartDock,
       P::OnStartDrag});
ZU_PUBLISHED_END

}  // namespace vcl

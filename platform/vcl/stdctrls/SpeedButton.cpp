/*
 * Implements a button without a window of its own, which can act as a push button or as one of a
 * group where pressing one releases the others. FDown is the lasting state and FState is the look
 * derived from it, from the mouse and from Enabled; Paint brings the two back into line before
 * drawing. A press runs through MouseDown, MouseMove and MouseUp, with FDragging marking the time
 * in between, and MouseUp settles the state before it calls Click. Group members talk through a
 * CM_BUTTONPRESSED message broadcast by their common parent. For a flat button FMouseInControl
 * records whether the raised edge is shown, and UpdateTracking corrects it when enter and leave
 * messages were not acted on.
 */
#include "platform/vcl/stdctrls/SpeedButton.h"

#include "platform/gdi/FrameControls.h"
#include "platform/user/Rect.h"
#include "platform/user/Input.h"
#include "platform/vcl/controls/Actions.h"
#include "platform/vcl/controls/DeletionGuard.h"
#include "platform/vcl/controls/WinControl.h"
#include "platform/vcl/stdctrls/Accelerator.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"

namespace vcl {

namespace {

// The dither a held-down button shows: an 8 x 8 checkerboard of two colours.
void FillPattern(TBitmap* Pattern, TColor Color1, TColor Color2) {
  // The colour depends on whether x + y is even: (0,0) and (1,1) get Color1, (1,0) and (0,1) get
  // Color2. As the side is an even number, the pattern joins without a seam when the brush repeats
  // it.
  Pattern->SetPixelFormat(pf32bit);
  Pattern->SetSize(8, 8);
  TCanvas* canvas = Pattern->GetCanvas();
  for (Integer y = 0; y < 8; ++y) {
    for (Integer x = 0; x < 8; ++x) canvas->SetPixel(x, y, (x + y) % 2 ? Color2 : Color1);
  }
}

}  // namespace

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 23, 22);
  // The style is assigned as a whole, not added to, so csOpaque is off from the start, which is
  // what SetTransparent(true) would also leave.
  FControlStyle = TControlStyle{csCaptureMouse, csDoubleClicks};
  SetParentFont(true);
  SetColor(clBtnFace);
  FGlyph = new TButtonGlyph();
  // The callback holds a bare pointer to the button. The button owns the glyph and deletes it in
  // its destructor, so the glyph does not outlive its target.
  FGlyph->OnChange = [this](TObject*) { Invalidate(); };
  FPattern = new TBitmap();
}

TSpeedButton::~TSpeedButton() {
  delete FGlyph;
  FPattern->Free();
}

// The setting belongs to the group as a whole: the broadcast lets the other members copy it in
// CMButtonPressed.
void TSpeedButton::SetAllowAllUp(bool Value) {
  if (Value == FAllowAllUp) return;
  FAllowAllUp = Value;
  UpdateExclusive();
}

// A button outside a group cannot stay down, so with group 0 the request is turned into false.
void TSpeedButton::SetDown(bool Value) {
  if (FGroupIndex == 0) Value = false;
  if (Value == FDown) return;
  // A button that is down in a group without AllowAllUp refuses to be released here. It goes up
  // only when another member goes down, and CMButtonPressed then clears FDown directly, past this
  // check.
  if (FDown && !FAllowAllUp) return;
  FDown = Value;
  if (Value) {
    if (FState == bsUp) Invalidate();
    FState = bsExclusive;
    // Must follow the assignment of FDown, because the receivers ask the sender whether it is
    // down.
    UpdateExclusive();
  } else {
    FState = bsUp;
    Repaint();
  }
}

void TSpeedButton::SetFlat(bool Value) {
  if (Value == FFlat) return;
  FFlat = Value;
  Invalidate();
}

// Announces the button to its new group: if it is down, a member that was down there is released,
// and the others take over its AllowAllUp.
void TSpeedButton::SetGroupIndex(Integer Value) {
  if (Value == FGroupIndex) return;
  FGroupIndex = Value;
  UpdateExclusive();
}

void TSpeedButton::SetGlyph(TBitmap* Value) {
  FGlyph->SetGlyph(Value);
  Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout Value) {
  if (Value == FLayout) return;
  FLayout = Value;
  Invalidate();
}

// Values below -1 are ignored; -1 itself is valid and means centred.
void TSpeedButton::SetMargin(Integer Value) {
  if (Value == FMargin || Value < -1) return;
  FMargin = Value;
  Invalidate();
}

void TSpeedButton::SetSpacing(Integer Value) {
  if (Value == FSpacing) return;
  FSpacing = Value;
  Invalidate();
}

void TSpeedButton::SetTransparent(bool Value) {
  if (Value == FTransparent) return;
  FTransparent = Value;
  if (Value) {
    FControlStyle.Exclude(csOpaque);
  } else {
    FControlStyle.Include(csOpaque);
  }
  Invalidate();
}

// The others of the group let go: the message carries the group and the sender.
void TSpeedButton::UpdateExclusive() {
  // Group 0 means no group. The message goes through the parent, so buttons with the same index on
  // different parents do not affect each other.
  if (FGroupIndex == 0 || !GetParent()) return;
  TMessage message{CM_BUTTONPRESSED, win::WPARAM(FGroupIndex),
                   reinterpret_cast<win::LPARAM>(this), 0};
  GetParent()->Broadcast(message);
}

// Handles the broadcast of a group member, the sender's own copy included. If buttons A and B
// share group 1, B is down and A goes down, B sees that both are down and releases itself; if A
// has gone up, B keeps its state. The attached action's check mark is cleared along with it.
void TSpeedButton::CMButtonPressed(TMessage& Message) {
  if (Message.WParam != win::WPARAM(FGroupIndex)) return;
  auto* sender = reinterpret_cast<TSpeedButton*>(Message.LParam);
  if (sender == this) return;
  if (sender->GetDown() && FDown) {
    FDown = false;
    FState = bsUp;
    if (auto* action = dynamic_cast<TCustomAction*>(GetAction())) action->SetChecked(false);
    Invalidate();
  }
  // Copied even when nothing was released, so the members of a group agree on this setting.
  FAllowAllUp = sender->GetAllowAllUp();
}

void TSpeedButton::Loaded() {
  TGraphicControl::Loaded();
  if (!GetEnabled())
    FState = bsDisabled;
  else
    FState = FDown ? bsExclusive : bsUp;
}

// Takes client coordinates; the right and bottom limits are outside. In a client area 23 wide, X =
// 22 is inside and X = 23 is not.
bool TSpeedButton::Contains(Integer X, Integer Y) const {
  return X >= 0 && X < GetClientWidth() && Y >= 0 && Y < GetClientHeight();
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft || !GetEnabled()) return;
  // A button that is already down keeps its held look, but the press is still tracked, so that
  // MouseUp can release it or report the click.
  if (!FDown) {
    FState = bsDown;
    Invalidate();
  }
  FDragging = true;
}

void TSpeedButton::MouseMove(TShiftState Shift, Integer X, Integer Y) {
  TGraphicControl::MouseMove(Shift, X, Y);
  // Without a press the move only serves the hover display, and only as long as the button does
  // not yet count as hovered.
  if (!FDragging) {
    if (!FMouseInControl) UpdateTracking();
    return;
  }
  // While the mouse is held, the look follows the pointer: pressed inside, up again outside. A
  // button that is down stays bsExclusive in both places.
  TButtonState state = FDown ? bsExclusive : bsUp;
  if (Contains(X, Y) && !FDown) state = bsDown;
  if (state == FState) return;
  FState = state;
  Invalidate();
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (!FDragging) return;
  FDragging = false;
  const bool click = Contains(X, Y);
  // FMouseInControl is cleared on purpose: if the pointer is still inside, UpdateTracking at the
  // end finds a difference and sends a fresh enter message, which draws the raised edge again.
  if (FGroupIndex == 0) {
    FState = bsUp;
    FMouseInControl = false;
    Invalidate();
  } else if (click) {
    SetDown(!FDown);
    // SetDown does not repaint in two cases: a button going down from the bsDown look, and a
    // release it refuses. In both FDown is true here, so the button is repainted to show the held
    // look.
    if (FDown) Repaint();
  } else {
    if (FDown) FState = bsExclusive;
    Repaint();
  }
  // The click handler may destroy the button. All state is settled before the call, and afterwards
  // members are touched only if the guard says the object still exists.
  TDeletionGuard guard(this);
  if (click) Click();
  if (guard.Alive()) UpdateTracking();
}

// A flat button asks where the pointer is, as it may have left while the button was pressed.
void TSpeedButton::UpdateTracking() {
  if (!FFlat || !GetEnabled()) return;
  TPoint cursor{};
  win::GetCursorPos(&cursor);
  const bool inside = FindDragTarget(cursor, true) == this;
  if (inside == FMouseInControl) return;
  // Goes through the messages instead of setting the flag here, so that the enter and leave
  // handlers run as for a real mouse movement.
  Perform(inside ? CM_MOUSEENTER : CM_MOUSELEAVE, 0, 0);
}

void TSpeedButton::CMMouseEnter(TMessage& Message) {
  TGraphicControl::CMMouseEnter(Message);
  // No highlight while some window has the mouse captured, as in a drag begun elsewhere, nor when
  // pressing would start an automatic drag.
  if (FFlat && !FMouseInControl && GetEnabled() && GetDragMode() != dmAutomatic &&
      !win::GetCapture()) {
    FMouseInControl = true;
    Repaint();
  }
}

void TSpeedButton::CMMouseLeave(TMessage& Message) {
  TGraphicControl::CMMouseLeave(Message);
  // During a press the flag is kept although the pointer is outside; UpdateTracking in MouseUp
  // makes up for it.
  if (FFlat && FMouseInControl && GetEnabled() && !FDragging) {
    FMouseInControl = false;
    Invalidate();
  }
}

void TSpeedButton::CMEnabledChanged(TMessage& Message) {
  TGraphicControl::CMEnabledChanged(Message);
  // Has an effect only when the button was just enabled and is flat. FState itself is adjusted in
  // Paint, which the repaint below leads to.
  UpdateTracking();
  Repaint();
}

void TSpeedButton::CMFontChanged(TMessage& Message) {
  TGraphicControl::CMFontChanged(Message);
  Invalidate();
}

void TSpeedButton::CMTextChanged(TMessage& Message) {
  TGraphicControl::CMTextChanged(Message);
  Invalidate();
}

void TSpeedButton::CMSysColorChange(TMessage& Message) {
  TGraphicControl::CMSysColorChange(Message);
  // The glyph's images are built with system colours, so they have to be dropped before the button
  // is drawn again.
  FGlyph->Invalidate();
  Invalidate();
}

// The button has no window, so whether it can be seen is judged by its own Visible and by the
// parent's Showing. Result is set to mark the key as used.
void TSpeedButton::CMDialogChar(TMessage& Message) {
  if (IsAccel(Word(Message.WParam), GetCaption()) && GetEnabled() && GetVisible() && GetParent() &&
      GetParent()->GetShowing()) {
    Click();
    Message.Result = 1;
  }
}

void TSpeedButton::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_BUTTONPRESSED:
      return CMButtonPressed(Message);
    case CM_DIALOGCHAR:
      return CMDialogChar(Message);
    default:
      return TGraphicControl::Dispatch(Message);
  }
}

// Draws border and background, and leaves in PaintRect the inner area that the pattern, glyph and
// caption may use.
void TSpeedButton::PaintFrame(TRect& PaintRect) {
  TCanvas* canvas = GetCanvas();
  const bool pressed = FState == bsDown || FState == bsExclusive;
  if (!FFlat) {
    // DFCS_ADJUSTRECT makes the call itself shrink PaintRect to the area inside the frame.
    win::UINT flags = win::DFCS_BUTTONPUSH | win::DFCS_ADJUSTRECT;
    if (pressed) flags |= win::DFCS_PUSHED;
    win::DrawFrameControl(canvas->GetHandle(), &PaintRect, win::DFC_BUTTON, flags);
    return;
  }
  // A flat button shows an edge only when pressed, hovered or in the designer. BF_MIDDLE also
  // fills the inside and is therefore left out for a transparent button.
  if (pressed || (FMouseInControl && FState != bsDisabled) || IsDesigning()) {
    TRect edge = PaintRect;
    win::DrawEdge(canvas->GetHandle(), &edge, pressed ? win::BDR_SUNKENOUTER : win::BDR_RAISEDINNER,
                  (FTransparent ? 0u : win::UINT(win::BF_MIDDLE)) | win::BF_RECT);
  } else if (!FTransparent) {
    canvas->GetBrush()->SetColor(GetColor());
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->FillRect(PaintRect);
  }
  // Done with or without a visible edge, so the contents do not jump when the pointer enters. A 23
  // x 22 button leaves the area from (1,1) to (22,21).
  win::InflateRect(&PaintRect, -1, -1);
}

void TSpeedButton::Paint() {
  // FState is matched to Enabled here, just before drawing. Disabling also ends a press in
  // progress, so a later MouseUp does not count as a click; enabling again restores the held look
  // from FDown.
  if (!GetEnabled()) {
    FState = bsDisabled;
    FDragging = false;
  } else if (FState == bsDisabled) {
    FState = FDown && FGroupIndex != 0 ? bsExclusive : bsUp;
  }
  TCanvas* canvas = GetCanvas();
  canvas->SetFont(GetFont());
  TRect paintRect = Rect(0, 0, GetWidth(), GetHeight());
  PaintFrame(paintRect);
  TPoint offset{0, 0};
  if (FState == bsDown || FState == bsExclusive) {
    // The dither marks a button that is held down. A flat one drops it while the pointer is over
    // it.
    if (FState == bsExclusive && (!FFlat || !FMouseInControl)) {
      FillPattern(FPattern, clBtnFace, clBtnHighlight);
      canvas->GetBrush()->SetBitmap(FPattern);
      canvas->FillRect(paintRect);
      // Takes the pattern off the brush again, so later fills on this canvas do not use it.
      canvas->GetBrush()->SetBitmap(nullptr);
    }
    // Glyph and caption move one pixel right and down together, as the offset goes into the common
    // layout.
    offset = TPoint{1, 1};
  }
  const win::UINT biDiFlags = DrawTextBiDiModeFlags(0);
  const TButtonLayoutResult layout = FGlyph->CalcLayout(canvas, paintRect, offset, GetCaption(),
                                                        FLayout, FMargin, FSpacing, biDiFlags);
  DrawGlyph(canvas, layout.GlyphPos, FState);
  TButtonGlyph::DrawText(canvas, GetCaption(), layout.TextBounds, FState, biDiFlags);
}

void TSpeedButton::DrawGlyph(TCanvas* ACanvas, TPoint GlyphPos, TButtonState AState) {
  FGlyph->DrawGlyph(ACanvas, GlyphPos, AState, FTransparent);
}

ZU_PUBLISHED_BEGIN(TSpeedButton)
  using P = TControlProperty;
  PublishControlProperties(p, table, {P::Action});
  ZU_PROPERTY(Bool, AllowAllUp).Default(false);
  PublishControlProperties(p, table, {P::Anchors, P::BiDiMode, P::Constraints});
  // GroupIndex has to come before Down: SetDown turns true into false while the group is 0, so a
  // stored Down applied first would be lost.
  ZU_PROPERTY(Int, GroupIndex).Default(0);
  ZU_PROPERTY(Bool, Down).Default(false);
  PublishControlProperties(p, table, {P::Caption, P::Enabled});
  ZU_PROPERTY(Bool, Flat).Default(false);
  PublishControlProperties(p, table, {P::Font});
  ZU_PROPERTY(Object, Glyph);
  ZU_PROPERTY(Enum, Layout).Default(blGlyphLeft);
  ZU_PROPERTY(Int, Margin).Default(-1);
  ZU_PROPERTY(Int, NumGlyphs).Default(1);
  PublishControlProperties(p, table,
                           {P::ParentFont, P::ParentShowHint, P::ParentBiDiMode, P::ShowHint});
  ZU_PROPERTY(Int, Spacing).Default(4);
  ZU_PROPERTY(Bool, Transparent).Default(true);
  PublishControlProperties(p, table,
                           {P::Visible, P::OnClick, P::OnDblClick, P::OnMouseDown,
                            P::OnMouseEnter, P::OnMouseLeave, P::OnMouseMove, P::OnMouseUp});
ZU_PUBLISHED_END

}  // namespace vcl

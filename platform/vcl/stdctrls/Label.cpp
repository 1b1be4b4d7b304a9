/*
 * Draws a caption straight onto the parent's surface and keeps the label's bounds fitted to it.
 * DoDrawText is the centre: Paint calls it to draw, and Paint and AdjustBounds call it with
 * DT_CALCRECT to measure, so both see the same text, font and flags. Changes of caption, font and
 * word wrapping lead to AdjustBounds, which does nothing during construction, reading or with
 * AutoSize off. Alignment, layout and ellipsis only affect the picture and just ask for a repaint.
 * Apart from drawing, the label holds a link to a focus control, which it serves on an accelerator
 * key and drops when that control is removed.
 */
#include "platform/vcl/stdctrls/Label.h"

#include "platform/gdi/text/TextApi.h"
#include "platform/user/Painting.h"
#include "platform/user/Rect.h"
#include "platform/vcl/graphics/MeasuringDC.h"
#include "platform/vcl/stdctrls/Accelerator.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"

namespace vcl {

// Centred text has no side to swap and comes back unchanged. Applying the function twice gives the
// first value again.
TAlignment ChangeBiDiModeAlignment(TAlignment Alignment) {
  switch (Alignment) {
    case taLeftJustify:
      return taRightJustify;
    case taRightJustify:
      return taLeftJustify;
    default:
      return Alignment;
  }
}

namespace {

// Indexed directly by FAlignment, so the order must follow the enumerators of TAlignment: left,
// right, centre.
constexpr win::UINT kAlignments[] = {win::DT_LEFT, win::DT_RIGHT, win::DT_CENTER};
// Indexed by TEllipsisPosition, whose order it must keep: epEndEllipsis has the value 2 and picks
// DT_END_ELLIPSIS. Entry 0 adds no flag for epNone.
constexpr win::UINT kEllipses[] = {0, win::DT_PATH_ELLIPSIS, win::DT_END_ELLIPSIS,
                                   win::DT_WORD_ELLIPSIS};

win::UINT WordWrapFlag(bool WordWrap) { return WordWrap ? win::UINT(win::DT_WORDBREAK) : 0u; }

}  // namespace

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  FControlStyle = FControlStyle + TControlStyle{csOpaque, csReplicatable};
  SetBounds(GetLeft(), GetTop(), 65, 17);
  // The label keeps its first size until it has a caption to measure (or is loaded).
  FControlState.Include(csCreating);
  SetAutoSize(true);
  // AdjustBounds returns early while this flag is set, so leaving it on would switch automatic
  // sizing off for good.
  FControlState.Exclude(csCreating);
}

void TCustomLabel::SetAlignment(TAlignment Value) {
  if (Value == FAlignment) return;
  FAlignment = Value;
  Invalidate();
}

void TCustomLabel::SetEllipsisPosition(TEllipsisPosition Value) {
  if (Value == FEllipsisPosition) return;
  FEllipsisPosition = Value;
  Invalidate();
}

// The free notification makes the other control report its removal to Notification, which clears
// the pointer. The old control's request is withdrawn before the new one is made, so only the
// current control is being watched.
void TCustomLabel::SetFocusControl(TWinControl* Value) {
  if (Value == FFocusControl) return;
  if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
  FFocusControl = Value;
  if (Value) Value->FreeNotification(this);
}

void TCustomLabel::SetLayout(TTextLayout Value) {
  if (Value == FLayout) return;
  FLayout = Value;
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool Value) {
  if (Value == FShowAccelChar) return;
  FShowAccelChar = Value;
  Invalidate();
}

// There is no field for this property; csOpaque in the control style is the state itself, and
// GetTransparent reads it back inverted.
void TCustomLabel::SetTransparent(bool Value) {
  if (Value == GetTransparent()) return;
  if (Value) {
    FControlStyle.Exclude(csOpaque);
  } else {
    FControlStyle.Include(csOpaque);
  }
  Invalidate();
}

// Wrapping changes the measured size as well as the picture, so the bounds are fitted before the
// repaint is requested.
void TCustomLabel::SetWordWrap(bool Value) {
  if (Value == FWordWrap) return;
  FWordWrap = Value;
  AdjustBounds();
  Invalidate();
}

String TCustomLabel::GetLabelText() const { return GetCaption(); }

// With DT_CALCRECT nothing is drawn and Rect receives the size of the text; otherwise Rect is the
// area to draw in. The text comes from GetLabelText, so a descendant that overrides it changes
// measuring and drawing together.
void TCustomLabel::DoDrawText(TRect& Rect, win::UINT Flags) {
  String text = GetLabelText();
  const bool measuring = (Flags & win::DT_CALCRECT) != 0;
  // An empty text (or a lone accelerator mark) still measures one line high.
  if (measuring && (text.empty() || (FShowAccelChar && text == "&"))) text += ' ';
  // Without this flag DrawText would take "&" as the mark of an underlined letter instead of
  // showing it.
  if (!FShowAccelChar) Flags |= win::DT_NOPREFIX;
  if (!GetAutoSize() && !FWordWrap) Flags |= kEllipses[FEllipsisPosition];
  Flags = DrawTextBiDiModeFlags(Flags);
  TCanvas* canvas = GetCanvas();
  canvas->SetFont(GetFont());
  // A measurement takes this path for a disabled label too: the emboss would move Rect by a pixel
  // and has no part in the size of the text.
  if (GetEnabled() || measuring) {
    win::DrawTextA(canvas->GetHandle(), text.c_str(), int(text.size()), &Rect, Flags);
    return;
  }
  // The highlight copy goes first, shifted by one pixel, and Rect is moved back before the shadow
  // copy, which has to lie on top of it.
  win::OffsetRect(&Rect, 1, 1);
  canvas->GetFont()->SetColor(clBtnHighlight);
  win::DrawTextA(canvas->GetHandle(), text.c_str(), int(text.size()), &Rect, Flags);
  win::OffsetRect(&Rect, -1, -1);
  canvas->GetFont()->SetColor(clBtnShadow);
  win::DrawTextA(canvas->GetHandle(), text.c_str(), int(text.size()), &Rect, Flags);
}

void TCustomLabel::Paint() {
  TCanvas* canvas = GetCanvas();
  if (!GetTransparent()) {
    canvas->GetBrush()->SetColor(GetColor());
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->FillRect(GetClientRect());
  }
  // With a clear brush the text is drawn without filling the cells behind its letters, which a
  // transparent label depends on.
  canvas->GetBrush()->SetStyle(bsClear);
  TRect rect = GetClientRect();
  const win::UINT style =
      win::DT_EXPANDTABS | WordWrapFlag(FWordWrap) | kAlignments[FAlignment];
  // DrawText places multi-line text only from the top, so the height is measured on a copy and the
  // drawing rectangle is moved down. With a height of 40 and text 13 high, free is 27: tlBottom
  // moves by 27, tlCenter by 13. Text taller than the label gives a negative value and moves up.
  if (FLayout != tlTop) {
    TRect calc = rect;
    DoDrawText(calc, style | win::DT_CALCRECT);
    const Integer free = GetHeight() - calc.bottom;
    win::OffsetRect(&rect, 0, FLayout == tlBottom ? free : free / 2);
  }
  DoDrawText(rect, style);
}

// The client rectangle goes in as the starting size, so its width is the limit at which wrapped
// text breaks; the measured right and bottom then become the new width and height.
void TCustomLabel::AdjustBounds() {
  if (FControlState.Contains(csCreating) ||
      GetComponentState().Contains(csReading) || !GetAutoSize())
    return;
  TRect rect = GetClientRect();
  {
    // The block ends the life of the measuring DC before SetBounds changes the control.
    TMeasuringDC dc(GetCanvas());
    DoDrawText(rect, win::DT_EXPANDTABS | win::DT_CALCRECT | WordWrapFlag(FWordWrap));
  }
  Integer x = GetLeft();
  TAlignment alignment = FAlignment;
  if (UseRightToLeftAlignment()) alignment = ChangeBiDiModeAlignment(alignment);
  // Keeps the right edge in place. A label at left 100 with width 50 whose text now measures 30
  // moves to 120, so the edge stays at 150. The alignment tested is the one after the
  // right-to-left swap.
  if (alignment == taRightJustify) x += GetWidth() - rect.right;
  SetBounds(x, GetTop(), rect.right, rect.bottom);
}

void TCustomLabel::AdjustSize() { AdjustBounds(); }

// AdjustBounds ignores changes made while the label is being read, so the size is fitted here once
// the properties are in.
void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

void TCustomLabel::Dispatch(TMessage& Message) {
  if (Message.Msg == CM_DIALOGCHAR) {
    CMDialogChar(Message);
    return;
  }
  TGraphicControl::Dispatch(Message);
}

// The repaint is requested separately because AdjustBounds does nothing without AutoSize, and a
// new text may measure the same as the old one.
void TCustomLabel::CMTextChanged(TMessage&) {
  Invalidate();
  AdjustBounds();
}

void TCustomLabel::CMFontChanged(TMessage& Message) {
  TGraphicControl::CMFontChanged(Message);
  AdjustBounds();
}

// Result is set only after the focus has really been passed on. In the other cases the message
// stays unanswered, so another control may still claim the key.
void TCustomLabel::CMDialogChar(TMessage& Message) {
  if (!FFocusControl || !GetEnabled() || !FShowAccelChar ||
      !IsAccel(Word(Message.WParam), GetCaption()))
    return;
  if (!FFocusControl->CanFocus()) return;
  FFocusControl->SetFocus();
  Message.Result = 1;
}

// The inherited properties are published in several short calls so that the label's own ones fall
// between them in the intended order.
ZU_PUBLISHED_BEGIN(TLabel)
  using P = TControlProperty;
  PublishControlProperties(p, table, {P::Align});
  ZU_PROPERTY(Enum, Alignment).Default(taLeftJustify);
  PublishControlProperties(p, table, {P::Anchors});
  ZU_PROPERTY(Bool, AutoSize).Default(true);
  PublishControlProperties(p, table,
                           {P::BiDiMode, P::Caption, P::Color, P::Constraints, P::DragCursor,
                            P::DragKind, P::DragMode});
  ZU_PROPERTY(Enum, EllipsisPosition).Default(epNone);
  PublishControlProperties(p, table, {P::Enabled});
  ZU_PROPERTY(Component, FocusControl);
  PublishControlProperties(p, table, {P::Font, P::ParentBiDiMode, P::ParentColor, P::ParentFont,
                                      P::ParentShowHint});
  ZU_PROPERTY(Bool, ShowAccelChar).Default(true);
  PublishControlProperties(p, table, {P::ShowHint});
  ZU_PROPERTY(Bool, Transparent).Default(false);
  ZU_PROPERTY(Enum, Layout).Default(tlTop);
  PublishControlProperties(p, table, {P::Visible});
  ZU_PROPERTY(Bool, WordWrap).Default(false);
  PublishControlProperties(
      p, table,
      {P::OnClick, P::OnContextPopup, P::OnDblClick, P::OnDragDrop, P::OnDragOver, P::OnEndDock,
       P::OnEndDrag, P::OnMouseDown, P::OnMouseMove, P::OnMouseUp, P::OnMouseEnter,
       P::OnMouseLeave, P::OnStartDock, P::OnStartDrag});
ZU_PUBLISHED_END

}  // namespace vcl

/*
 * Holds the label's property setters, caption preparation and framework hooks, and decides after
 * each change whether the text must be laid out again or only repainted. Changes that can move
 * text go through TryToReinit, which runs the measuring pass at once or leaves it to the next
 * paint. ReInit turns the caption into FPreparedCaption and FInnerText, then measures the markup
 * built from them. The links and colour entries recorded by that pass live until FreeUsedResources
 * drops them.
 */
#include "src/text/ZuLabel.h"

#include <cmath>
#include <numbers>

#include "platform/vcl/controls/WinControl.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"

namespace zu {

using vcl::Integer;
using vcl::String;

TZuCustomLabel::TZuCustomLabel(vcl::TComponent* AOwner) : TZuLabelControl(AOwner) {
  FControlStyle = FControlStyle +
                  vcl::TControlStyle{vcl::csActionClient, vcl::csCaptureMouse, vcl::csClickEvents};
  SetParentFont(true);
  // The canvas keeps a font of its own, and measuring uses the canvas; CMFontChanged repeats this
  // copy for later changes.
  GetCanvas()->SetFont(GetFont());
  CalculateShadowOffset();
  FPreparedCaption = GetCaption();
  FInnerText = MarkupInnerText(FPreparedCaption);
}

TZuCustomLabel::~TZuCustomLabel() { FreeUsedResources(); }

// ---- Properties

void TZuCustomLabel::SetLabelType(TZuLabelType Value) {
  if (Value == FLabelType) return;
  FLabelType = Value;
  TryToReinit();
  AdjustBounds();
}

// A colour moves no text, so the recorded layout stays valid and only the painting is repeated.
void TZuCustomLabel::SetLinkColor(vcl::TColor Value) {
  if (Value == FLinkColor) return;
  FLinkColor = Value;
  Refresh();
}

void TZuCustomLabel::SetLinkSelectedColor(vcl::TColor Value) {
  if (Value == FLinkSelectedColor) return;
  FLinkSelectedColor = Value;
  if (!IsDesigning()) Refresh();
}

void TZuCustomLabel::SetStaticUnderline(bool Value) {
  if (Value == FStaticUnderline) return;
  FStaticUnderline = Value;
  Invalidate();
}

// The markup of ltLink changes with the value, so its layout is redone, not only repainted.
void TZuCustomLabel::SetAllowLinkFormatting(bool Value) {
  if (Value == FAllowLinkFormatting) return;
  FAllowLinkFormatting = Value;
  // GetMarkupText reads this flag only in ltLink, so in ltFormated the markup is the same as
  // before.
  if (FLabelType == ltLink) TryToReinit();
  AdjustBounds();
}

void TZuCustomLabel::SetShadow(bool Value) {
  if (Value == FShadow) return;
  FShadow = Value;
  TryToReinit();
  AdjustBounds();
}

void TZuCustomLabel::SetShadowDistance(Integer Value) {
  if (Value == FShadowDistance) return;
  FShadowDistance = Value;
  ShadowGeometryChanged();
}

void TZuCustomLabel::SetShadowAngle(TAngle Value) {
  if (Value == FShadowAngle) return;
  FShadowAngle = Value;
  ShadowGeometryChanged();
}

void TZuCustomLabel::ShadowGeometryChanged() {
  // The offset is renewed before the layout and the bounds, so that neither can meet a new
  // distance or angle with the old offset.
  CalculateShadowOffset();
  TryToReinit();
  AdjustBounds();
}

// Converts the polar distance and angle to pixels, with y growing downwards. The defaults,
// distance 2 at 135 degrees, give -1.41 and 1.41, truncated to (-1, 1): left and down. Truncation
// goes towards zero, so distance 1 at 45 degrees gives (0, 0) although the distance is not zero.
void TZuCustomLabel::CalculateShadowOffset() {
  const double radians = FShadowAngle * std::numbers::pi / 180.0;
  FShadowDX = Integer(std::trunc(std::cos(radians) * FShadowDistance));
  FShadowDY = Integer(std::trunc(std::sin(radians) * FShadowDistance));
}

void TZuCustomLabel::SetShadowColor(vcl::TColor Value) {
  if (Value == FShadowColor) return;
  FShadowColor = Value;
  Invalidate();
}

void TZuCustomLabel::SetQuality(TZuSmoothingMode Value) {
  if (Value == FQuality) return;
  FQuality = Value;
  TryToReinit();
  AdjustBounds();
}

void TZuCustomLabel::SetDefault(bool Value) {
  if (Value == FDefault) return;
  // The broadcast goes out before FDefault is stored, because this label receives it too: stored
  // first, a new True would be cleared again by LMUnsetDefault. A label without a parent has no
  // siblings to tell and just stores the value.
  if (vcl::TWinControl* parent = GetParent()) {
    vcl::TMessage message{LM_UNSETDEFAULT, 0, 0, 0};
    parent->Broadcast(message);
  }
  FDefault = Value;
  TryToReinit();
  AdjustBounds();
}

// Stores the field itself: going through SetDefault would broadcast again, and the sender
// receives its own broadcast.
void TZuCustomLabel::LMUnsetDefault(vcl::TMessage& Message) {
  // A result other than zero would end the parent's Broadcast before the remaining controls got
  // the message.
  Message.Result = 0;
  if (!FDefault) return;
  FDefault = false;
  TryToReinit();
  AdjustBounds();
}

void TZuCustomLabel::SetWordWrap(bool Value) {
  if (Value == GetWordWrap()) return;
  // The inherited setter stores the value first, since TryToReinit may measure at once and has to
  // see it.
  TZuLabelControl::SetWordWrap(Value);
  TryToReinit();
}

void TZuCustomLabel::SetShowAccelChar(bool Value) {
  if (Value == GetShowAccelChar()) return;
  TZuLabelControl::SetShowAccelChar(Value);
  TryToReinit();
}

// The layout only shifts the finished text block vertically, so the offset is recomputed from the
// last FTextBounds without a new measuring pass.
void TZuCustomLabel::SetLayout(vcl::TTextLayout Value) {
  TZuLabelControl::SetLayout(Value);
  RecalculateLayoutOffset();
}

void TZuCustomLabel::SetDrawOffset(Integer Value) {
  if (Value == FDrawOffset) return;
  FDrawOffset = Value;
  TryToReinit();
  AdjustBounds();
}

// Dropping line ends shifts what follows: "ab\r\ncd" becomes "abcd", where c moves from index 4 to
// 2. Positions counted in GetLabelText therefore do not fit this string after a line break.
String TZuCustomLabel::GetInnerText() const {
  String text;
  for (char c : GetLabelText())
    if (c != '\r' && c != '\n') text += c;
  return text;
}

// ---- Caption and markup

void TZuCustomLabel::PrepareCaption() {
  // The two fields must change together: GetLabelText answers from the cached FInnerText, while
  // the layout walks markup made from FPreparedCaption.
  FPreparedCaption = PrepareMarkupCaption(GetCaption());
  FInnerText = MarkupInnerText(FPreparedCaption);
}

String TZuCustomLabel::GetLabelText() const { return FInnerText; }

String TZuCustomLabel::GetMarkupText() const {
  if (FLabelType == ltFormated) return FPreparedCaption;
  // In a TZuLabel the caption "<b>Go</b>" becomes a link around "<b>Go</b>" with
  // AllowLinkFormatting, and around plain "Go" without it. The href follows the actual class, so a
  // descendant gets its own name there.
  return "<a href=\"" + ClassName() + "\">" +
         (FAllowLinkFormatting ? FPreparedCaption : GetLabelText()) + "</a>";
}

// ---- Keeping the layout current

void TZuCustomLabel::ReInit() {
  // A local copy, because the measuring pass overwrites the rectangle with the text bounds.
  // PrepareCaption has to run before GetMarkupText, which reads the fields it fills.
  vcl::TRect client = GetClientRect();
  PrepareCaption();
  DoDrawHtmlText(GetCanvas(), GetMarkupText(), client, kMeasuringPass);
}

void TZuCustomLabel::TryToReinit() {
  if (GetCanvas()->HandleAllocated()) {
    ReInit();
  } else {
    // Without a DC nothing is measured yet, so several changes in a row cost one layout later.
    // Until then the links and text bounds still describe the previous one.
    FReInitPending = true;
  }
  Invalidate();
}

void TZuCustomLabel::RecalculateLayoutOffset() {
  const vcl::TRect client = GetClientRect();
  // A client 40 high with text 16 high leaves 24: centred text starts at 12, bottom text at 24.
  // Text taller than the client makes this negative, so it starts above the top edge and the
  // bottom alignment still shows its last lines.
  const Integer free =
      std::abs(client.bottom - client.top) - std::abs(FTextBounds.bottom - FTextBounds.top);
  switch (GetLayout()) {
    case vcl::tlTop:
      FLayoutOffset = 0;
      break;
    case vcl::tlCenter:
      FLayoutOffset = free / 2;
      break;
    case vcl::tlBottom:
      FLayoutOffset = free;
      break;
  }
}

void TZuCustomLabel::FreeUsedResources() {
  // Raising the count tells code that runs after an event handler that its link may be gone. Both
  // link pointers refer to entries of FLinks, so they are reset before the list is cleared.
  ++FLayoutGeneration;
  FCurrentLink = nullptr;
  FHighlightedLink = nullptr;
  FLinks.Clear();
  FColorEntries.Clear();
}

// ---- Framework hooks

void TZuCustomLabel::Loaded() {
  TZuLabelControl::Loaded();
  TryToReinit();
}

void TZuCustomLabel::Resize() {
  TZuLabelControl::Resize();
  // A new width can move the line breaks and a new height changes the vertical offset, so the old
  // layout cannot be kept.
  TryToReinit();
}

void TZuCustomLabel::Dispatch(vcl::TMessage& Message) {
  // These two handlers override nothing in the base class, so without their cases the messages
  // would bypass them.
  switch (Message.Msg) {
    case LM_UNSETDEFAULT:
      return LMUnsetDefault(Message);
    case vcl::CM_CURSORCHANGED:
      return CMCursorChanged(Message);
    default:
      return TZuLabelControl::Dispatch(Message);
  }
}

void TZuCustomLabel::CMFontChanged(vcl::TMessage& Message) {
  // The new font must reach the canvas before TryToReinit, or the text would be measured with the
  // old one. The inherited handler then runs with the layout already renewed or marked pending.
  GetCanvas()->SetFont(GetFont());
  TryToReinit();
  TZuLabelControl::CMFontChanged(Message);
}

void TZuCustomLabel::CMTextChanged(vcl::TMessage& Message) {
  // The inner text answers for the new caption at once, also on a label that is not laid out
  // until it paints.
  PrepareCaption();
  TryToReinit();
  TZuLabelControl::CMTextChanged(Message);
}

void RegisterLabelClasses() { vcl::RegisterClasses({TZuLabel::StaticClass()}); }

// A property equal to its Default is left out of the form file, so these values must match the
// field initialisers in the header: with ShadowDistance at 2 in both places, an omitted value
// loads as 2. Changing only one side would alter labels silently on loading.
ZU_PUBLISHED_BEGIN(TZuLabel)
  using P = vcl::TControlProperty;
  ZU_PROPERTY(Enum, LabelType).Default(ltFormated);
  ZU_PROPERTY(Color, LinkColor).Default(vcl::clNavy);
  ZU_PROPERTY(Color, LinkSelectedColor).Default(vcl::clPurple);
  ZU_PROPERTY(Bool, StaticUnderline).Default(true);
  ZU_PROPERTY(Bool, AllowLinkFormatting).Default(false);
  ZU_PROPERTY(Int, LinkCursor).Default(vcl::crHandPoint).Idents("TCursor");
  ZU_PROPERTY(Bool, Shadow).Default(false);
  ZU_PROPERTY(Int, ShadowDistance).Default(2);
  ZU_PROPERTY(Int, ShadowAngle).Default(135);
  ZU_PROPERTY(Color, ShadowColor).Default(vcl::clSilver);
  ZU_PROPERTY(Enum, Quality).Default(smNoSmoothing);
  ZU_PROPERTY(Bool, Default).Default(false);
  ZU_PROPERTY(Bool, WordWrap);
  ZU_PROPERTY(Bool, ShowAccelChar);
  ZU_PROPERTY(Enum, Layout).Default(vcl::tlTop);
  // Derived from the caption and without a setter, so it is shown but not streamed.
  ZU_READONLY_PROPERTY(Str, InnerText).Stored(false);
  ZU_EVENT(OnLinkClick);
  ZU_EVENT(OnLinkMouseEnter);
  ZU_EVENT(OnLinkMouseLeave);
  ZU_PROPERTY(Enum, Alignment).Default(vcl::taLeftJustify);
  vcl::PublishControlProperties(p, table, {P::Action});
  ZU_PROPERTY(Bool, Transparent).Default(false);
  vcl::PublishControlProperties(p, table, {P::Align});
  ZU_PROPERTY(Bool, AutoSize).Default(true);
  vcl::PublishControlProperties(
      p, table,
      {P::Anchors,     P::Caption,        P::Color,          P::Enabled,     P::Font,
       P::ParentColor, P::ParentFont,     P::ParentShowHint, P::ShowHint,    P::Visible,
       P::OnClick,     P::OnContextPopup, P::OnDblClick,     P::OnDragDrop,  P::OnDragOver,
       P::OnEndDock,   P::OnEndDrag,      P::OnMouseDown,    P::OnMouseMove, P::OnMouseUp,
       P::OnStartDock, P::OnStartDrag,    P::OnMouseEnter,   P::OnMouseLeave});
ZU_PUBLISHED_END

}  // namespace zu

// TControl: life cycle, visibility, enabled state, colour, font, hints, text, cursor and
// reading order, with the CM_ notices that spread them.
#include <cstring>

#include "platform/vcl/controls/ControlActionLink.h"
#include "platform/vcl/controls/DeletionGuard.h"
#include "platform/vcl/controls/WinControl.h"
#include "platform/vcl/forms/Application.h"

namespace vcl {

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
  FFont = new TFont();
  // Changes made directly on the font object arrive here too, so FontChanged can end the following
  // of the parent's font.
  FFont->SetOnChange([this](TObject* Sender) { FontChanged(Sender); });
  FConstraints = new TSizeConstraints(this);
  FConstraints->SetOnChange([this](TObject* Sender) { ConstraintsChanged(Sender); });
}

TControl::~TControl() {
  // Finds an empty list if BeforeDestruction has already run.
  ClearGuards();
  if (FParent) FParent->Remove(this);
  if (GetCaptureControl() == this) SetCaptureControl(nullptr);
  if (Application) Application->ControlDestroyed(this);
  FreeAndNil(FActionLink);
  FreeAndNil(FConstraints);
  FreeAndNil(FFont);
}

// Detaches the control ahead of the destructors, while virtual calls made on the way out still
// reach the derived class. Guards are cleared first, so a handler further up the stack sees the
// control as gone whatever the later steps do.
void TControl::BeforeDestruction() {
  ClearGuards();
  Destroying();
  if (GetCaptureControl() == this) SetCaptureControl(nullptr);
  if (Application) Application->ControlDestroyed(this);
  SetParent(nullptr);
  TComponent::BeforeDestruction();
}

// The guards form a singly linked list through their own FNext, newest first, so attaching
// allocates nothing.
void TControl::AttachGuard(TDeletionGuard* Guard) {
  Guard->FNext = FGuards;
  FGuards = Guard;
}

void TControl::DetachGuard(TDeletionGuard* Guard) {
  // The variable link holds the address of the pointer that leads to the current guard, so the
  // head and a middle entry are unlinked by the same assignment. A guard no longer in the list, as
  // after ClearGuards, changes nothing.
  for (TDeletionGuard** link = &FGuards; *link; link = &(*link)->FNext) {
    if (*link == Guard) {
      *link = Guard->FNext;
      return;
    }
  }
}

void TControl::ClearGuards() {
  while (FGuards) {
    TDeletionGuard* guard = FGuards;
    FGuards = guard->FNext;
    // WMLButtonUp and WMLButtonDblClk ask their guard after running handlers and touch the control
    // no further once it has lost this pointer.
    guard->FControl = nullptr;
  }
}

// Properties read from a file came without the parent's notices; they follow now.
void TControl::Loaded() {
  TComponent::Loaded();
  if (FParent) {
    Perform(CM_PARENTCOLORCHANGED, 0, 0);
    Perform(CM_PARENTFONTCHANGED, 0, 0);
    Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
    Perform(CM_PARENTBIDIMODECHANGED, 0, 0);
  }
  // Runs after the parent's notices and with CheckDefaults set, so values read from the file win
  // over the action's.
  if (FActionLink) ActionChange(FActionLink->GetAction(), true);
  UpdateAnchorRules();
  // AdjustSize returns at once during loading, so an auto-sized control gets its adjustment here.
  if (FAutoSize) AdjustSize();
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent && AComponent == GetAction()) SetAction(nullptr);
}

// ---- Visibility and enabled state

void TControl::SetVisible(bool Value) {
  if (Value == FVisible) return;
  // Called before the field changes, so an override that throws leaves the visibility as it was.
  VisibleChanging();
  FVisible = Value;
  Perform(CM_VISIBLECHANGED, Value, 0);
  RequestAlign();
}

void TControl::Show() {
  // Shows the whole chain of parents first, since a control inside a hidden parent would stay
  // unseen. At design time a control whose own flag is off keeps it off.
  if (FParent) FParent->Show();
  if (!IsDesigning() || FVisible) SetVisible(true);
}

// Tests the visible flags of the control and its ancestors; one hidden ancestor is enough for
// false.
bool TControl::IsVisibleOnScreen() const {
  for (const TControl* c = this; c; c = c->FParent) {
    if (!c->FVisible) return false;
  }
  return true;
}

void TControl::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::CMEnabledChanged(TMessage&) { Invalidate(); }

void TControl::CMVisibleChanged(TMessage& Message) {
  InvalidateControl(Message.WParam != 0, false);
}

// ---- Colour and font

void TControl::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  // A colour set directly ends the following of the parent's colour. CMParentColorChanged also
  // comes through here and has to set the flag again.
  FParentColor = false;
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool Value) {
  if (Value == FParentColor) return;
  FParentColor = Value;
  // During reading the notice is held back; Loaded sends it once the properties are in place.
  if (FParent && !GetComponentState().Contains(csReading)) Perform(CM_PARENTCOLORCHANGED, 0, 0);
}

void TControl::CMColorChanged(TMessage&) { Invalidate(); }

void TControl::CMParentColorChanged(TMessage& Message) {
  if (!FParentColor) return;
  // A nonzero WParam means the sender supplies the colour in LParam. Otherwise it comes from the
  // parent, or stays as it is without one.
  const TColor color =
      Message.WParam ? TColor(Message.LParam) : (FParent ? FParent->FColor : FColor);
  SetColor(color);
  // SetColor has just cleared the flag; without this line the control would follow its parent only
  // once.
  FParentColor = true;
}

void TControl::FontChanged(TObject*) {
  // Any change of the font counts as the control's own choice. CMParentFontChanged restores the
  // flag after copying the parent's font.
  FParentFont = false;
  Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetParentFont(bool Value) {
  if (Value == FParentFont) return;
  FParentFont = Value;
  if (FParent && !GetComponentState().Contains(csReading)) Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TControl::CMFontChanged(TMessage&) { Invalidate(); }

void TControl::CMParentFontChanged(TMessage& Message) {
  if (!FParentFont) return;
  TFont* font = Message.WParam ? reinterpret_cast<TFont*>(Message.LParam)
                               : (FParent ? FParent->FFont : nullptr);
  // With neither a supplied font nor a parent there is nothing to copy, and the control keeps its
  // font.
  if (font) SetFont(font);
  FParentFont = true;
}

void TControl::CMSysColorChange(TMessage&) { Invalidate(); }

// ---- Hints

void TControl::SetShowHint(bool Value) {
  if (Value == FShowHint) return;
  FShowHint = Value;
  FParentShowHint = false;
  Perform(CM_SHOWHINTCHANGED, 0, 0);
}

void TControl::SetParentShowHint(bool Value) {
  if (Value == FParentShowHint) return;
  FParentShowHint = Value;
  if (FParent && !GetComponentState().Contains(csReading)) Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
}

void TControl::CMParentShowHintChanged(TMessage&) {
  if (!FParentShowHint || !FParent) return;
  SetShowHint(FParent->FShowHint);
  // Undoes the clearing in SetShowHint, so the next change in the parent is followed too.
  FParentShowHint = true;
}

// The base answers 0: show the hint as the application prepared it.
void TControl::CMHintShow(TMessage& Message) { Message.Result = 0; }

// ---- Text

String TControl::GetText() const {
  // Perform is not const, hence the cast. Asking by message lets a descendant answer from wherever
  // it keeps its text, while the base answers from FText in DefaultHandler.
  auto* self = const_cast<TControl*>(this);
  const auto length = self->Perform(win::WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return String();
  // The extra character is for the terminator: for "Save" the length is 4, the buffer and WParam
  // are 5, and the 4 characters copied give the final size.
  String text(std::size_t(length) + 1, '\0');
  const auto copied =
      self->Perform(win::WM_GETTEXT, text.size(), reinterpret_cast<win::LPARAM>(text.data()));
  // A negative answer is raised to 0 before the cast, which would otherwise turn it into a huge
  // size.
  text.resize(std::size_t(std::max<win::LRESULT>(copied, 0)));
  return text;
}

void TControl::SetText(const String& Value) {
  // Setting the same text again sends no messages, so CM_TEXTCHANGED marks a real change.
  if (GetText() == Value) return;
  Perform(win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>(Value.c_str()));
  Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::CMTextChanged(TMessage&) {}

// ---- Cursor, reading order

void TControl::SetCursor(TCursor Value) {
  if (Value == FCursor) return;
  FCursor = Value;
  Perform(CM_CURSORCHANGED, 0, 0);
}

void TControl::SetBiDiMode(TBiDiMode Value) {
  if (Value == FBiDiMode) return;
  FBiDiMode = Value;
  FParentBiDiMode = false;
  Perform(CM_BIDIMODECHANGED, 0, 0);
}

void TControl::SetParentBiDiMode(bool Value) {
  if (Value == FParentBiDiMode) return;
  FParentBiDiMode = Value;
  if (FParent && !GetComponentState().Contains(csReading)) Perform(CM_PARENTBIDIMODECHANGED, 0, 0);
}

void TControl::CMBiDiModeChanged(TMessage&) { Invalidate(); }

void TControl::CMParentBiDiModeChanged(TMessage&) {
  if (!FParentBiDiMode || !FParent) return;
  SetBiDiMode(FParent->GetBiDiMode());
  // SetBiDiMode has cleared the flag, as a directly set reading order should; a value taken from
  // the parent puts it back.
  FParentBiDiMode = true;
}

win::UINT TControl::DrawTextBiDiModeFlags(win::UINT Flags) const {
  // The exclusive or mirrors the alignment: left, which has no flag bit, gains DT_RIGHT, and
  // DT_RIGHT is removed to give left. Centred text has no side to swap.
  if (UseRightToLeftAlignment() && !(Flags & win::DT_CENTER)) Flags ^= win::DT_RIGHT;
  if (UseRightToLeftReading()) Flags |= win::DT_RTLREADING;
  return Flags;
}

void TControl::SetParentBackgroundFlag(bool Value) {
  if (Value == FControlStyle.Contains(csParentBackground)) return;
  if (Value) {
    FControlStyle.Include(csParentBackground);
  } else {
    FControlStyle.Exclude(csParentBackground);
  }
  Invalidate();
}

}  // namespace vcl

#pragma once
// TScreen: the forms of the program, the active form and control, the cursor and the screen's
// size. `Screen` exists between InitFormsUnit() and DoneFormsUnit().

#include <vector>

#include "platform/classes/Component.h"
#include "platform/vcl/controls/ControlTypes.h"

namespace vcl {

class TCustomForm;

class TScreen : public TComponent {
  ZU_CLASS(TScreen, TComponent)

  explicit TScreen(TComponent* AOwner) : TComponent(AOwner) {}

  // In the screen's order: the most recently focused form first.
  Integer GetFormCount() const { return Integer(FForms.size()); }
  TCustomForm* GetForm(Integer Index) const { return FForms.at(std::size_t(Index)); }
  TCustomForm* GetActiveForm() const { return FActiveForm; }
  TWinControl* GetActiveControl() const { return FActiveControl; }

  // crDefault lets each control show its own cursor.
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor Value);
  // The system cursor for a cursor value (the arrow for unknown values, none for crNone).
  win::HCURSOR GetCursors(TCursor Index) const;

  Integer GetWidth() const;
  Integer GetHeight() const;
  Integer GetPixelsPerInch() const { return 96; }

  TNotifyEvent FOnActiveFormChange;
  TNotifyEvent FOnActiveControlChange;

 private:
  friend class TCustomForm;
  void AddForm(TCustomForm* Form);
  void RemoveForm(TCustomForm* Form);
  // The form received the focus for Control.
  void FocusedIn(TCustomForm* Form, TWinControl* Control);

  std::vector<TCustomForm*> FForms;
  TCustomForm* FActiveForm = nullptr;
  TWinControl* FActiveControl = nullptr;
  TCursor FCursor = crDefault;
};

extern TScreen* Screen;

}  // namespace vcl

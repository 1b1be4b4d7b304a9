/*
 * Brings up the controls layer, registers TForm, then creates Screen before Application; shut-down
 * frees Application first, while Screen still exists.
 */
#include "platform/vcl/forms/Forms.h"

namespace vcl {

void InitFormsUnit() {
  InitControlsUnit();
  RegisterClasses({TForm::StaticClass()});
  if (!Screen) Screen = new TScreen(nullptr);
  if (!Application) Application = new TApplication(nullptr);
}

void DoneFormsUnit() {
  if (Application) Application->Free();
  Application = nullptr;
  if (Screen) Screen->Free();
  Screen = nullptr;
}

}  // namespace vcl

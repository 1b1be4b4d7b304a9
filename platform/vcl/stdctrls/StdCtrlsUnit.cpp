/*
 * Registers the standard control classes and the window classes they wrap. One flag records
 * whether that is done, so a repeated start-up or shutdown does nothing.
 */
#include "platform/vcl/stdctrls/StdCtrlsUnit.h"

#include "platform/user/controls/BuiltinClasses.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/SpeedButton.h"

namespace vcl {

namespace {

bool gInitialized = false;

}  // namespace

void InitStdCtrlsUnit() {
  if (gInitialized) return;
  gInitialized = true;
  InitControlsUnit();
  // The system window classes the controls wrap.
  win::RegisterBuiltinClasses();
  RegisterClasses({TLabel::StaticClass(), TButton::StaticClass(), TSpeedButton::StaticClass()});
}

void DoneStdCtrlsUnit() {
  if (!gInitialized) return;
  gInitialized = false;
  // Takes back just the class list; the controls unit and the window classes stay set up.
  UnRegisterClasses({TLabel::StaticClass(), TButton::StaticClass(), TSpeedButton::StaticClass()});
}

}  // namespace vcl

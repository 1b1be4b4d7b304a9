/*
 * Registers and unregisters TPanel under one flag, so repeating either call does nothing; the base
 * controls are started first but not shut down here.
 */
#include "platform/vcl/extctrls/ExtCtrlsUnit.h"

#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/extctrls/Panel.h"

namespace vcl {

namespace {

bool gInitialized = false;

}  // namespace

void InitExtCtrlsUnit() {
  if (gInitialized) return;
  gInitialized = true;
  InitControlsUnit();
  RegisterClasses({TPanel::StaticClass()});
}

void DoneExtCtrlsUnit() {
  if (!gInitialized) return;
  gInitialized = false;
  UnRegisterClasses({TPanel::StaticClass()});
}

}  // namespace vcl

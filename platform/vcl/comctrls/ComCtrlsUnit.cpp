/*
 * Starts and stops the common controls behind one flag, with the basic controls set up first, then
 * the window classes, then the classes for form files.
 */
#include "platform/vcl/comctrls/ComCtrlsUnit.h"

#include "platform/user/controls/BuiltinClasses.h"
#include "platform/vcl/comctrls/PageControl.h"
#include "platform/vcl/controls/Controls.h"

namespace vcl {

namespace {

bool gInitialized = false;

}  // namespace

void InitComCtrlsUnit() {
  if (gInitialized) return;
  gInitialized = true;
  InitControlsUnit();
  // The system window classes the controls wrap.
  win::RegisterBuiltinClasses();
  RegisterClasses(
      {TTabControl::StaticClass(), TPageControl::StaticClass(), TTabSheet::StaticClass()});
}

void DoneComCtrlsUnit() {
  if (!gInitialized) return;
  gInitialized = false;
  // Only these three classes are removed; the window classes stay registered.
  UnRegisterClasses(
      {TTabControl::StaticClass(), TPageControl::StaticClass(), TTabSheet::StaticClass()});
}

}  // namespace vcl

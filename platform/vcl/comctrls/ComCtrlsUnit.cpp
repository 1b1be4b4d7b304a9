#include "platform/vcl/comctrls/ComCtrlsUnit.h"

#include "platform/vcl/comctrls/PageControl.h"
#include "platform/user/controls/BuiltinClasses.h"
#include "platform/vcl/controls/Controls.h"

namespace vcl {

void InitComCtrlsUnit() {
  static bool done = false;
  if (done) return;
  done = true;
  InitControlsUnit();
  // The system window classes the controls wrap.
  win::RegisterBuiltinClasses();
  RegisterClasses(
      {TTabControl::StaticClass(), TPageControl::StaticClass(), TTabSheet::StaticClass()});
}

}  // namespace vcl

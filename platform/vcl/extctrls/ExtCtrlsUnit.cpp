#include "platform/vcl/extctrls/ExtCtrlsUnit.h"

#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/extctrls/Panel.h"

namespace vcl {

void InitExtCtrlsUnit() {
  static bool done = false;
  if (done) return;
  done = true;
  InitControlsUnit();
  RegisterClasses({TPanel::StaticClass()});
}

}  // namespace vcl

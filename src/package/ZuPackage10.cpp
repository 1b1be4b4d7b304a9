#include "src/package/ZuPackage10.h"

#include "platform/gdi/text/Font.h"
#include "platform/user/controls/BuiltinClasses.h"
#include "platform/vcl/comctrls/ComCtrlsUnit.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/extctrls/ExtCtrlsUnit.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/graphics/GraphicsUnit.h"
#include "platform/vcl/stdctrls/StdCtrlsUnit.h"
#include "src/charts/ZuCharts.h"
#include "src/charts/ZuCharts.h"
#include "src/foundation/ZuCommon.h"
#include "src/foundation/ZuScrollWindow.h"
#include "src/foundation/ZuUtils.h"
#include "src/listview/ZuListViewClasses.h"
#include "src/text/ZuLabel.h"
#include "src/text/ZuTextClasses.h"

namespace zu {
namespace {

bool Initialized = false;

}  // namespace

void InitializePackage() {
  if (Initialized) return;
  Initialized = true;
  win::gdi::text::InitializeText();
  win::RegisterBuiltinClasses();
  vcl::InitGraphicsUnit();
  vcl::InitControlsUnit();
  vcl::InitFormsUnit();
  vcl::InitStdCtrlsUnit();
  vcl::InitExtCtrlsUnit();
  vcl::InitComCtrlsUnit();
  InitializeZuUtils();
  RegisterZuCommonClasses();
  RegisterZuScrollWindowClasses();
  RegisterChartClasses();
  RegisterTextClasses();
  RegisterLabelClasses();
  RegisterListViewClasses();
  RegisterChartClasses();
}

void FinalizePackage() {
  if (!Initialized) return;
  Initialized = false;
  vcl::DoneFormsUnit();
  vcl::DoneGraphicsUnit();
}

}  // namespace zu

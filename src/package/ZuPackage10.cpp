#include "src/package/ZuPackage10.h"

#include <vector>

#include "platform/classes/Object.h"
#include "platform/gdi/text/Font.h"
#include "platform/user/controls/BuiltinClasses.h"
#include "platform/vcl/comctrls/ComCtrlsUnit.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/extctrls/ExtCtrlsUnit.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/graphics/GraphicsUnit.h"
#include "platform/vcl/stdctrls/StdCtrlsUnit.h"
#include "src/category/ZuCategoryClasses.h"
#include "src/charts/ZuCharts.h"
#include "src/foundation/ZuCommon.h"
#include "src/foundation/ZuScrollWindow.h"
#include "src/foundation/ZuUtils.h"
#include "src/listview/ZuListViewClasses.h"
#include "src/package/ZuResources.h"
#include "src/panels/ZuPageClasses.h"
#include "src/panels/ZuPanelClasses.h"
#include "src/png/ZuPngClasses.h"
#include "src/text/ZuLabel.h"
#include "src/text/ZuTextClasses.h"

namespace zu {
namespace {

// One module of the library: its start-up, and what undoes the parts of it that are not class
// registrations (those are undone for every module alike, from what it registered).
struct TPackageModule {
  void (*Initialize)();
  void (*Finalize)();
};

// In dependency order: each module needs only the ones above it.
const TPackageModule kModules[] = {
    {RegisterPackageResources, UnregisterPackageResources},
    {vcl::InitGraphicsUnit, vcl::DoneGraphicsUnit},
    {vcl::InitControlsUnit, vcl::DoneControlsUnit},
    {vcl::InitFormsUnit, vcl::DoneFormsUnit},
    {vcl::InitStdCtrlsUnit, vcl::DoneStdCtrlsUnit},
    {vcl::InitExtCtrlsUnit, vcl::DoneExtCtrlsUnit},
    {vcl::InitComCtrlsUnit, vcl::DoneComCtrlsUnit},
    {InitializeZuUtils, nullptr},
    {RegisterZuCommonClasses, nullptr},
    {RegisterZuScrollWindowClasses, nullptr},
    {RegisterChartClasses, nullptr},
    {RegisterTextClasses, nullptr},
    {RegisterLabelClasses, nullptr},
    {RegisterPageClasses, nullptr},
    {RegisterCategoryClasses, nullptr},
    {RegisterPanelClasses, nullptr},
    {RegisterListViewClasses, nullptr},
    {RegisterPngClasses, nullptr},
};

struct TStartedModule {
  const TPackageModule* Module;
  std::vector<vcl::TClass> Classes;  // what its start-up registered, oldest first
};

std::vector<TStartedModule>& Started() {
  static std::vector<TStartedModule> started;
  return started;
}

std::vector<vcl::TClass> ClassesSince(std::size_t Count) {
  std::vector<vcl::TClass> all = vcl::RegisteredClasses();
  return std::vector<vcl::TClass>(all.begin() + std::ptrdiff_t(Count), all.end());
}

}  // namespace

void InitializePackage() {
  if (!Started().empty()) return;
  // The system's own services (fonts, built-in window classes) live as long as the process.
  win::gdi::text::InitializeText();
  win::RegisterBuiltinClasses();
  for (const TPackageModule& module : kModules) {
    const std::size_t before = vcl::RegisteredClasses().size();
    module.Initialize();
    Started().push_back({&module, ClassesSince(before)});
  }
}

void FinalizePackage() {
  std::vector<TStartedModule>& started = Started();
  while (!started.empty()) {
    const TStartedModule& last = started.back();
    if (last.Module->Finalize) last.Module->Finalize();
    for (auto cls = last.Classes.rbegin(); cls != last.Classes.rend(); ++cls)
      vcl::UnRegisterClass(*cls);
    started.pop_back();
  }
}

}  // namespace zu

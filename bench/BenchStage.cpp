/*
 * Builds one shared window stage on first use and hands its form to the benchmarks; later calls
 * get the same form, with whatever controls are still on it.
 */
#include "bench/BenchStage.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/user/Backend.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/StdCtrlsUnit.h"
#include "src/charts/ZuCharts.h"
#include "src/text/ZuLabel.h"

namespace zu::bench {
namespace {

struct Stage {
  win::backend::HeadlessBackend backend;
  vcl::TForm* form = nullptr;

  Stage() {
    win::backend::Install(&backend);
    vcl::InitFormsUnit();
    vcl::InitStdCtrlsUnit();
    zu::RegisterLabelClasses();
    zu::RegisterChartClasses();
    form = new vcl::TForm(vcl::Application);
    form->AfterConstruction();
    form->SetBounds(0, 0, 1200, 400);
    form->Show();
    PumpMessages();
  }
};

}  // namespace

// The stage lives as long as the process, as the windows on it do.
vcl::TForm* StageForm() {
  // Allocated once and never deleted, so no static destructor takes the form or its backend down
  // at exit.
  static Stage* stage = new Stage;
  return stage->form;
}

void PumpMessages() { vcl::Application->ProcessMessages(); }

}  // namespace zu::bench

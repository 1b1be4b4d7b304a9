// Reading a form file of many labels into a live form: the whole of ReadComponentFromText
// (parsing, creating, naming, properties, Loaded and the one alignment after), the freeing of
// the form outside the timing. Loading is linear in the number of components, so ten times the
// labels take at most twelve times as long; the larger run reports its ratio to the smaller one
// of the same process as the counter "ratio".
//   BM_LoadLabelForm/100000 / BM_LoadLabelForm/10000   goal <= 12

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/classes/FormReader.h"
#include "platform/user/Backend.h"
#include "platform/vcl/forms/Forms.h"
#include "src/package/ZuPackage10.h"

namespace {

std::string LabelForm(int count) {
  std::string text = "object Form1: TForm\n  ClientWidth = 200\n  ClientHeight = 100\n";
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    text += "  object Label" + n + ": TLabel\n    Left = " + std::to_string(i % 100) +
            "\n    Top = " + std::to_string(i % 50) + "\n    Caption = 'Label " + n + "'\n  end\n";
  }
  return text + "end\n";
}

// The framework on a headless backend, for as long as the benchmarks run.
struct TFramework {
  TFramework() {
    win::backend::Install(&Backend);
    zu::InitializePackage();
    vcl::InitFormsUnit();
  }
  win::backend::HeadlessBackend Backend;
};

std::map<std::int64_t, double>& SecondsPerLoad() {
  static std::map<std::int64_t, double> seconds;
  return seconds;
}

void BM_LoadLabelForm(benchmark::State& state) {
  static TFramework framework;
  const std::string text = LabelForm(int(state.range(0)));
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    vcl::TComponent* form =
        vcl::ReadComponentFromText(text, "labels.dfm", nullptr, vcl::Application);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    form->Free();
    state.ResumeTiming();
  }
  SecondsPerLoad()[state.range(0)] = seconds / double(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
  const auto smaller = SecondsPerLoad().find(state.range(0) / 10);
  if (smaller != SecondsPerLoad().end() && smaller->second > 0) {
    state.counters["ratio"] = SecondsPerLoad()[state.range(0)] / smaller->second;
  }
}
BENCHMARK(BM_LoadLabelForm)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

// The markup label's measuring pass against Pango laying out the same text from its own markup.
// Each benchmark reports `ratio` from interleaved rounds of the same run:
//   BM_MarkupLayout      time / BM_PangoLayout's                          goal <= 0.1
//   BM_MarkupLayout1MB   time / (typical caption's time x size ratio)     goal <= 2

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/gdi/DcApi.h"
#include "platform/user/Backend.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/StdCtrlsUnit.h"
#include "src/foundation/ZuCommon.h"
#include "src/text/ZuLabel.h"

// Last: glib defines TRUE and FALSE as macros, which the runtime's headers also name.
#include <pango/pangoft2.h>

namespace {

// Two lines with bold, italic, a colour and a link, as a label caption and as Pango markup.
constexpr const char* kCaption =
    "Click <b>here</b> to open the <i>settings</i> panel<br>or <font color=\"clRed\">read</font> "
    "the <a href=\"help\">online help</a> first.";
constexpr const char* kPangoMarkup =
    "Click <b>here</b> to open the <i>settings</i> panel\nor <span foreground=\"red\">read</span> "
    "the <span foreground=\"navy\" underline=\"single\">online help</span> first.";

template <class F>
double Seconds(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Median over interleaved rounds of time(subject) / time(peer).
template <class S, class P>
double MedianRatio(S&& subject, P&& peer, int rounds = 15) {
  std::vector<double> ratios;
  for (int i = 0; i < rounds; ++i) {
    const double p = Seconds(peer);
    const double s = Seconds(subject);
    ratios.push_back(s / p);
  }
  std::nth_element(ratios.begin(), ratios.begin() + rounds / 2, ratios.end());
  return ratios[std::size_t(rounds / 2)];
}

// A label that runs its measuring pass on demand.
class TBenchLabel : public zu::TZuLabel {
 public:
  explicit TBenchLabel(vcl::TComponent* AOwner) : zu::TZuLabel(AOwner) {}
  void Measure() {
    vcl::TRect rect = GetClientRect();
    DoDrawHtmlText(GetCanvas(), GetMarkupText(), rect, zu::kMeasuringPass);
  }
  void Prepare() { PrepareCaption(); }
};

struct Stage {
  win::backend::HeadlessBackend backend;
  vcl::TForm* form = nullptr;
  win::HDC dc = nullptr;

  Stage() {
    win::backend::Install(&backend);
    vcl::InitFormsUnit();
    vcl::InitStdCtrlsUnit();
    zu::RegisterLabelClasses();
    form = new vcl::TForm(vcl::Application);
    form->AfterConstruction();
    form->SetBounds(0, 0, 400, 300);
    dc = win::CreateCompatibleDC(nullptr);
  }
  TBenchLabel* Label(const vcl::String& caption) {
    auto* label = new TBenchLabel(form);
    label->SetParent(form);
    label->SetAutoSize(false);
    label->SetBounds(0, 0, 400, 40);
    label->SetCaption(caption);
    label->GetCanvas()->SetHandle(dc);
    label->Prepare();
    return label;
  }
};

Stage& Shared() {
  static Stage stage;
  return stage;
}

TBenchLabel* Typical() {
  static TBenchLabel* label = Shared().Label(kCaption);
  return label;
}

vcl::String MegabyteCaption() {
  vcl::String caption;
  while (caption.size() < (1u << 20)) caption += vcl::String(kCaption) + "<br>";
  return caption;
}

TBenchLabel* Megabyte() {
  static TBenchLabel* label = Shared().Label(MegabyteCaption());
  return label;
}

struct PangoStage {
  PangoFontMap* map = pango_ft2_font_map_new();
  PangoContext* context = pango_font_map_create_context(map);
  PangoLayout* layout = pango_layout_new(context);

  PangoStage() {
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans 8");
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
  }
  void Layout() {
    pango_layout_set_markup(layout, kPangoMarkup, -1);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    benchmark::DoNotOptimize(width + height);
  }
};

PangoStage& SharedPango() {
  static PangoStage stage;
  return stage;
}

void BM_PangoLayout(benchmark::State& state) {
  PangoStage& pango = SharedPango();
  for (auto _ : state) pango.Layout();
}

void BM_MarkupLayout(benchmark::State& state) {
  TBenchLabel* label = Typical();
  for (auto _ : state) label->Measure();
  PangoStage& pango = SharedPango();
  constexpr int kBatch = 100;
  state.counters["ratio"] = MedianRatio(
      [&] {
        for (int i = 0; i < kBatch; ++i) label->Measure();
      },
      [&] {
        for (int i = 0; i < kBatch; ++i) pango.Layout();
      });
}

void BM_MarkupLayout1MB(benchmark::State& state) {
  TBenchLabel* label = Megabyte();
  for (auto _ : state) label->Measure();
  TBenchLabel* typical = Typical();
  // The peer lays the typical caption out as many times as it fits into the large one.
  const std::size_t repeats =
      label->GetPreparedCaption().size() / typical->GetPreparedCaption().size();
  state.SetBytesProcessed(std::int64_t(state.iterations()) *
                          std::int64_t(label->GetPreparedCaption().size()));
  state.counters["ratio"] = MedianRatio([&] { label->Measure(); },
                                        [&] {
                                          for (std::size_t i = 0; i < repeats; ++i)
                                            typical->Measure();
                                        },
                                        5);
}

BENCHMARK(BM_PangoLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarkupLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarkupLayout1MB)->Unit(benchmark::kMillisecond);

}  // namespace

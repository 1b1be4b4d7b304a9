// The markup label's layout of its caption (preparing the caption and the measuring pass, as a
// change of the caption runs them) against Pango laying out the same text from its own markup,
// and the layout of a 1 MB caption against the typical caption's per byte.

#include <benchmark/benchmark.h>

#include "bench/BenchStage.h"
#include "bench/Goals.h"
#include "platform/gdi/DcApi.h"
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

// A label that lays its caption out on demand.
class TBenchLabel : public zu::TZuLabel {
 public:
  explicit TBenchLabel(const vcl::String& Caption) : zu::TZuLabel(zu::bench::StageForm()) {
    SetParent(zu::bench::StageForm());
    SetAutoSize(false);
    SetBounds(0, 0, 400, 40);
    SetCaption(Caption);
    GetCanvas()->SetHandle(win::CreateCompatibleDC(nullptr));
  }
  void Layout() { ReInit(); }
  std::int64_t CaptionBytes() const { return std::int64_t(GetCaption().size()); }
};

// The labels live as long as the stage form that owns them.
TBenchLabel& Typical() {
  static TBenchLabel* label = new TBenchLabel(kCaption);
  return *label;
}

vcl::String MegabyteCaption() {
  vcl::String caption;
  while (caption.size() < (1u << 20)) caption += vcl::String(kCaption) + "<br>";
  return caption;
}

TBenchLabel& Megabyte() {
  static TBenchLabel* label = new TBenchLabel(MegabyteCaption());
  return *label;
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

void BM_PangoLayout(benchmark::State& state) {
  static PangoStage pango;
  for (auto _ : state) pango.Layout();
}
BENCHMARK(BM_PangoLayout)->Unit(benchmark::kMicrosecond);

void BM_MarkupLayout(benchmark::State& state, TBenchLabel& (*label)()) {
  TBenchLabel& subject = label();
  for (auto _ : state) subject.Layout();
  state.SetBytesProcessed(std::int64_t(state.iterations()) * subject.CaptionBytes());
}
BENCHMARK_CAPTURE(BM_MarkupLayout, Typical, Typical)
    ->Name("BM_MarkupLayout")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MarkupLayout, Megabyte, Megabyte)
    ->Name("BM_MarkupLayout1MB")
    ->Unit(benchmark::kMillisecond);

const zu::bench::Goals goals{
    zu::bench::Ratio("BM_MarkupLayout", 0.1, "BM_PangoLayout"),
    zu::bench::Ratio("BM_MarkupLayout1MB", 2, "BM_MarkupLayout", zu::bench::Per::Byte),
};

}  // namespace

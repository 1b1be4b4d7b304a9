// The category group and the owner-drawn button on the headless stage: a paint and a mouse
// move cost the same for a long list of categories as for a short one, and a button paints in
// the same time whatever the size of its parent.

#include <benchmark/benchmark.h>

#include "bench/BenchStage.h"
#include "bench/Goals.h"
#include "platform/user/Messages.h"
#include "platform/vcl/extctrls/Panel.h"
#include "src/category/ZuButton.h"
#include "src/category/ZuCategoryGroup.h"

namespace {

using vcl::Integer;

// A group 160 x 380 on the stage with `count` categories, scrolled to the middle of the list.
class TStagedGroup {
 public:
  explicit TStagedGroup(Integer count) : FGroup(new zu::TZuCategoryGroup(zu::bench::StageForm())) {
    FGroup->SetParent(zu::bench::StageForm());
    FGroup->SetAlign(vcl::alNone);
    FGroup->SetBounds(0, 0, 160, 380);
    zu::TZuCategoryGroupItems* items = FGroup->GetCategories();
    items->BeginUpdate();
    // The captions repeat every 100 categories, so both lists show the same texts in view.
    for (Integer i = 0; i < count; ++i)
      items->Add()->SetCaption("Category " + std::to_string(i % 100));
    items->EndUpdate();
    FGroup->HandleNeeded();
    zu::bench::PumpMessages();
    FGroup->GetVertScrollBar()->SetPosition(count * 20 / 2);
    zu::bench::PumpMessages();
  }
  ~TStagedGroup() { FGroup->Free(); }

  zu::TZuCategoryGroup* operator->() const { return FGroup; }

 private:
  zu::TZuCategoryGroup* FGroup;
};

void BM_CategoryPaint(benchmark::State& state) {
  TStagedGroup group(Integer(state.range(0)));
  for (auto _ : state) group->Repaint();
}
BENCHMARK(BM_CategoryPaint)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Each move goes to the next category, so the highlight moves and two categories are drawn.
void BM_CategoryMouseMove(benchmark::State& state) {
  TStagedGroup group(Integer(state.range(0)));
  const win::HWND window = group->GetHandle();
  Integer y = 5;
  for (auto _ : state) {
    win::SendMessageA(window, win::WM_MOUSEMOVE, 0, win::MAKELPARAM(80, win::WORD(y)));
    y = y >= 365 ? 5 : y + 20;
  }
}
BENCHMARK(BM_CategoryMouseMove)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A 75 x 25 button with a caption on a panel of the given size; its paint includes the panel's
// painting of its background into the button.
void BM_ButtonPaint(benchmark::State& state, Integer width, Integer height) {
  auto* parent = new vcl::TPanel(zu::bench::StageForm());
  parent->SetParent(zu::bench::StageForm());
  parent->SetBounds(0, 0, width, height);
  auto* button = new zu::TZuButton(zu::bench::StageForm());
  button->SetParent(parent);
  button->SetBounds(40, 30, 75, 25);
  button->SetCaption("Button");
  button->HandleNeeded();
  zu::bench::PumpMessages();
  for (auto _ : state) button->Repaint();
  parent->Free();
}
BENCHMARK_CAPTURE(BM_ButtonPaint, parent_1920x1080, 1920, 1080)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ButtonPaint, parent_200x100, 200, 100)->Unit(benchmark::kMicrosecond);

const zu::bench::Goals goals{
    zu::bench::Ratio("BM_CategoryPaint/10000", 1.25, "BM_CategoryPaint/20"),
    zu::bench::Ratio("BM_CategoryMouseMove/10000", 2, "BM_CategoryMouseMove/20"),
    zu::bench::Ratio("BM_ButtonPaint/parent_1920x1080", 2, "BM_ButtonPaint/parent_200x100"),
};

}  // namespace

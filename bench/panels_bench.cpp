// Groups of panels on a shown form, painted into memory by the headless window system:
//
//   one timer tick of 100 (and 10) expanded panels animating at once in a scrolled group, every
//   tick's painting included, against one full repaint of the same group (invalidate + update);
//   a header style assigned to 100 panels, the repaints that follow included, against one
//   repaint of their headers; one paint of a header with the vendor's image face against one
//   with a gradient face.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/BenchStage.h"
#include "bench/Goals.h"
#include "platform/user/Backend.h"
#include "platform/user/Clock.h"
#include "platform/user/Painting.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "src/package/ZuResources.h"
#include "src/panels/ZuComponentStyles.h"
#include "src/panels/ZuGroup.h"
#include "src/panels/ZuPanelClasses.h"

namespace {

constexpr std::uint32_t kTickInterval = 20;

void PreparePanels() {
  static const bool prepared = [] {
    zu::bench::StageForm();
    zu::RegisterPackageResources();
    zu::RegisterPanelClasses();
    return true;
  }();
  (void)prepared;
}

void AdvanceClock(std::uint32_t Milliseconds) {
  static_cast<win::backend::ManualClock&>(win::backend::Current().GetClock()).Advance(Milliseconds);
}

// A group 170 x 200 on the stage form with `count` expanded panels of two items each, more than
// it can show at once, so it scrolls.
class TPanelGroup {
 public:
  explicit TPanelGroup(int count) {
    PreparePanels();
    vcl::TForm* form = zu::bench::StageForm();
    FStyle = new zu::TZuQuorvaneComponentStyle(form);
    // Long animations, so that most ticks move every panel.
    FStyle->GetAnimation()->SetSteps(10);
    FStyle->GetAnimation()->SetSpeed(kTickInterval);
    FGroup = new zu::TZuGroup(form);
    FGroup->SetParent(form);
    FGroup->SetAlign(vcl::alNone);
    FGroup->SetBounds(0, 0, 170, 200);
    FGroup->SetCustomStyle(FStyle);
    for (int i = 0; i < count; ++i) {
      auto* panel = new zu::TZuGroupPanel(form);
      panel->SetParent(FGroup);
      panel->SetCaption("Panel");
      for (const char* caption : {"Open a file", "Save it again"}) {
        auto* item = new zu::TZuPanelItem(form);
        item->SetCaption(caption);
        item->SetParent(panel);
      }
      FPanels.push_back(panel);
    }
    zu::bench::PumpMessages();
  }
  ~TPanelGroup() {
    FGroup->Free();
    FStyle->Free();
    zu::bench::PumpMessages();
  }

  // Every panel starts to collapse, or to expand once collapsed.
  void StartAnimations() {
    const zu::TZuPanelState next =
        FPanels.front()->GetState() == zu::psMaximized ? zu::psMinimized : zu::psMaximized;
    for (zu::TZuGroupPanel* panel : FPanels) panel->SetState(next);
  }
  bool Animating() const {
    return FGroup->GetAnimatingPanelsCount() > 0 || FPanels[0]->IsAnimating();
  }
  zu::TZuGroup* Group() const { return FGroup; }

 private:
  zu::TZuQuorvaneComponentStyle* FStyle = nullptr;
  zu::TZuGroup* FGroup = nullptr;
  std::vector<zu::TZuGroupPanel*> FPanels;
};

// Ticks of every panel of the group animating at once; each finished animation starts the next.
void RunGroupTicks(benchmark::State& state, int count) {
  TPanelGroup group(count);
  group.StartAnimations();
  std::int64_t finished = 0;
  const vcl::Integer arrangedBefore = group.Group()->GetArrangementCount();
  for (auto _ : state) {
    if (!group.Animating()) {
      state.PauseTiming();
      ++finished;
      group.StartAnimations();
      state.ResumeTiming();
    }
    AdvanceClock(kTickInterval);
  }
  const vcl::Integer arranged = group.Group()->GetArrangementCount() - arrangedBefore;
  if (finished > 0)
    state.counters["arrangements_per_animation"] = double(arranged) / double(finished);
}

void BM_GroupTick100(benchmark::State& state) { RunGroupTicks(state, 100); }
BENCHMARK(BM_GroupTick100)->Unit(benchmark::kMicrosecond);

void BM_GroupTick10(benchmark::State& state) { RunGroupTicks(state, 10); }
BENCHMARK(BM_GroupTick10)->Unit(benchmark::kMicrosecond);

void BM_GroupRepaint100(benchmark::State& state) {
  TPanelGroup group(100);
  const win::HWND window = group.Group()->GetHandle();
  for (auto _ : state) {
    win::RedrawWindow(window, nullptr, nullptr,
                      win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN);
    zu::bench::PumpMessages();
  }
}
BENCHMARK(BM_GroupRepaint100)->Unit(benchmark::kMicrosecond);

// 100 panels in ten rows of ten on a form of their own, all using one style.
class TPanelGrid {
 public:
  TPanelGrid() {
    PreparePanels();
    FForm = new vcl::TForm(vcl::Application);
    FForm->AfterConstruction();
    FForm->SetBounds(0, 0, 1220, 820);
    FStyle = new zu::TZuCustomComponentStyle(FForm);
    for (int i = 0; i < 100; ++i) {
      auto* panel = new zu::TZuPanel(FForm);
      panel->SetParent(FForm);
      panel->SetBounds(10 + 120 * (i % 10), 10 + 80 * (i / 10), 110, 70);
      panel->SetCaption("Panel");
      panel->SetCustomStyle(FStyle);
      FPanels.push_back(panel);
    }
    FForm->Show();
    zu::bench::PumpMessages();
  }
  ~TPanelGrid() {
    FForm->Free();
    zu::bench::PumpMessages();
  }
  zu::TZuCustomComponentStyle* Style() const { return FStyle; }
  const std::vector<zu::TZuPanel*>& Panels() const { return FPanels; }

 private:
  vcl::TForm* FForm = nullptr;
  zu::TZuCustomComponentStyle* FStyle = nullptr;
  std::vector<zu::TZuPanel*> FPanels;
};

void BM_HeaderStyleAssign100(benchmark::State& state) {
  TPanelGrid grid;
  zu::TZuPanelHeaderStyle looks[2];
  looks[0].Assign(grid.Style()->GetHeader());
  looks[1].Assign(grid.Style()->GetHeader());
  looks[1].GetGradient()->SetStartColor(vcl::clSkyBlue);
  looks[1].SetBorderColor(vcl::clNavy);
  int next = 1;
  for (auto _ : state) {
    grid.Style()->SetHeader(&looks[next]);
    zu::bench::PumpMessages();
    next = 1 - next;
  }
}
BENCHMARK(BM_HeaderStyleAssign100)->Unit(benchmark::kMicrosecond);

void BM_HeaderRepaint100(benchmark::State& state) {
  TPanelGrid grid;
  for (auto _ : state) {
    for (zu::TZuPanel* panel : grid.Panels()) panel->GetHeader()->Invalidate();
    zu::bench::PumpMessages();
  }
}
BENCHMARK(BM_HeaderRepaint100)->Unit(benchmark::kMicrosecond);

// One paint of the header of a 170-pixel panel into a memory bitmap.
void PaintHeader(benchmark::State& state, zu::TZuGroupBaseStyle* style) {
  PreparePanels();
  vcl::TForm* form = zu::bench::StageForm();
  style->GetHeader()->GetButton()->SetImageList(nullptr);
  auto* panel = new zu::TZuPanel(form);
  panel->SetParent(form);
  panel->SetBounds(0, 0, 170, 100);
  panel->SetCaption("A header");
  panel->SetCustomStyle(style);
  zu::bench::PumpMessages();
  zu::TZuPanelHeader* header = panel->GetHeader();
  vcl::TBitmap target;
  target.SetSize(header->GetWidth(), header->GetHeight());
  const auto dc = reinterpret_cast<win::WPARAM>(target.GetCanvas()->GetHandle());
  for (auto _ : state) header->Perform(win::WM_PAINT, dc, 0);
  panel->Free();
  style->Free();
}

void BM_VendorHeaderPaint(benchmark::State& state) {
  PaintHeader(state, new zu::TZuQuorvaneComponentStyle(zu::bench::StageForm()));
}
BENCHMARK(BM_VendorHeaderPaint)->Unit(benchmark::kMicrosecond);

void BM_GradientHeaderPaint(benchmark::State& state) {
  auto* style = new zu::TZuGroupBaseStyle(zu::bench::StageForm());
  style->GetHeader()->GetGradient()->SetStartColor(vcl::clSkyBlue);
  style->GetHeader()->GetGradient()->SetEndColor(vcl::clNavy);
  PaintHeader(state, style);
}
BENCHMARK(BM_GradientHeaderPaint)->Unit(benchmark::kMicrosecond);

const zu::bench::Goals goals{
    zu::bench::Ratio("BM_GroupTick100", 2, "BM_GroupRepaint100"),
    zu::bench::Ratio("BM_GroupTick100", 12, "BM_GroupTick10"),
    zu::bench::Ratio("BM_HeaderStyleAssign100", 3, "BM_HeaderRepaint100"),
    zu::bench::Ratio("BM_VendorHeaderPaint", 2, "BM_GradientHeaderPaint"),
};

}  // namespace

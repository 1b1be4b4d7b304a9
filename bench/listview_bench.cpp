// The sectioned list view on the headless stage: with a million items it is as quick as with a
// hundred, it grows linearly, and its sort costs little more than sorting the keys alone.
//
// The views are 260 x 170 with ten sections of equal size, scrolled to the middle (to the end
// for the caption change); a paint, a wheel notch and a band move include painting the window.
// Sorting peers sort the same number of keys already converted (std::sort), the string peer with
// the same comparison; every sort starts from the same shuffled order.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchStage.h"
#include "bench/Goals.h"
#include "platform/rtl/Collation.h"
#include "platform/rtl/FloatConvert.h"
#include "platform/rtl/IntConvert.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Math.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/WindowMessages.h"
#include "src/listview/ZuListView.h"

namespace {

using vcl::Integer;
using zu::TZuListView;

constexpr Integer kSections = 10;

TZuListView* NewView(Integer count) {
  auto* view = new TZuListView(zu::bench::StageForm());
  view->SetParent(zu::bench::StageForm());
  view->SetBounds(0, 0, 260, 170);
  view->SetMultiSelect(true);
  zu::TZuSections* sections = view->GetSections();
  sections->BeginUpdate();
  for (Integer s = 0; s < kSections; ++s) {
    zu::TZuSectionItems* items = sections->Add()->GetItems();
    for (Integer i = 0; i < count / kSections; ++i) items->Add();
  }
  sections->EndUpdate();
  view->HandleNeeded();
  zu::bench::PumpMessages();
  return view;
}

// A view per size, made once and kept for the benchmarks that only look at it.
TZuListView* SharedView(Integer count) {
  static std::vector<std::pair<Integer, TZuListView*>> views;
  for (auto& [size, view] : views)
    if (size == count) return view;
  TZuListView* view = NewView(count);
  views.emplace_back(count, view);
  return view;
}

TZuListView* MiddleView(Integer count) {
  TZuListView* view = SharedView(count);
  zu::TZuControlScrollBar* bar = view->GetVertScrollBar();
  bar->SetPosition(bar->GetRange() / 2);
  zu::bench::PumpMessages();
  return view;
}

void BM_ListPaint(benchmark::State& state) {
  TZuListView* view = MiddleView(Integer(state.range(0)));
  for (auto _ : state) view->Repaint();
}
BENCHMARK(BM_ListPaint)->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// 10,000 times: bring an item into view and find the item under a point.
void BM_ListHitTest(benchmark::State& state) {
  const Integer count = Integer(state.range(0));
  TZuListView* view = MiddleView(count);
  std::vector<zu::TZuSectionItem*> targets;
  std::mt19937 random(5);
  for (int i = 0; i < 10000; ++i) {
    zu::TZuSectionItems* items =
        view->GetSections()->GetItem(Integer(random() % kSections))->GetItems();
    targets.push_back(items->GetItem(Integer(random() % std::uint32_t(items->GetCount()))));
  }
  for (auto _ : state) {
    Integer found = 0;
    for (zu::TZuSectionItem* item : targets) {
      view->ShowItem(item);
      found += view->GetItemAtXY(40, 60, true) != nullptr;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_ListHitTest)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One notch down, one up, each painted.
void BM_ListWheel(benchmark::State& state) {
  TZuListView* view = MiddleView(Integer(state.range(0)));
  const win::HWND window = view->GetHandle();
  int direction = -1;
  for (auto _ : state) {
    win::SendMessageA(window, win::WM_MOUSEWHEEL, win::MAKEWPARAM(0, win::WORD(direction * 120)),
                      0);
    win::UpdateWindow(window);
    direction = -direction;
  }
}
BENCHMARK(BM_ListWheel)->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// A rubber band held open from the empty right of a row: each move changes the band's end,
// selects what it touches and is painted.
void BM_ListBandMove(benchmark::State& state) {
  TZuListView* view = MiddleView(Integer(state.range(0)));
  const win::HWND window = view->GetHandle();
  win::SendMessageA(window, win::WM_LBUTTONDOWN, win::MK_LBUTTON, win::MAKELPARAM(200, 30));
  Integer y = 40;
  for (auto _ : state) {
    win::SendMessageA(window, win::WM_MOUSEMOVE, win::MK_LBUTTON,
                      win::MAKELPARAM(20, win::WORD(y)));
    win::UpdateWindow(window);
    y = y >= 150 ? 40 : y + 11;
  }
  win::SendMessageA(window, win::WM_LBUTTONUP, 0, win::MAKELPARAM(20, win::WORD(y)));
  view->UnselectAllItems();
}
BENCHMARK(BM_ListBandMove)->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The last row's caption changes outside any update bracket: the change is offered, stored,
// reported, the range recomputed and the row drawn on the window.
void BM_ListCaptionChange(benchmark::State& state) {
  TZuListView* view = SharedView(Integer(state.range(0)));
  zu::TZuControlScrollBar* bar = view->GetVertScrollBar();
  bar->SetPosition(bar->GetRange());
  zu::bench::PumpMessages();
  zu::TZuSectionItems* items = view->GetSections()->GetItem(kSections - 1)->GetItems();
  zu::TZuSectionItem* last = items->GetItem(items->GetCount() - 1);
  int flip = 0;
  for (auto _ : state) last->SetCaption((flip ^= 1) ? "changed" : "again");
}
BENCHMARK(BM_ListCaptionChange)->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// ---- Growing and shrinking

std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * std::size_t(sysconf(_SC_PAGESIZE));
}

// Adding the items inside the sections' bracket; the counters give the memory each item takes.
void BM_ListAdd(benchmark::State& state) {
  const Integer count = Integer(state.range(0));
  double heapPerItem = 0, residentPerItem = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto* view = new TZuListView(zu::bench::StageForm());
    view->SetParent(zu::bench::StageForm());
    malloc_trim(0);
    const std::size_t heap = HeapInUse(), resident = ResidentBytes();
    state.ResumeTiming();
    zu::TZuSections* sections = view->GetSections();
    sections->BeginUpdate();
    for (Integer s = 0; s < kSections; ++s) {
      zu::TZuSectionItems* items = sections->Add()->GetItems();
      for (Integer i = 0; i < count / kSections; ++i) items->Add();
    }
    sections->EndUpdate();
    state.PauseTiming();
    heapPerItem = double(HeapInUse() - heap) / double(count);
    residentPerItem = double(ResidentBytes() - resident) / double(count);
    view->Free();
    state.ResumeTiming();
  }
  state.counters["heap_bytes_per_item"] = heapPerItem;
  state.counters["rss_bytes_per_item"] = residentPerItem;
}
BENCHMARK(BM_ListAdd)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ListClear(benchmark::State& state) {
  const Integer count = Integer(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    TZuListView* view = NewView(count);
    state.ResumeTiming();
    view->GetSections()->Clear();
    state.PauseTiming();
    view->Free();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ListClear)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ListFree(benchmark::State& state) {
  const Integer count = Integer(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    TZuListView* view = NewView(count);
    state.ResumeTiming();
    view->Free();
  }
}
BENCHMARK(BM_ListFree)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// ---- Sorting a section of a million items by its captions

enum TInput { kRandom, kSorted, kReversed, kEqual };

struct TSortCase {
  zu::TZuListViewHeaderColumnType Type;
  std::vector<std::string> Texts;  // item i's caption in the starting order
};

std::string DateText(Integer day) {
  return vcl::DateToStr(vcl::TDateTime(36000 + day % 20000));
}

std::string TextFor(zu::TZuListViewHeaderColumnType Type, Integer Key) {
  switch (Type) {
    case zu::ctFloat:
      return std::to_string(Key / 7) + "." + std::to_string(Key % 1000);
    case zu::ctDate:
      return DateText(Key);
    case zu::ctDateTime:
      return vcl::DateTimeToStr(vcl::TDateTime(36000 + (Key % 20000000) / 1000.0));
    case zu::ctString:
      return "item " + std::to_string((Key * 2654435761u) % 100000000);
    default:
      return std::to_string(Key);
  }
}

// The keys in the starting order: shuffled, ascending, descending or all alike.
std::vector<Integer> Keys(Integer Count, TInput Input) {
  std::vector<Integer> keys(static_cast<std::size_t>(Count));
  std::iota(keys.begin(), keys.end(), 0);
  if (Input == kRandom) std::shuffle(keys.begin(), keys.end(), std::mt19937(9));
  if (Input == kReversed) std::reverse(keys.begin(), keys.end());
  if (Input == kEqual) std::fill(keys.begin(), keys.end(), 42);
  return keys;
}

// One section of Count items captioned from the keys, under a header whose first column has
// the type; the section's items are put back in the starting order before each sort.
class TSortStage {
 public:
  TSortStage(zu::TZuListViewHeaderColumnType Type, Integer Count, TInput Input) {
    FView = new TZuListView(zu::bench::StageForm());
    FView->SetParent(zu::bench::StageForm());
    FView->SetStyle(zu::lsHeadered);
    zu::TZuListViewHeaderSection* column = FView->GetHeader()->GetSections()->Add();
    column->SetColumnType(Type);
    FItems = FView->GetSections()->Add()->GetItems();
    FView->GetSections()->BeginUpdate();
    for (Integer key : Keys(Count, Input)) FItems->Add()->SetCaption(TextFor(Type, key));
    FView->GetSections()->EndUpdate();
    for (Integer i = 0; i < Count; ++i) FStart.push_back(FItems->GetItem(i));
    FView->HandleNeeded();
    FManager = FView->GetSections()->GetItem(0)->GetSortManager();
    FManager->SetSortColumn(0);
  }
  ~TSortStage() { FView->Free(); }
  void Restart() {
    std::vector<Integer> order;
    order.reserve(FStart.size());
    for (zu::TZuSectionItem* item : FStart) order.push_back(item->GetIndex());
    FItems->ApplyItemOrder(order);
  }
  void Sort() { FManager->Sort(); }

 private:
  TZuListView* FView = nullptr;
  zu::TZuSectionItems* FItems = nullptr;
  zu::TZuSectionItemsSortManager* FManager = nullptr;
  std::vector<zu::TZuSectionItem*> FStart;
};

void BM_ListSort(benchmark::State& state, zu::TZuListViewHeaderColumnType Type, TInput Input) {
  TSortStage stage(Type, Integer(state.range(0)), Input);
  for (auto _ : state) {
    state.PauseTiming();
    stage.Restart();
    state.ResumeTiming();
    stage.Sort();
  }
}

#define ZU_LIST_SORT(Label, Type, Input)                 \
  BENCHMARK_CAPTURE(BM_ListSort, Label, Type, Input)     \
      ->Name("BM_ListSort" #Label)                       \
      ->Arg(1000000)                                     \
      ->Unit(benchmark::kMillisecond)
ZU_LIST_SORT(Int, zu::ctInteger, kRandom);
ZU_LIST_SORT(IntSorted, zu::ctInteger, kSorted);
ZU_LIST_SORT(IntReversed, zu::ctInteger, kReversed);
ZU_LIST_SORT(IntEqual, zu::ctInteger, kEqual);
ZU_LIST_SORT(Float, zu::ctFloat, kRandom);
ZU_LIST_SORT(Date, zu::ctDate, kRandom);
ZU_LIST_SORT(DateTime, zu::ctDateTime, kRandom);
ZU_LIST_SORT(String, zu::ctString, kRandom);

// std::sort of the same keys, already converted, from the same starting order.
template <class V, class Less>
void SortKeysPeer(benchmark::State& state, std::vector<V> start, Less less) {
  std::vector<V> keys;
  for (auto _ : state) {
    state.PauseTiming();
    keys = start;
    state.ResumeTiming();
    std::sort(keys.begin(), keys.end(), less);
    benchmark::DoNotOptimize(keys.data());
  }
}

template <class Convert>
auto Converted(zu::TZuListViewHeaderColumnType Type, Convert convert) {
  std::vector<decltype(convert(std::string()))> values;
  for (Integer key : Keys(1000000, kRandom)) values.push_back(convert(TextFor(Type, key)));
  return values;
}

void BM_StdSortKeys(benchmark::State& state) {
  SortKeysPeer(state, Converted(zu::ctInteger, [](const std::string& s) { return vcl::StrToInt(s); }),
               std::less<Integer>());
}
void BM_StdSortFloatKeys(benchmark::State& state) {
  SortKeysPeer(state, Converted(zu::ctFloat, [](const std::string& s) { return vcl::StrToFloat(s); }),
               [](vcl::Extended a, vcl::Extended b) { return vcl::CompareValue(a, b) < 0; });
}
void BM_StdSortDateKeys(benchmark::State& state) {
  SortKeysPeer(state, Converted(zu::ctDate, [](const std::string& s) { return vcl::StrToDate(s); }),
               std::less<vcl::TDateTime>());
}
void BM_StdSortDateTimeKeys(benchmark::State& state) {
  SortKeysPeer(state,
               Converted(zu::ctDateTime, [](const std::string& s) { return vcl::StrToDateTime(s); }),
               std::less<vcl::TDateTime>());
}
void BM_StdSortStrings(benchmark::State& state) {
  SortKeysPeer(state, Converted(zu::ctString, [](const std::string& s) { return s; }),
               [](const std::string& a, const std::string& b) {
                 return vcl::AnsiCompareStr(a, b) < 0;
               });
}
BENCHMARK(BM_StdSortKeys)->Name("BM_StdSortKeys/1000000")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSortFloatKeys)->Name("BM_StdSortFloatKeys/1000000")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSortDateKeys)->Name("BM_StdSortDateKeys/1000000")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSortDateTimeKeys)
    ->Name("BM_StdSortDateTimeKeys/1000000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSortStrings)->Name("BM_StdSortStrings/1000000")->Unit(benchmark::kMillisecond);

const zu::bench::Goals goals{
    zu::bench::Ratio("BM_ListPaint/1000000", 1.25, "BM_ListPaint/100"),
    zu::bench::Ratio("BM_ListHitTest/1000000", 1.5, "BM_ListHitTest/100"),
    zu::bench::Ratio("BM_ListWheel/1000000", 1.5, "BM_ListWheel/100"),
    zu::bench::Ratio("BM_ListBandMove/1000000", 1.5, "BM_ListBandMove/100"),
    zu::bench::Ratio("BM_ListCaptionChange/1000000", 1.5, "BM_ListCaptionChange/100"),
    zu::bench::Ratio("BM_ListAdd/1000000", 12, "BM_ListAdd/100000"),
    zu::bench::Ratio("BM_ListClear/1000000", 12, "BM_ListClear/100000"),
    zu::bench::Ratio("BM_ListFree/1000000", 12, "BM_ListFree/100000"),
    zu::bench::Ratio("BM_ListSortInt/1000000", 2, "BM_StdSortKeys/1000000"),
    zu::bench::Ratio("BM_ListSortFloat/1000000", 3, "BM_StdSortFloatKeys/1000000"),
    zu::bench::Ratio("BM_ListSortDate/1000000", 3, "BM_StdSortDateKeys/1000000"),
    zu::bench::Ratio("BM_ListSortDateTime/1000000", 3, "BM_StdSortDateTimeKeys/1000000"),
    zu::bench::Ratio("BM_ListSortString/1000000", 1.5, "BM_StdSortStrings/1000000"),
    zu::bench::Ratio("BM_ListSortIntSorted/1000000", 3, "BM_ListSortInt/1000000"),
    zu::bench::Ratio("BM_ListSortIntReversed/1000000", 3, "BM_ListSortInt/1000000"),
    zu::bench::Ratio("BM_ListSortIntEqual/1000000", 3, "BM_ListSortInt/1000000"),
};

}  // namespace

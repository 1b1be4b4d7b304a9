// Collections at scale: adding, clearing, reading indexes and reordering grow linearly with the
// number of items, and adding costs little more than pushing the same objects into a vector.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "bench/Goals.h"
#include "platform/classes/Collection.h"

namespace {

using vcl::Integer;

// Ten times the items may take twelve times as long, which leaves some room above linear growth,
// while quadratic growth would give about 100. The names must match the benchmarks and arguments
// registered at the end, or the goal counts as not measured.
const zu::bench::Goals goals{
    zu::bench::Ratio("BM_CollectionAdd/1000000", 12, "BM_CollectionAdd/100000"),
    zu::bench::Ratio("BM_CollectionClear/1000000", 12, "BM_CollectionClear/100000"),
    zu::bench::Ratio("BM_CollectionIndexRead/1000000", 12, "BM_CollectionIndexRead/100000"),
    zu::bench::Ratio("BM_CollectionApplyOrder/1000000", 12, "BM_CollectionApplyOrder/100000"),
    zu::bench::Ratio("BM_CollectionAdd/1000000", 4, "BM_VectorOfPointersPush/1000000"),
};

// Brings ApplyOrder into this class so that the benchmark can call it directly.
class TRows : public vcl::TCollection {
  ZU_CLASS(TRows, vcl::TCollection)
  TRows() : TCollection(vcl::TCollectionItem::StaticClass()) {}
  using TCollection::ApplyOrder;
};

// The peer's object: as large as a collection item, freed through a virtual destructor.
struct TPeerItem {
  virtual ~TPeerItem() = default;
  void* Owner = nullptr;
  Integer ID = 0;
  Integer Index = 0;
};
// Keeps the allocations of both sides equal in size; if the collection item changes size, the peer
// has to follow before this compiles.
static_assert(sizeof(TPeerItem) == sizeof(vcl::TCollectionItem));

void Fill(TRows& rows, Integer count) {
  for (Integer i = 0; i < count; ++i) rows.Add();
}

void BM_CollectionAdd(benchmark::State& state) {
  const Integer count = Integer(state.range(0));
  for (auto _ : state) {
    auto* rows = new TRows();
    Fill(*rows, count);
    benchmark::DoNotOptimize(rows->GetCount());
    // Creating the collection is timed along with the adding, but freeing it is not.
    state.PauseTiming();
    rows->Free();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_VectorOfPointersPush(benchmark::State& state) {
  const Integer count = Integer(state.range(0));
  for (auto _ : state) {
    // Nothing is reserved, so the vector's regrowth is part of the peer's time.
    std::vector<TPeerItem*> items;
    for (Integer i = 0; i < count; ++i) {
      auto* item = new TPeerItem();
      // The size before the push is the item's position, starting at 0.
      item->Index = Integer(items.size());
      items.push_back(item);
    }
    benchmark::DoNotOptimize(items.data());
    state.PauseTiming();
    // The vector holds plain pointers and would leak the items without this loop.
    for (TPeerItem* item : items) delete item;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_CollectionClear(benchmark::State& state) {
  const Integer count = Integer(state.range(0));
  TRows rows;
  for (auto _ : state) {
    state.PauseTiming();
    // Each Clear empties the rows, so they are refilled before every timed call, with the clock
    // stopped.
    Fill(rows, count);
    state.ResumeTiming();
    rows.Clear();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_CollectionIndexRead(benchmark::State& state) {
  const Integer count = Integer(state.range(0));
  TRows rows;
  Fill(rows, count);
  // A move first, so that the indexes are read after the items shifted.
  rows.GetItem(0)->SetIndex(count - 1);
  for (auto _ : state) {
    // The sum needs 64 bits: the indexes of 1000000 items add up to 499999500000. Passing it on
    // keeps the reads from being optimized away.
    std::int64_t sum = 0;
    for (Integer i = 0; i < count; ++i) sum += rows.GetItem(i)->GetIndex();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_CollectionApplyOrder(benchmark::State& state) {
  const Integer count = Integer(state.range(0));
  TRows rows;
  Fill(rows, count);
  std::vector<Integer> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  // The order is a permutation of 0 to count - 1, and the fixed seed repeats it from run to run.
  // Every iteration applies it to the rows as the previous one left them.
  std::shuffle(order.begin(), order.end(), std::mt19937(7));
  for (auto _ : state) rows.ApplyOrder(order);
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_CollectionAdd)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
// The peer runs only at 1000000, the one size its goal compares.
BENCHMARK(BM_VectorOfPointersPush)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectionClear)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectionIndexRead)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectionApplyOrder)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

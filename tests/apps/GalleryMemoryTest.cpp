// The memory use the gallery's pies show: reading /proc/meminfo and the names of the kinds.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "apps/gallery/MemoryUse.h"
#include "backend/TempPath.h"

namespace gallerytest {
namespace {

using namespace gallery;

// The form of a real file, shortened.
constexpr const char* kMemInfo =
    "MemTotal:       16000000 kB\n"
    "MemFree:         4000000 kB\n"
    "MemAvailable:    9000000 kB\n"
    "Buffers:          500000 kB\n"
    "Cached:          5000000 kB\n"
    "SwapCached:            0 kB\n"
    "Shmem:            800000 kB\n"
    "SReclaimable:     300000 kB\n"
    "HugePages_Total:       0\n";

TEST(GalleryMemory, SplitsTheMemoryIntoKindsThatAddUpToTheTotal) {
  const std::optional<MemorySample> memory = ParseMemInfo(kMemInfo);
  ASSERT_TRUE(memory);
  EXPECT_EQ(memory->Of(MemoryKind::Free), 4000000u);
  EXPECT_EQ(memory->Of(MemoryKind::Buffers), 500000u);
  EXPECT_EQ(memory->Of(MemoryKind::Shared), 800000u);
  // Shared memory is part of Cached in the file, so it is taken out here and not counted twice:
  // 4500000 remain.
  EXPECT_EQ(memory->Of(MemoryKind::PageCache), 5000000u + 300000 - 800000);
  // What no other kind claims. The 5300000 is page cache and shared memory together (4500000 +
  // 800000), which leaves 6200000.
  EXPECT_EQ(memory->Of(MemoryKind::Applications), 16000000u - 4000000 - 500000 - 5300000);
  std::uint64_t sum = 0;
  for (std::uint64_t kib : memory->kib) sum += kib;
  // 4000000 + 500000 + 800000 + 4500000 + 6200000 kB make the total again, so the pie has no gap.
  EXPECT_EQ(sum, 16000000u);
}

// Total and free are the two lines the parser cannot do without; the other kinds may be absent.
TEST(GalleryMemory, RefusesTextWithoutTotalOrFreeAndNeverGoesBelowZero) {
  for (const char* text : {"", "MemTotal: 10 kB\n", "MemFree: 10 kB\n", "MemTotal: x kB\n"})
    EXPECT_FALSE(ParseMemInfo(text)) << text;
  // More free than there is in total (a file read mid-change) gives no negative kind.
  const std::optional<MemorySample> odd = ParseMemInfo("MemTotal: 10 kB\nMemFree: 20 kB\n");
  ASSERT_TRUE(odd);
  // The amounts are unsigned, so a plain 10 - 20 would wrap round to a huge number instead of
  // going below zero.
  EXPECT_EQ(odd->Of(MemoryKind::Applications), 0u);
}

TEST(GalleryMemory, KindsAreNamedInAnyCase) {
  // Sends every kind through its name and back, so a kind added without a name the parser knows
  // fails here.
  for (std::size_t i = 0; i < kMemoryKinds; ++i) {
    const MemoryKind kind = MemoryKind(i);
    EXPECT_EQ(ParseMemoryKind(MemoryKindName(kind)), kind);
  }
  EXPECT_EQ(ParseMemoryKind("page CACHE"), MemoryKind::PageCache);
  EXPECT_FALSE(ParseMemoryKind("Swap"));
}

TEST(GalleryMemory, AnUnreadableFileKeepsTheLastSample) {
  const std::string path = backendtest::TempPath("gallery-meminfo");
  std::ofstream(path) << kMemInfo;
  MemoryUse use(path);
  EXPECT_EQ(use.Sample().Of(MemoryKind::Free), 4000000u);
  std::remove(path.c_str());
  // The file is gone by now, so these figures can only come from the first call.
  EXPECT_EQ(use.Sample().Of(MemoryKind::Free), 4000000u);
}

}  // namespace
}  // namespace gallerytest

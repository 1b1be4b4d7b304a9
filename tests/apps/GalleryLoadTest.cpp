// The processor load the gallery shows: reading /proc/stat, the load between two readings, and
// the names that pick what a display shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "apps/gallery/GalleryArguments.h"
#include "apps/gallery/ProcessorLoad.h"
#include "backend/TempPath.h"

namespace gallerytest {
namespace {

using namespace gallery;

// The form of a real file: ten counters per line, other lines between.
constexpr const char* kStat =
    "cpu  200 10 100 1000 50 5 5 0 30 0\n"
    "cpu0 120 10 60 400 30 5 5 0 30 0\n"
    "cpu1 80 0 40 600 20 0 0 0 0 0\n"
    "intr 12345 0 0\n"
    "ctxt 999\n";

TEST(GalleryLoad, ReadsBusyAndTotalTicksOfTheProcessorAndEachCore) {
  const std::optional<StatSnapshot> stat = ParseProcStat(kStat);
  ASSERT_TRUE(stat);
  // Idle and I/O wait are not busy; guest time is already in user time.
  EXPECT_EQ(stat->all.busy, 200u + 10 + 100 + 5 + 5);
  EXPECT_EQ(stat->all.total, 200u + 10 + 100 + 1000 + 50 + 5 + 5);
  ASSERT_EQ(stat->cores.size(), 2u);
  EXPECT_EQ(stat->cores[0].busy, 200u);
  EXPECT_EQ(stat->cores[1].total, 740u);
}

TEST(GalleryLoad, RefusesTextWithoutAUsableCpuLine) {
  for (const char* text :
       {"", "intr 1 2 3\n", "cpu 1 2 3\n", "cpu x y z w\n", "cpu 1 2 3 4\ncpu0 1 2\n", "cpu\n"}) {
    EXPECT_FALSE(ParseProcStat(text)) << text;
  }
  EXPECT_TRUE(ParseProcStat("cpu 1 2 3 4"));  // four counters and no line end are enough
}

TEST(GalleryLoad, LoadIsTheBusyShareOfTheTicksBetweenReadingsAndStaysWhenNoTickPassed) {
  StatSnapshot before{{100, 1000}, {{50, 500}, {50, 500}}};
  StatSnapshot after{{700, 2000}, {{153, 1000}, {50, 500}}};
  const LoadSample previous{10, {20, 30}};
  const LoadSample load = LoadBetween(before, after, previous);
  EXPECT_EQ(load.total, 60);
  EXPECT_EQ(load.cores, (std::vector<int>{21, 30}));  // 103 of 500 rounds to 21; core 1 idle

  after.cores.push_back({30, 60});  // a core that came online reports its load since boot
  EXPECT_EQ(LoadBetween(before, after, previous).cores.back(), 50);
  // Counters that went backwards (a core taken offline and back) keep the last value.
  EXPECT_EQ(LoadBetween(after, before, previous).total, 10);
}

TEST(GalleryLoad, SourceNames) {
  const struct {
    const char* name;
    std::optional<LoadSource> source;
  } cases[] = {{"Total", kTotalLoad},    {"TOTAL", kTotalLoad},    {"CPU 1", 1},
               {"cpu 12", 12},           {"CPU 0", std::nullopt},  {"CPU ", std::nullopt},
               {"CPU 1x", std::nullopt}, {"CPU -1", std::nullopt}, {"Core 1", std::nullopt},
               {"", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ParseLoadSource(c.name), c.source) << c.name;
}

TEST(GalleryLoad, SamplesTheFileAndMapsCoresBeyondTheMachineOntoItsCores) {
  const std::string path = backendtest::TempPath("stat");
  std::ofstream(path) << "cpu 0 0 0 0\ncpu0 0 0 0 0\ncpu1 0 0 0 0\n";
  ProcessorLoad load(path);
  load.Sample();
  std::ofstream(path) << "cpu 30 0 0 70\ncpu0 10 0 0 90\ncpu1 90 0 0 10\n";
  load.Sample();
  std::remove(path.c_str());

  EXPECT_EQ(load.CoreCount(), 2);
  EXPECT_EQ(load.Of(kTotalLoad), 30);
  EXPECT_EQ(load.Of(1), 10);
  EXPECT_EQ(load.Of(2), 90);
  EXPECT_EQ(load.Of(3), 10);  // a machine of two cores shows its first one for CPU 3
  EXPECT_EQ(load.Sample().total, 30) << "an unreadable file keeps the last sample";
}

TEST(GalleryArguments, ReadsTheOptionsAndRefusesWhatItDoesNotKnow) {
  const GalleryOptions none = ParseGalleryArguments({});
  EXPECT_FALSE(none.Help);
  EXPECT_EQ(none.Output, "gallery.png");
  EXPECT_FALSE(none.FormFile);
  EXPECT_FALSE(none.Page);

  const GalleryOptions all =
      ParseGalleryArguments({"-o", "out.png", "--form", "my.dfm", "--page", "Text", "--help"});
  EXPECT_TRUE(all.Help);
  EXPECT_EQ(all.Output, "out.png");
  EXPECT_EQ(all.FormFile, "my.dfm");
  EXPECT_EQ(all.Page, "Text");
  EXPECT_EQ(ParseGalleryArguments({"--output", "b.png"}).Output, "b.png");

  EXPECT_THROW(ParseGalleryArguments({"--form"}), UsageError);
  EXPECT_THROW(ParseGalleryArguments({"-o", "a.png", "--page"}), UsageError);
  EXPECT_THROW(ParseGalleryArguments({"--colour"}), UsageError);
  EXPECT_THROW(ParseGalleryArguments({"picture.png"}), UsageError);
}

}  // namespace
}  // namespace gallerytest

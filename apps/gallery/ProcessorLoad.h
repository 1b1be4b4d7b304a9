#pragma once
// The machine's processor load, read from the kernel's /proc/stat: the share of time the whole
// processor and each core spent busy between two readings.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gallery {

// Time counters of one "cpu" line, in the kernel's clock ticks since boot.
struct CpuTimes {
  std::uint64_t busy = 0;
  std::uint64_t total = 0;
};

struct StatSnapshot {
  CpuTimes all;
  std::vector<CpuTimes> cores;  // in the order of the file's cpuN lines
};

// Reads the "cpu" and "cpuN" lines of /proc/stat text; nullopt when there is no "cpu" line or
// one of them has fewer than four counters. Idle and I/O wait count as not busy.
std::optional<StatSnapshot> ParseProcStat(std::string_view text);

// Percentages (0..100, rounded) of the time between two readings.
struct LoadSample {
  int total = 0;
  std::vector<int> cores;
};

// Where a reading has no ticks since the one before (or the core is new), `previous` is kept.
LoadSample LoadBetween(const StatSnapshot& before, const StatSnapshot& after,
                       const LoadSample& previous);

// What a display shows: 0 is the whole processor, k >= 1 is the k-th core ("CPU k"); a machine
// with fewer cores shows core ((k - 1) mod count).
using LoadSource = int;
inline constexpr LoadSource kTotalLoad = 0;

// "Total" or "CPU k" (any case, k >= 1); nullopt for anything else.
std::optional<LoadSource> ParseLoadSource(std::string_view name);

class ProcessorLoad {
 public:
  explicit ProcessorLoad(std::string statPath = "/proc/stat");

  // Reads the file again and answers the load since the previous call (since boot at the first).
  // An unreadable file keeps the last sample.
  const LoadSample& Sample();
  const LoadSample& Last() const { return FLast; }
  // The percentage the source shows in the last sample.
  int Of(LoadSource source) const;
  int CoreCount() const { return int(FLast.cores.size()); }

 private:
  std::string FPath;
  StatSnapshot FBefore;
  LoadSample FLast;
};

}  // namespace gallery

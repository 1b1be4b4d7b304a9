/*
 * Turns the kernel's cumulative tick counters into percentages by comparing two readings. Sample
 * parses the file into a StatSnapshot, LoadBetween sets it against the snapshot of the call
 * before, and both the snapshot and the result are kept for the next call. A file that cannot be
 * read or parsed changes neither. Of looks a source up in the kept result without reading the
 * file.
 */
#include "apps/gallery/ProcessorLoad.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/rtl/StringUtils.h"

namespace gallery {
namespace {

// Takes one number off the front of `line`, so that repeated calls walk along the counters; false
// at the end or at text that is no number.
bool ReadCounter(std::string_view& line, std::uint64_t& value) {
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  if (error != std::errc()) return false;
  line.remove_prefix(std::size_t(end - line.data()));
  return true;
}

// The counters after the line's label: user nice system idle iowait irq softirq steal; guest
// time is already part of user time and is not added again.
std::optional<CpuTimes> ParseCpuCounters(std::string_view counters) {
  constexpr int kIdle = 3, kIoWait = 4, kCounted = 8;
  CpuTimes times;
  int read = 0;
  for (std::uint64_t value = 0; read < kCounted && ReadCounter(counters, value); ++read) {
    times.total += value;
    // The counters 10 0 20 60 10 give a total of 100 and a busy time of 30.
    if (read != kIdle && read != kIoWait) times.busy += value;
  }
  if (read < 4) return std::nullopt;
  return times;
}

// Half of `whole` is added to round to the nearest: 2 of 3 gives (200 + 1) / 3 = 67. `whole` must
// not be 0, which LoadOf rules out.
int Percent(std::uint64_t part, std::uint64_t whole) {
  return int((part * 100 + whole / 2) / whole);
}

int LoadOf(const CpuTimes& before, const CpuTimes& after, int previous) {
  // Equal totals would divide by zero, and counters that went back would wrap the unsigned
  // differences.
  if (after.total <= before.total || after.busy < before.busy) return previous;
  const std::uint64_t busy = after.busy - before.busy;
  const std::uint64_t total = after.total - before.total;
  // If idle or I/O wait went back, busy can grow by more than total; the cap keeps the result
  // within 100.
  return Percent(busy < total ? busy : total, total);
}

}  // namespace

std::optional<StatSnapshot> ParseProcStat(std::string_view text) {
  StatSnapshot snapshot;
  bool sawTotal = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.substr(0, 3) != "cpu") continue;
    const std::size_t labelEnd = line.find(' ');
    if (labelEnd == std::string_view::npos) return std::nullopt;
    const std::optional<CpuTimes> times = ParseCpuCounters(line.substr(labelEnd));
    if (!times) return std::nullopt;
    // A label of three characters is the sum line "cpu"; "cpu0" and the like are longer.
    if (labelEnd == 3) {
      snapshot.all = *times;
      sawTotal = true;
    } else {
      snapshot.cores.push_back(*times);
    }
  }
  if (!sawTotal) return std::nullopt;
  return snapshot;
}

LoadSample LoadBetween(const StatSnapshot& before, const StatSnapshot& after,
                       const LoadSample& previous) {
  LoadSample sample;
  sample.total = LoadOf(before.all, after.all, previous.total);
  sample.cores.resize(after.cores.size());
  for (std::size_t i = 0; i < after.cores.size(); ++i) {
    const int kept = i < previous.cores.size() ? previous.cores[i] : 0;
    // At the first call there are no earlier cores, and comparing with zeros gives the load since
    // boot.
    const CpuTimes since = i < before.cores.size() ? before.cores[i] : CpuTimes{};
    sample.cores[i] = LoadOf(since, after.cores[i], kept);
  }
  return sample;
}

std::optional<LoadSource> ParseLoadSource(std::string_view name) {
  if (vcl::SameText(name, "Total")) return kTotalLoad;
  if (name.size() < 5 || !vcl::SameText(name.substr(0, 4), "CPU ")) return std::nullopt;
  const std::string_view digits = name.substr(4);
  int core = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), core);
  // The whole rest must be a number: "cpu 3" gives 3, while "CPU 3x" and "CPU 0" are refused.
  if (error != std::errc() || end != digits.data() + digits.size() || core < 1) return std::nullopt;
  return core;
}

ProcessorLoad::ProcessorLoad(std::string statPath) : FPath(std::move(statPath)) {}

const LoadSample& ProcessorLoad::Sample() {
  std::ifstream file(FPath);
  std::ostringstream text;
  text << file.rdbuf();
  const std::optional<StatSnapshot> now = file.is_open() ? ParseProcStat(text.str()) : std::nullopt;
  if (!now) return FLast;
  FLast = LoadBetween(FBefore, *now, FLast);
  FBefore = *now;
  return FLast;
}

int ProcessorLoad::Of(LoadSource source) const {
  if (source <= kTotalLoad || FLast.cores.empty()) return FLast.total;
  // With four cores, source 6 shows index 5 % 4 = 1, the second core.
  return FLast.cores[std::size_t(source - 1) % FLast.cores.size()];
}

}  // namespace gallery

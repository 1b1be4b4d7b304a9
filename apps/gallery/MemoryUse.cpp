/*
 * Turns the kernel's memory text into five amounts and keeps the last good reading.
 * MemoryUse::Sample reads the whole file, and ParseMemInfo gathers its numeric lines through
 * ReadFields and derives the kinds from them; a failed read or parse leaves the former sample in
 * place. Names and amounts are tied by position, as both arrays are indexed by MemoryKind.
 */
#include "apps/gallery/MemoryUse.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/rtl/StringUtils.h"

namespace gallery {
namespace {

constexpr std::array<std::string_view, kMemoryKinds> kKindNames = {"Applications", "Page cache",
                                                                   "Buffers", "Shared", "Free"};

// The value of every "Name: value" line.
std::map<std::string_view, std::uint64_t> ReadFields(std::string_view text) {
  // The keys are views into `text`, so the map must not outlive it.
  std::map<std::string_view, std::uint64_t> fields;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    std::uint64_t number = 0;
    const auto [last, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars stops at the first character that is no digit, so "2048 kB" gives 2048. A line
    // without a number is left out, and a repeated name keeps its last value.
    if (error == std::errc()) fields[line.substr(0, colon)] = number;
  }
  return fields;
}

// Stops at 0, where the unsigned difference would wrap to a huge amount.
std::uint64_t Minus(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : 0; }

}  // namespace

std::string_view MemoryKindName(MemoryKind kind) { return kKindNames[std::size_t(kind)]; }

std::optional<MemoryKind> ParseMemoryKind(std::string_view name) {
  for (std::size_t i = 0; i < kMemoryKinds; ++i) {
    if (vcl::SameText(name, kKindNames[i])) return MemoryKind(i);
  }
  return std::nullopt;
}

std::optional<MemorySample> ParseMemInfo(std::string_view text) {
  const std::map<std::string_view, std::uint64_t> fields = ReadFields(text);
  auto field = [&](std::string_view name) {
    const auto found = fields.find(name);
    return found == fields.end() ? std::uint64_t(0) : found->second;
  };
  if (!fields.contains("MemTotal") || !fields.contains("MemFree")) return std::nullopt;
  // With MemTotal 1000, MemFree 200, Buffers 50, Cached 300, SReclaimable 40 and Shmem 60,
  // `cached` is 340, the page cache 280 and applications 1000 - 590 = 410; the five kinds add up
  // to 1000 again.
  const std::uint64_t cached = field("Cached") + field("SReclaimable");
  MemorySample sample;
  sample.kib[std::size_t(MemoryKind::Free)] = field("MemFree");
  sample.kib[std::size_t(MemoryKind::Buffers)] = field("Buffers");
  sample.kib[std::size_t(MemoryKind::Shared)] = field("Shmem");
  sample.kib[std::size_t(MemoryKind::PageCache)] = Minus(cached, field("Shmem"));
  sample.kib[std::size_t(MemoryKind::Applications)] =
      Minus(field("MemTotal"), field("MemFree") + field("Buffers") + cached);
  return sample;
}

MemoryUse::MemoryUse(std::string memInfoPath) : FPath(std::move(memInfoPath)) {}

const MemorySample& MemoryUse::Sample() {
  std::ifstream file(FPath);
  std::ostringstream text;
  text << file.rdbuf();
  if (const std::optional<MemorySample> now =
          file.is_open() ? ParseMemInfo(text.str()) : std::nullopt) {
    FLast = *now;
  }
  return FLast;
}

}  // namespace gallery

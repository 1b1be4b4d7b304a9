#pragma once
// The machine's memory by kind, read from the kernel's /proc/meminfo: what applications use,
// the page cache, buffers, shared memory and what is free.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gallery {

enum class MemoryKind { Applications, PageCache, Buffers, Shared, Free };
inline constexpr std::size_t kMemoryKinds = 5;

// "Applications", "Page cache", "Buffers", "Shared", "Free".
std::string_view MemoryKindName(MemoryKind kind);
// The kind a name (any case) stands for; nullopt for anything else.
std::optional<MemoryKind> ParseMemoryKind(std::string_view name);

// Kibibytes of each kind, in the order of MemoryKind.
struct MemorySample {
  std::array<std::uint64_t, kMemoryKinds> kib{};
  std::uint64_t Of(MemoryKind kind) const { return kib[std::size_t(kind)]; }
};

// Reads the "Name: value kB" lines of /proc/meminfo text; nullopt without MemTotal and MemFree.
// Applications are what is neither free, buffers, page cache nor reclaimable slab; the page
// cache counts reclaimable slab and not shared memory, which is a kind of its own.
std::optional<MemorySample> ParseMemInfo(std::string_view text);

class MemoryUse {
 public:
  explicit MemoryUse(std::string memInfoPath = "/proc/meminfo");

  // Reads the file again; an unreadable file keeps the last sample.
  const MemorySample& Sample();
  const MemorySample& Last() const { return FLast; }

 private:
  std::string FPath;
  MemorySample FLast;
};

}  // namespace gallery

/*
 * Allocates pixel memory against a process-wide budget. Take charges bytes to gInUse before the
 * system is asked for them, and Give returns the charge when that fails or the memory is freed.
 * SurfaceBuffer ties the charge to ownership: FSize is both the length of its block and the amount
 * it has charged. A refusal is either raised as EOutOfResources or kept in gLastRefusal with the
 * last error set.
 */
#include "platform/gdi/SurfaceMemory.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/gdi/LastError.h"
#include "platform/rtl/Exception.h"

namespace win::gdi {
namespace {

std::atomic<std::uint64_t> gLimit = kDefaultSurfaceMemoryLimit;
std::atomic<std::uint64_t> gInUse = 0;
std::string gLastRefusal;

std::string Megabytes(std::uint64_t bytes) {
  // Rounds up, so 1 byte reads as 1 MB and 1048577 bytes as 2 MB; only 0 gives 0 MB.
  constexpr std::uint64_t kMegabyte = 1 << 20;
  return std::to_string(bytes / kMegabyte + (bytes % kMegabyte != 0 ? 1 : 0)) + " MB";
}

// Takes `bytes` from the budget; false when they do not fit.
bool Take(std::uint64_t bytes) {
  std::uint64_t used = gInUse.load();
  do {
    // Written as a subtraction because used + bytes could wrap around. With a limit of 1024 MB and
    // 1000 MB in use, 30 MB is refused since 1000 > 994. When another thread changes gInUse first,
    // the failed exchange reloads `used` and the test runs again.
    if (bytes > gLimit.load() || used > gLimit.load() - bytes) return false;
  } while (!gInUse.compare_exchange_weak(used, used + bytes));
  return true;
}

void Give(std::uint64_t bytes) { gInUse -= bytes; }

// Zeroed, untouched memory counted against the budget; null (and the reason in `refusal`) when
// the budget or the system cannot give it.
std::uint8_t* Allocate(std::size_t bytes, std::string_view what, std::string& refusal) {
  if (!Take(bytes)) {
    refusal = SurfaceRefusalMessage(what, bytes);
    return nullptr;
  }
  auto* data = static_cast<std::uint8_t*>(std::calloc(bytes, 1));
  if (!data) {
    // Without this the failed request would stay charged for the rest of the process.
    Give(bytes);
    refusal = std::string(what) + " needs " + Megabytes(bytes) +
              " of picture memory, which the system cannot give";
  }
  return data;
}

}  // namespace

std::uint64_t GetSurfaceMemoryLimit() { return gLimit.load(); }
void SetSurfaceMemoryLimit(std::uint64_t bytes) { gLimit = bytes; }
std::uint64_t SurfaceMemoryInUse() { return gInUse.load(); }

std::string PictureDescription(std::string_view kind, std::int64_t width, std::int64_t height) {
  return "a " + std::to_string(width) + " x " + std::to_string(height) + " " + std::string(kind);
}

std::string SurfaceRefusalMessage(std::string_view what, std::uint64_t bytes) {
  return std::string(what) + " needs " + Megabytes(bytes) +
         " of picture memory, over the budget of " + Megabytes(GetSurfaceMemoryLimit()) + " (" +
         Megabytes(SurfaceMemoryInUse()) + " in use)";
}

// Only checks and reserves nothing, so a later allocation can still be refused if other buffers
// take the room meanwhile.
void RequireSurfaceMemory(std::uint64_t bytes, std::string_view what) {
  const std::uint64_t limit = GetSurfaceMemoryLimit();
  const std::uint64_t used = SurfaceMemoryInUse();
  if (bytes > limit || used > limit - bytes) {
    throw vcl::EOutOfResources(SurfaceRefusalMessage(what, bytes));
  }
}

SurfaceBuffer::SurfaceBuffer(std::size_t bytes, std::string_view what) {
  // A zero-byte buffer holds no block and charges nothing; FData stays null.
  if (bytes == 0) return;
  std::string refusal;
  FData = Allocate(bytes, what, refusal);
  if (!FData) throw vcl::EOutOfResources(refusal);
  FSize = bytes;
}

SurfaceBuffer SurfaceBuffer::TryAllocate(std::size_t bytes, std::string_view what) {
  SurfaceBuffer buffer;
  if (bytes == 0) return buffer;
  buffer.FData = Allocate(bytes, what, gLastRefusal);
  if (!buffer.FData) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return buffer;
  }
  buffer.FSize = bytes;
  return buffer;
}

SurfaceBuffer::~SurfaceBuffer() { Release(); }

void SurfaceBuffer::Release() {
  // A null FData means nothing is charged, so releasing an empty or moved-from buffer does
  // nothing.
  if (!FData) return;
  std::free(FData);
  Give(FSize);
  FData = nullptr;
  FSize = 0;
}

SurfaceBuffer::SurfaceBuffer(const SurfaceBuffer& other)
    : SurfaceBuffer(other.FSize, "a copy of a picture") {
  // The delegated constructor has already charged and allocated the block, or raised. The test
  // keeps null pointers out of memcpy.
  if (FSize) std::memcpy(FData, other.FData, FSize);
}

SurfaceBuffer& SurfaceBuffer::operator=(const SurfaceBuffer& other) {
  // The copy is complete before the old block is released, so a refusal leaves this buffer as it
  // was. Until then both blocks count against the budget.
  if (this != &other) *this = SurfaceBuffer(other);
  return *this;
}

// The charge travels with the block, so gInUse does not change and `other` is left empty.
SurfaceBuffer::SurfaceBuffer(SurfaceBuffer&& other) noexcept
    : FData(std::exchange(other.FData, nullptr)), FSize(std::exchange(other.FSize, 0)) {}

SurfaceBuffer& SurfaceBuffer::operator=(SurfaceBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    FData = std::exchange(other.FData, nullptr);
    FSize = std::exchange(other.FSize, 0);
  }
  return *this;
}

void SurfaceBuffer::Resize(std::size_t bytes, std::string_view what) {
  // Relies on TryResize recording a reason on each path that answers false.
  if (!TryResize(bytes, what)) throw vcl::EOutOfResources(gLastRefusal);
}

bool SurfaceBuffer::TryResize(std::size_t bytes, std::string_view what) {
  if (bytes == FSize) return true;
  if (bytes == 0) {
    Release();
    return true;
  }
  // Charges only the growth: going from 10 MB to 16 MB takes 6 MB. Shrinking gives its part back
  // further down, once realloc has succeeded.
  if (bytes > FSize && !Take(bytes - FSize)) {
    RecordSurfaceRefusal(SurfaceRefusalMessage(what, bytes));
    return false;
  }
  auto* resized = static_cast<std::uint8_t*>(std::realloc(FData, bytes));
  // A failed realloc leaves the old block valid, so FData and FSize stay as they are and only the
  // growth is returned.
  if (!resized) {
    if (bytes > FSize) Give(bytes - FSize);
    RecordSurfaceRefusal(std::string(what) + " needs " + Megabytes(bytes) +
                         " of picture memory, which the system cannot give");
    return false;
  }
  if (bytes > FSize) {
    // realloc does not clear the added bytes, and the buffer promises zeros.
    std::memset(resized + FSize, 0, bytes - FSize);
  } else {
    Give(FSize - bytes);
  }
  FData = resized;
  FSize = bytes;
  return true;
}

bool operator==(const SurfaceBuffer& a, const SurfaceBuffer& b) {
  return a.FSize == b.FSize && (a.FSize == 0 || std::memcmp(a.FData, b.FData, a.FSize) == 0);
}

const std::string& LastSurfaceRefusal() { return gLastRefusal; }

void RecordSurfaceRefusal(std::string why) {
  gLastRefusal = std::move(why);
  SetLastError(ERROR_NOT_ENOUGH_MEMORY);
}

}  // namespace win::gdi

#pragma once
// Picture memory. Every buffer that holds pixels (bitmaps and DIB sections, window surfaces and
// the pictures a backend keeps of them, decoded images) is taken from one budget for the whole
// process. Outside data (a form file, an image file) states how large its pictures are; a request
// the budget cannot meet is refused with a message that names its size, before anything is
// allocated, instead of by the allocator failing or the machine running out of memory.
//
// The memory comes from the system zeroed and untouched, so the parts of a picture that are never
// written (an image whose data ends early) cost address space but no pages.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace win::gdi {

inline constexpr std::uint64_t kDefaultSurfaceMemoryLimit = std::uint64_t(1) << 30;

// The budget in bytes; lowering it below what is in use refuses only later requests.
std::uint64_t GetSurfaceMemoryLimit();
void SetSurfaceMemoryLimit(std::uint64_t bytes);
std::uint64_t SurfaceMemoryInUse();

// "a 40000 x 40000 bitmap": how requests name themselves in refusals.
std::string PictureDescription(std::string_view kind, std::int64_t width, std::int64_t height);

// "<what> needs 6104 MB of picture memory, over the budget of 1024 MB (3 MB in use)".
std::string SurfaceRefusalMessage(std::string_view what, std::uint64_t bytes);

// Raises EOutOfResources with SurfaceRefusalMessage unless `bytes` more fit in the budget now:
// for checking what a whole picture will take before any of it is allocated.
void RequireSurfaceMemory(std::uint64_t bytes, std::string_view what);

// Zero-filled bytes counted against the budget; copies count again.
class SurfaceBuffer {
 public:
  SurfaceBuffer() = default;
  // Raises EOutOfResources with SurfaceRefusalMessage when the budget cannot meet the request.
  SurfaceBuffer(std::size_t bytes, std::string_view what);
  ~SurfaceBuffer();
  SurfaceBuffer(const SurfaceBuffer& other);
  SurfaceBuffer& operator=(const SurfaceBuffer& other);
  SurfaceBuffer(SurfaceBuffer&& other) noexcept;
  SurfaceBuffer& operator=(SurfaceBuffer&& other) noexcept;

  // An empty buffer, the refusal kept for LastSurfaceRefusal and the last error set to
  // ERROR_NOT_ENOUGH_MEMORY, when the budget cannot meet the request: for the system's calls,
  // which fail by answering null.
  static SurfaceBuffer TryAllocate(std::size_t bytes, std::string_view what);

  // Grows or shrinks to `bytes`, keeping what fits; new bytes are zero. Raises as the
  // constructor does and then leaves the buffer as it was. Only the growth counts against the
  // budget: large buffers are moved by the system, not copied.
  void Resize(std::size_t bytes, std::string_view what);
  // The same, answering false (with the refusal kept for LastSurfaceRefusal) instead of raising.
  bool TryResize(std::size_t bytes, std::string_view what);

  std::uint8_t* data() { return FData; }
  const std::uint8_t* data() const { return FData; }
  std::size_t size() const { return FSize; }
  bool empty() const { return FSize == 0; }

  friend bool operator==(const SurfaceBuffer& a, const SurfaceBuffer& b);

 private:
  void Release();

  std::uint8_t* FData = nullptr;
  std::size_t FSize = 0;
};

// Why the last TryAllocate answered an empty buffer, or the last RecordSurfaceRefusal.
const std::string& LastSurfaceRefusal();
// Keeps `why` as LastSurfaceRefusal and sets the last error to ERROR_NOT_ENOUGH_MEMORY: for a
// picture refused before its memory was asked for (a side beyond what bitmaps allow).
void RecordSurfaceRefusal(std::string why);

}  // namespace win::gdi

#pragma once
// Asking for memory before it is read. A loop of nothing but __builtin_prefetch counts as free of
// side effects, and the compiler deletes it; the instruction written out stays.

#include <cstddef>

namespace win::gdi {

// Work that reads more than this is taken to read from memory rather than from the caches, and
// asks for its next rows ahead; below it, the requests would only cost instructions.
inline constexpr std::size_t kCachedBytes = std::size_t(4) << 20;

inline void PrefetchLine(const void* address) {
#if defined(__x86_64__)
  asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
#else
  __builtin_prefetch(address);
#endif
}

// Every cache line of [first, end).
inline void PrefetchBytes(const void* first, const void* end) {
  constexpr std::ptrdiff_t kLine = 64;
  const auto* line = static_cast<const char*>(first);
  for (; line < static_cast<const char*>(end); line += kLine) PrefetchLine(line);
}

}  // namespace win::gdi

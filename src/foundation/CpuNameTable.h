#pragma once
// The processor models known by their CPUID signature (EAX of function 1, stepping included).

#include <cstdint>

namespace zu::detail {

enum class TCPUMaker { AMD, Intel };

// The model's name, or nullptr for a signature not in the maker's table.
const char* KnownCPUName(TCPUMaker Maker, std::uint32_t Signature);

}  // namespace zu::detail

#pragma once
// The framework's basic types. Strings are UTF-8 (platform/rtl/Utf8.h).

#include <cstdint>
#include <string>

namespace vcl {

using Integer = std::int32_t;
using Cardinal = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using Byte = std::uint8_t;
using Word = std::uint16_t;
using LongWord = std::uint32_t;
using ShortInt = std::int8_t;
using SmallInt = std::int16_t;
using Single = float;
using Double = double;
using Extended = long double;
using Boolean = bool;

using String = std::string;
using AnsiString = std::string;

// Days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

}  // namespace vcl

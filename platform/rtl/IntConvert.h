#pragma once
// Integers to text and back.
//
// Reading accepts leading blanks, an optional sign, and decimal digits or hexadecimal digits after
// "$", "0x" or "0X". Anything after the digits (trailing blanks included) is an error. A decimal
// value must fit the target type; a hexadecimal one may use the whole unsigned range of its
// width and is reinterpreted as signed ("$FFFFFFFF" reads as -1 for Integer), as the framework
// does.

#include <concepts>
#include <string_view>

#include "platform/rtl/Types.h"

namespace vcl {

String IntToStr(Int64 value);
String UIntToStr(UInt64 value);

namespace detail {
String HexOfBits(UInt64 bits, Integer digits);
}

// Upper-case hex, at least `digits` digits. Negative values show their two's complement in the
// width of their type (32 bits for Integer and smaller types).
template <std::integral T>
String IntToHex(T value, Integer digits) {
  if constexpr (sizeof(T) <= 4) {
    return detail::HexOfBits(static_cast<std::uint32_t>(static_cast<std::int32_t>(value)), digits);
  } else {
    return detail::HexOfBits(static_cast<UInt64>(value), digits);
  }
}

bool TryStrToInt(std::string_view text, Integer& value);
bool TryStrToInt64(std::string_view text, Int64& value);
// Raise EConvertError "'text' is not a valid integer value".
Integer StrToInt(std::string_view text);
Int64 StrToInt64(std::string_view text);
Integer StrToIntDef(std::string_view text, Integer defaultValue);
Int64 StrToInt64Def(std::string_view text, Int64 defaultValue);

}  // namespace vcl

/*
 * Converts integers to text and back. The six reading functions all go through ParseInteger, which
 * builds an unsigned magnitude under a limit set by width, base and sign, and applies the sign
 * last. The Try forms report failure as false, the plain forms raise EConvertError and the Def
 * forms return the caller's default. Writing uses std::to_chars for decimal and a digit loop for
 * hexadecimal.
 */
#include "platform/rtl/IntConvert.h"

#include <charconv>
#include <limits>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RtlConsts.h"

namespace vcl {
namespace {

Integer HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// `bits` is 32 or 64. On success `value` holds the result sign-extended to 64 bits.
bool ParseInteger(std::string_view s, int bits, Int64& value) {
  size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  bool hex = false;
  if (i < n && s[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // A lone sign or a bare "$" or "0x" leaves no digits and fails here, as does empty or blank
  // text.
  if (i == n) return false;
  const UInt64 hexLimit = bits == 32 ? 0xFFFFFFFFull : std::numeric_limits<UInt64>::max();
  // A minus allows one more: for 32 bits the limit is 2147483647, or 2147483648 after '-'.
  const UInt64 decimalLimit = (UInt64{1} << (bits - 1)) - (negative ? 0 : 1);
  UInt64 magnitude = 0;
  for (; i < n; ++i) {
    Integer digit = hex ? HexValue(s[i]) : (s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1);
    if (digit < 0) return false;
    const UInt64 base = hex ? 16 : 10;
    const UInt64 limit = hex ? hexLimit : decimalLimit;
    // Tests before multiplying, so magnitude cannot wrap. With limit 2147483647 and magnitude
    // 214748364, the digit 7 gives (limit - 7) / 10 = 214748364 and passes, while 8 gives
    // 214748363 and is refused.
    if (magnitude > (limit - digit) / base) return false;
    magnitude = magnitude * base + digit;
  }
  // Negating as unsigned is defined even for the lowest value, whose positive counterpart does not
  // fit the signed type.
  if (negative) magnitude = UInt64{0} - magnitude;
  value = bits == 32 ? static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude))
                     : static_cast<Int64>(magnitude);
  return true;
}

[[noreturn]] void RaiseInvalidInteger(std::string_view text) {
  throw EConvertError(Format(SInvalidInteger, {text}));
}

}  // namespace

String IntToStr(Int64 value) {
  // The longest result, "-9223372036854775808", has 20 characters, so to_chars has room. It writes
  // no terminator, hence the string is built from the two pointers.
  char buffer[24];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return String(buffer, end);
}

String UIntToStr(UInt64 value) {
  char buffer[24];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return String(buffer, end);
}

namespace detail {
String HexOfBits(UInt64 bits, Integer digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  String result;
  // The body runs once even for zero, which gives "0" rather than an empty string.
  do {
    result.insert(result.begin(), kDigits[bits & 15]);
    bits >>= 4;
  } while (bits != 0);
  if (static_cast<Integer>(result.size()) < digits) result.insert(0, digits - result.size(), '0');
  return result;
}
}  // namespace detail

bool TryStrToInt(std::string_view text, Integer& value) {
  Int64 wide = 0;
  // On failure the caller's value is left untouched.
  if (!ParseInteger(text, 32, wide)) return false;
  value = static_cast<Integer>(wide);
  return true;
}

bool TryStrToInt64(std::string_view text, Int64& value) { return ParseInteger(text, 64, value); }

Integer StrToInt(std::string_view text) {
  Integer value = 0;
  if (!TryStrToInt(text, value)) RaiseInvalidInteger(text);
  return value;
}

Int64 StrToInt64(std::string_view text) {
  Int64 value = 0;
  if (!TryStrToInt64(text, value)) RaiseInvalidInteger(text);
  return value;
}

Integer StrToIntDef(std::string_view text, Integer defaultValue) {
  Integer value = 0;
  return TryStrToInt(text, value) ? value : defaultValue;
}

Int64 StrToInt64Def(std::string_view text, Int64 defaultValue) {
  Int64 value = 0;
  return TryStrToInt64(text, value) ? value : defaultValue;
}

}  // namespace vcl

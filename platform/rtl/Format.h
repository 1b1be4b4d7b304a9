#pragma once
// Format: the framework's printf. A specifier is
//   '%' [index ':'] ['-'] [width] ['.' precision] type
// where index, width and precision are digits or '*' (taken from the next argument, which must be
// an integer). Types: d (decimal; precision = minimum digits), u (unsigned), x (upper-case hex),
// e (scientific, default 15 significant digits, exponent "E+000"), f (fixed, default 2 decimals),
// g (general, default 15 significant digits), n (fixed with thousand separators), m (currency),
// p (pointer as hex), s (string or character; precision = maximum characters). "%%" is a percent
// sign. An index selects the argument (0-based); later specifiers continue after it. A missing
// argument, an argument of the wrong kind or a malformed specifier raises EConvertError; nothing
// is ever read past the argument list.

#include <concepts>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Types.h"

namespace vcl {

// One argument of Format (the framework's open array of const).
class TVarRec {
 public:
  enum class TKind { Integer, Int64, UInt64, Float, String, Char, Pointer };

  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) TVarRec(T value) : FKind(KindOf<T>()) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8) {
      FUnsigned = value;
    } else {
      FInteger = static_cast<Int64>(value);
    }
  }
  template <std::floating_point T>
  TVarRec(T value) : FKind(TKind::Float), FFloat(value) {}
  template <typename T>
  requires std::is_enum_v<T> TVarRec(T value)
      : TVarRec(static_cast<std::conditional_t<(sizeof(T) <= 4), Integer, Int64>>(value)) {}
  TVarRec(char value) : FKind(TKind::Char), FChar(value) {}
  TVarRec(const char* value) : FKind(TKind::String), FString(value ? value : "") {}
  TVarRec(std::string_view value) : FKind(TKind::String), FString(value) {}
  TVarRec(const String& value) : FKind(TKind::String), FString(value) {}
  TVarRec(const void* value) : FKind(TKind::Pointer), FPointer(value) {}
  TVarRec(bool) = delete;

  TKind Kind() const { return FKind; }
  Int64 AsInteger() const { return FInteger; }
  UInt64 AsUnsigned() const { return FUnsigned; }
  Extended AsFloat() const { return FFloat; }
  std::string_view AsString() const { return FString; }
  char AsChar() const { return FChar; }
  const void* AsPointer() const { return FPointer; }

 private:
  template <typename T>
  static constexpr TKind KindOf() {
    if constexpr (sizeof(T) < 4 || (std::is_signed_v<T> && sizeof(T) == 4)) return TKind::Integer;
    if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8) return TKind::UInt64;
    return TKind::Int64;
  }

  TKind FKind;
  Int64 FInteger = 0;
  UInt64 FUnsigned = 0;
  Extended FFloat = 0;
  char FChar = 0;
  // A view: arguments live only for the duration of the Format call that receives them.
  std::string_view FString;
  const void* FPointer = nullptr;
};

using TVarRecs = std::initializer_list<TVarRec>;

String Format(std::string_view format, TVarRecs args);
String Format(std::string_view format, TVarRecs args, const TFormatSettings& settings);

}  // namespace vcl

/*
 * Expands a format string in one left-to-right pass, copying plain text and replacing each
 * specifier with a formatted argument. For each specifier the parser runs first and the argument
 * is fetched afterwards, both through one shared argument position, so counts given as '*' are
 * taken before the value they apply to. Each conversion checks the kind of its argument before
 * reading it, and padding to the field width comes last, whatever the type.
 */
#include "platform/rtl/Format.h"

#include <span>

#include "platform/rtl/Exception.h"
#include "platform/rtl/FloatConvert.h"
#include "platform/rtl/IntConvert.h"
#include "platform/rtl/RtlConsts.h"

namespace vcl {
namespace {

// Widths and precisions above this are refused rather than allocated.
constexpr Integer kMaxFieldSize = 100000;

// The error messages name the format, never user data, so building them with plain
// concatenation keeps this file free of recursion into itself.
[[noreturn]] void RaiseFormatError(const char* message, std::string_view format) {
  // The message must contain "%s", because the position found is used directly to put the format
  // text in its place.
  String text = message;
  auto at = text.find("%s");
  text.replace(at, 2, format);
  throw EConvertError(text);
}

// A Width or Precision of -1 means that none was given, which differs from an explicit 0; the
// default precision of each type depends on this.
struct TSpec {
  bool LeftJustify = false;
  Integer Width = -1;
  Integer Precision = -1;
  char Type = 0;
};

// Serves a single Format call: it holds views of the format and arguments and a reference to the
// settings, so all three must outlive it.
class TFormatter {
 public:
  TFormatter(std::string_view format, TVarRecs args, const TFormatSettings& settings)
      : FFormat(format), FArgs(args.begin(), args.size()), FSettings(settings) {}

  String Run() {
    String result;
    size_t i = 0;
    while (i < FFormat.size()) {
      char c = FFormat[i++];
      if (c != '%') {
        result += c;
        continue;
      }
      if (i < FFormat.size() && FFormat[i] == '%') {
        result += '%';
        ++i;
        continue;
      }
      TSpec spec = ParseSpec(i);
      String field = FormatArgument(spec);
      // Width only ever widens: a longer field is kept whole, and an absent width of -1 never
      // exceeds the size. "%-4s" with "ab" gives "ab" and two blanks.
      if (spec.Width > static_cast<Integer>(field.size())) {
        String padding(spec.Width - field.size(), ' ');
        field = spec.LeftJustify ? field + padding : padding + field;
      }
      result += field;
    }
    return result;
  }

 private:
  [[noreturn]] void Invalid() const { RaiseFormatError(SInvalidFormat, FFormat); }

  // The one place that reads the argument list. The range check is here, so an index that is too
  // large is caught when the argument is fetched, not when the index is parsed.
  const TVarRec& NextArgument() {
    if (FNext >= FArgs.size()) RaiseFormatError(SArgumentMissing, FFormat);
    return FArgs[FNext++];
  }

  // Digits or '*'; -1 when neither is there.
  Integer ReadCount(size_t& i) {
    if (i < FFormat.size() && FFormat[i] == '*') {
      ++i;
      const TVarRec& arg = NextArgument();
      if (arg.Kind() != TVarRec::TKind::Integer && arg.Kind() != TVarRec::TKind::Int64) Invalid();
      Int64 value = arg.AsInteger();
      if (value > kMaxFieldSize) Invalid();
      // A negative count from an argument becomes 0, because -1 would be taken by the caller as no
      // count at all.
      return value < 0 ? 0 : static_cast<Integer>(value);
    }
    if (i >= FFormat.size() || FFormat[i] < '0' || FFormat[i] > '9') return -1;
    Integer value = 0;
    for (; i < FFormat.size() && FFormat[i] >= '0' && FFormat[i] <= '9'; ++i) {
      value = value * 10 + (FFormat[i] - '0');
      // Checked after every digit, so value stays far below the Integer limit however long the
      // digit run is.
      if (value > kMaxFieldSize) Invalid();
    }
    return value;
  }

  TSpec ParseSpec(size_t& i) {
    TSpec spec;
    // A leading number may be an index or a width, and only the ':' after it tells which. "%8d"
    // keeps 8 as the width, while "%1:-8d" moves to argument 1 and then reads the '-' and the
    // width afresh.
    Integer count = ReadCount(i);
    if (count >= 0 && i < FFormat.size() && FFormat[i] == ':') {
      ++i;
      FNext = count;
      count = -1;
    }
    if (count < 0) {
      if (i < FFormat.size() && FFormat[i] == '-') {
        spec.LeftJustify = true;
        ++i;
      }
      count = ReadCount(i);
    }
    spec.Width = count;
    if (i < FFormat.size() && FFormat[i] == '.') {
      ++i;
      spec.Precision = ReadCount(i);
      // A '.' with no digits after it means precision 0, not the default.
      if (spec.Precision < 0) spec.Precision = 0;
    }
    if (i >= FFormat.size()) Invalid();
    char type = FFormat[i++];
    spec.Type = type >= 'A' && type <= 'Z' ? static_cast<char>(type + 32) : type;
    return spec;
  }

  // For 'f', 'n' and 'm' the precision sets the decimals and 18 significant digits are requested;
  // for 'e' and 'g' it sets the significant digits, with 3 as the exponent digits.
  String FormatArgument(const TSpec& spec) {
    switch (spec.Type) {
      case 'd':
        return Decimal(NextArgument(), spec.Precision);
      case 'u':
        return Unsigned(NextArgument(), spec.Precision);
      case 'x':
        return Hex(NextArgument(), spec.Precision);
      case 'e':
        return FloatText(ffExponent, spec.Precision < 0 ? 15 : spec.Precision, 3);
      case 'f':
        return FloatText(ffFixed, 18, spec.Precision < 0 ? 2 : spec.Precision);
      case 'g':
        return FloatText(ffGeneral, spec.Precision < 0 ? 15 : spec.Precision, 3);
      case 'n':
        return FloatText(ffNumber, 18, spec.Precision < 0 ? 2 : spec.Precision);
      case 'm':
        return FloatText(ffCurrency, 18,
                         spec.Precision < 0 ? FSettings.CurrencyDecimals : spec.Precision);
      case 'p':
        return Pointer(NextArgument());
      case 's':
        return Text(NextArgument(), spec.Precision);
      default:
        Invalid();
    }
  }

  static String ZeroPadded(String digits, Integer precision) {
    if (precision > static_cast<Integer>(digits.size()))
      digits.insert(0, precision - digits.size(), '0');
    return digits;
  }

  String Decimal(const TVarRec& arg, Integer precision) {
    switch (arg.Kind()) {
      case TVarRec::TKind::Integer:
      case TVarRec::TKind::Int64: {
        Int64 value = arg.AsInteger();
        // Negating in unsigned arithmetic also works for the lowest Int64, whose magnitude does
        // not fit in Int64. The sign is added after zero padding, so "%.3d" with -7 gives "-007".
        UInt64 magnitude = value < 0 ? UInt64{0} - static_cast<UInt64>(value) : value;
        String text(value < 0 ? "-" : "");
        text += ZeroPadded(UIntToStr(magnitude), precision);
        return text;
      }
      case TVarRec::TKind::UInt64:
        return ZeroPadded(UIntToStr(arg.AsUnsigned()), precision);
      default:
        Invalid();
    }
  }

  // The argument's bits as unsigned, in the width of its kind.
  UInt64 UnsignedBits(const TVarRec& arg) {
    switch (arg.Kind()) {
      case TVarRec::TKind::Integer:
        // Narrowing to 32 bits first keeps the sign extension out: an Integer of -1 gives
        // 4294967295, where an Int64 of -1 gives 18446744073709551615.
        return static_cast<std::uint32_t>(arg.AsInteger());
      case TVarRec::TKind::Int64:
        return static_cast<UInt64>(arg.AsInteger());
      case TVarRec::TKind::UInt64:
        return arg.AsUnsigned();
      default:
        Invalid();
    }
  }

  String Unsigned(const TVarRec& arg, Integer precision) {
    return ZeroPadded(UIntToStr(UnsignedBits(arg)), precision);
  }

  String Hex(const TVarRec& arg, Integer precision) {
    return detail::HexOfBits(UnsignedBits(arg), precision);
  }

  String FloatText(TFloatFormat format, Integer precision, Integer digits) {
    const TVarRec& arg = NextArgument();
    // Integers are not converted, so passing 1 instead of 1.0 to a floating-point specifier raises
    // an error.
    if (arg.Kind() != TVarRec::TKind::Float) Invalid();
    return FloatToStrF(arg.AsFloat(), format, precision, digits, FSettings);
  }

  String Pointer(const TVarRec& arg) {
    if (arg.Kind() != TVarRec::TKind::Pointer) Invalid();
    // Two hex digits for each byte of a pointer, so 16 on a 64-bit platform.
    return detail::HexOfBits(reinterpret_cast<std::uintptr_t>(arg.AsPointer()), sizeof(void*) * 2);
  }

  String Text(const TVarRec& arg, Integer precision) {
    String text;
    if (arg.Kind() == TVarRec::TKind::String) {
      text = arg.AsString();
    } else if (arg.Kind() == TVarRec::TKind::Char) {
      text = String(1, arg.AsChar());
    } else {
      Invalid();
    }
    // Precision can only shorten the text: "%.3s" turns "abcdef" into "abc" and leaves "ab" alone.
    if (precision >= 0 && precision < static_cast<Integer>(text.size())) text.resize(precision);
    return text;
  }

  std::string_view FFormat;
  std::span<const TVarRec> FArgs;
  const TFormatSettings& FSettings;
  size_t FNext = 0;
};

}  // namespace

String Format(std::string_view format, TVarRecs args) {
  return Format(format, args, FormatSettings);
}

// Each call builds a new formatter, so the argument position starts at 0 again.
String Format(std::string_view format, TVarRecs args, const TFormatSettings& settings) {
  return TFormatter(format, args, settings).Run();
}

}  // namespace vcl

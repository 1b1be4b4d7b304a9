/*
 * Formats a number by a picture string with up to three sections, for positive, negative and zero
 * values. The chosen section is scanned twice: the first scan counts placeholders and finds
 * options, and the second copies the text while filling placeholders in. Between the two, the
 * magnitude is rounded to the digits that the counts allow, so the writer only distributes
 * finished digits. Both scans must recognise quotes and exponents in the same way, which is why
 * they share the same helpers. Signs are left to the last step, because only rounding shows
 * whether anything but zero remains.
 */
#include "platform/rtl/FormatFloat.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/rtl/FloatConvert.h"
#include "platform/rtl/FloatDigits.h"

namespace vcl {
namespace {

constexpr Integer kMaxExponentDigits = 4;

bool IsQuote(char c) { return c == '"' || c == '\''; }

// Index just past the quoted literal that starts at `at` (or the end of the text).
size_t SkipQuoted(std::string_view s, size_t at) {
  // Only the same quote character closes the literal, so an apostrophe may stand inside double
  // quotes.
  size_t close = s.find(s[at], at + 1);
  return close == std::string_view::npos ? s.size() : close + 1;
}

bool IsExponentAt(std::string_view s, size_t at) {
  // A sign must follow the letter, so an ordinary 'e' in unquoted text stays literal.
  return (s[at] == 'E' || s[at] == 'e') && at + 1 < s.size() &&
         (s[at + 1] == '+' || s[at + 1] == '-');
}

// Returns one to three views into format, split at semicolons outside quotes. An empty section is
// kept as an empty entry: "0.00;" gives two sections, the second empty.
std::vector<std::string_view> SplitSections(std::string_view format) {
  std::vector<std::string_view> sections;
  size_t start = 0, i = 0;
  while (i < format.size() && sections.size() < 2) {
    if (IsQuote(format[i])) {
      i = SkipQuoted(format, i);
    } else if (format[i] == ';') {
      sections.push_back(format.substr(start, i - start));
      start = ++i;
    } else {
      ++i;
    }
  }
  size_t end = format.size();
  if (sections.size() == 2) {
    // A third ';' ends the zero section.
    for (size_t j = start; j < format.size();
         j = IsQuote(format[j]) ? SkipQuoted(format, j) : j + 1) {
      if (format[j] == ';') {
        end = j;
        break;
      }
    }
  }
  sections.push_back(format.substr(start, end - start));
  return sections;
}

struct TSectionLayout {
  Integer IntegerPlaceholders = 0;
  Integer MinIntegerDigits = 0;
  Integer Decimals = 0;
  Integer MinDecimals = 0;
  bool Thousands = false;
  bool Scientific = false;
  bool HasDigits() const { return IntegerPlaceholders + Decimals > 0; }
};

// Counts what the section asks for. "#,##0.00" has four integer placeholders with the first '0' in
// the last of them, so at least one integer digit, and exactly two decimals. A comma anywhere
// before the exponent turns grouping on.
TSectionLayout Analyse(std::string_view section) {
  TSectionLayout layout;
  Integer firstZero = -1;
  bool seenPoint = false;
  for (size_t i = 0; i < section.size();) {
    char c = section[i];
    if (IsQuote(c)) {
      i = SkipQuoted(section, i);
      continue;
    }
    if (IsExponentAt(section, i)) {
      layout.Scientific = true;
      // Zeros after the exponent sign set the exponent's width and must not be counted as digit
      // placeholders.
      break;
    }
    if (c == '0' || c == '#') {
      if (seenPoint) {
        ++layout.Decimals;
        // The last '0' decides, so ".0#0#" requires three decimals and allows a fourth.
        if (c == '0') layout.MinDecimals = layout.Decimals;
      } else {
        if (c == '0' && firstZero < 0) firstZero = layout.IntegerPlaceholders;
        ++layout.IntegerPlaceholders;
      }
    } else if (c == '.') {
      seenPoint = true;
    } else if (c == ',') {
      layout.Thousands = true;
    }
    ++i;
  }
  if (firstZero >= 0) layout.MinIntegerDigits = layout.IntegerPlaceholders - firstZero;
  if (layout.Scientific) {
    layout.Thousands = false;
    // Without this minimum, zero written with "#.##E+00" would have no digit before the exponent.
    if (layout.MinIntegerDigits == 0 && layout.IntegerPlaceholders > 0) layout.MinIntegerDigits = 1;
  }
  return layout;
}

// The digits to place: the integer digits (without leading zeros beyond the minimum), the
// decimals (without trailing zeros beyond the minimum) and, when scientific, the exponent.
struct TPlacedDigits {
  String IntegerDigits;
  String DecimalDigits;
  Integer Exponent = 0;
  bool Zero = true;
};

// Positions before or after the stored digits read as '0'. For 0.05, held as 5 with Exponent -1,
// two decimals start at position -1 and give "05".
String DigitsAt(const TFloatDigits& d, Integer from, Integer count) {
  String result;
  for (Integer i = from; i < from + count; ++i)
    result += i >= 0 && i < static_cast<Integer>(d.Digits.size()) ? d.Digits[i] : '0';
  return result;
}

TPlacedDigits Place(Extended magnitude, const TSectionLayout& layout) {
  TPlacedDigits placed;
  TFloatDigits d;
  Integer integerDigits = 0;
  if (layout.Scientific) {
    d = FloatToDigits(magnitude, std::max(1, layout.IntegerPlaceholders + layout.Decimals));
    integerDigits = layout.IntegerPlaceholders;
    // The exponent is taken after rounding, so a carry is already in it. 12345 with "0.00E+00"
    // rounds to 123 with Exponent 5, which gives 4 here and prints 1.23E+04; 9.996 prints
    // 1.00E+01.
    if (!d.IsZero()) placed.Exponent = d.Exponent - integerDigits;
    // From here the point sits after the integer placeholders, so the decimals are cut out just as
    // in the fixed case.
    d.Exponent = integerDigits;
  } else {
    d = FloatToDigitsFixed(magnitude, layout.Decimals);
    integerDigits = d.Exponent > 0 ? d.Exponent : 0;
  }
  placed.Zero = d.IsZero();
  placed.IntegerDigits = DigitsAt(d, 0, integerDigits);
  size_t firstNonZero = placed.IntegerDigits.find_first_not_of('0');
  // Leading zeros are removed entirely and only the required ones put back, so 0.5 gives ".5" with
  // "#.0" and "0.5" with "0.0".
  placed.IntegerDigits.erase(
      0, firstNonZero == String::npos ? placed.IntegerDigits.size() : firstNonZero);
  if (static_cast<Integer>(placed.IntegerDigits.size()) < layout.MinIntegerDigits)
    placed.IntegerDigits.insert(0, layout.MinIntegerDigits - placed.IntegerDigits.size(), '0');
  placed.DecimalDigits = DigitsAt(d, d.Exponent, layout.Decimals);
  while (static_cast<Integer>(placed.DecimalDigits.size()) > layout.MinDecimals &&
         placed.DecimalDigits.back() == '0')
    placed.DecimalDigits.pop_back();
  return placed;
}

// Good for one section only, since the output and both placeholder counters carry on from call to
// call. It keeps references to the layout, digits and settings, which must outlive it.
class TSectionWriter {
 public:
  TSectionWriter(const TSectionLayout& layout, const TPlacedDigits& digits,
                 const TFormatSettings& settings)
      : FLayout(layout), FDigits(digits), FSettings(settings) {}

  String Write(std::string_view section) {
    bool seenPoint = false;
    for (size_t i = 0; i < section.size();) {
      char c = section[i];
      if (IsQuote(c)) {
        size_t next = SkipQuoted(section, i);
        size_t length = next - i - 1;
        // Drops the closing quote if there is one. The length test keeps a lone quote at the end
        // of the section from being taken as its own closing quote.
        if (next <= section.size() && section[next - 1] == c && next - i >= 2) --length;
        FResult.append(section.substr(i + 1, length));
        i = next;
      } else if (FLayout.Scientific && IsExponentAt(section, i)) {
        i = WriteExponent(section, i);
      } else if (c == '0' || c == '#') {
        if (seenPoint) {
          WriteDecimal();
        } else {
          WriteIntegerPlaceholder();
        }
        ++i;
      } else if (c == '.') {
        if (!seenPoint) {
          seenPoint = true;
          // With no integer placeholder to carry them, the integer digits are written at the
          // point, so ".00" with 12.5 gives "12.50".
          if (FLayout.IntegerPlaceholders == 0) WriteIntegerDigits(0, FDigits.IntegerDigits.size());
          // The separator appears only when decimals remain: "0.##" with 3 gives "3".
          if (!FDigits.DecimalDigits.empty()) FResult += FSettings.DecimalSeparator;
        }
        ++i;
      } else if (c == ',') {
        ++i;
      } else {
        FResult += c;
        ++i;
      }
    }
    return FResult;
  }

 private:
  // Integer digits [from, to) of FDigits.IntegerDigits, with separators where groups end.
  void WriteIntegerDigits(size_t from, size_t to) {
    const size_t count = FDigits.IntegerDigits.size();
    for (size_t k = from; k < to; ++k) {
      FResult += FDigits.IntegerDigits[k];
      size_t fromRight = count - k;
      // Groups are counted from the right end of the whole number, so they stay correct when the
      // digits are spread over several placeholders. In 1234567 a separator follows the 1 and the
      // 4.
      if (FLayout.Thousands && fromRight > 1 && (fromRight - 1) % 3 == 0)
        FResult += FSettings.ThousandSeparator;
    }
  }

  void WriteIntegerPlaceholder() {
    const Integer count = static_cast<Integer>(FDigits.IntegerDigits.size());
    // Digits beyond the placeholders all go to the first one.
    const Integer fromRight = FLayout.IntegerPlaceholders - FIntegerIndex++;
    // The index has already been advanced, so 1 means the first placeholder. For 12345 in "00-00"
    // it writes "12", the others one digit each, giving "123-45". If there are fewer digits than
    // placeholders, last is negative for the leading ones and they write nothing.
    const Integer first = FIntegerIndex == 1 ? 0 : count - fromRight;
    const Integer last = count - fromRight;
    if (last >= 0) WriteIntegerDigits(first < 0 ? 0 : first, last + 1);
  }

  void WriteDecimal() {
    if (FDecimalIndex < FDigits.DecimalDigits.size())
      FResult += FDigits.DecimalDigits[FDecimalIndex];
    ++FDecimalIndex;
  }

  // Writes the exponent and returns the index after its zeros. With an exponent of 4, "E+00" gives
  // "E+04" and "E-00" gives "E04", since '-' in the format shows a sign only for negative
  // exponents.
  size_t WriteExponent(std::string_view section, size_t at) {
    FResult += section[at];
    const bool alwaysSigned = section[at + 1] == '+';
    size_t i = at + 2;
    Integer minDigits = 0;
    for (; i < section.size() && section[i] == '0'; ++i) {
      if (minDigits < kMaxExponentDigits) ++minDigits;
    }
    if (FDigits.Exponent < 0) {
      FResult += '-';
    } else if (alwaysSigned) {
      FResult += '+';
    }
    String digits = std::to_string(std::abs(FDigits.Exponent));
    if (static_cast<Integer>(digits.size()) < minDigits)
      digits.insert(0, minDigits - digits.size(), '0');
    FResult += digits;
    return i;
  }

  const TSectionLayout& FLayout;
  const TPlacedDigits& FDigits;
  const TFormatSettings& FSettings;
  String FResult;
  Integer FIntegerIndex = 0;
  size_t FDecimalIndex = 0;
};

String WriteSection(std::string_view section, Extended magnitude, const TFormatSettings& settings,
                    bool& roundedToZero) {
  TSectionLayout layout = Analyse(section);
  TPlacedDigits digits = Place(magnitude, layout);
  roundedToZero = digits.Zero;
  return TSectionWriter(layout, digits, settings).Write(section);
}

}  // namespace

String FormatFloat(std::string_view format, Extended value, const TFormatSettings& settings) {
  // The digit conversion accepts only finite values, so NaN and infinities must leave here.
  if (format.empty() || !std::isfinite(value)) return FloatToStr(value, settings);
  const std::vector<std::string_view> sections = SplitSections(format);
  const bool hasZeroSection = sections.size() == 3 && !sections[2].empty();
  if (value == 0 && hasZeroSection) {
    bool zero = false;
    return WriteSection(sections[2], 0, settings, zero);
  }
  // A negative section receives the magnitude and must show the sign itself; if it is absent or
  // empty, the first section is used and a minus is put in front later.
  const bool useNegativeSection = value < 0 && sections.size() >= 2 && !sections[1].empty();
  std::string_view section = useNegativeSection ? sections[1] : sections[0];
  bool roundedToZero = false;
  String text = WriteSection(section, std::fabs(value), settings, roundedToZero);
  // A value that rounds to zero is written again with the zero section: -0.001 with "0.00;;nil"
  // gives "nil". With "0.00" alone it gives "0.00", without a minus.
  if (roundedToZero && hasZeroSection) return WriteSection(sections[2], 0, settings, roundedToZero);
  if (value < 0 && !useNegativeSection && !roundedToZero) return "-" + text;
  return text;
}

}  // namespace vcl

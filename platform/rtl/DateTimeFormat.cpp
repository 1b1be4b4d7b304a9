/*
 * Turns a TDateTime into text by interpreting a format string. TDateTimeFormatter decodes the
 * value once in its constructor, then Append walks the format from left to right, measures each
 * run of equal letters and adds the matching text to FResult. Letters that stand for a configured
 * format make Append call itself on that format, one level deeper, with the same decoded parts and
 * the same result string. The DateToStr family just passes fixed formats to FormatDateTime.
 */
#include <cmath>

#include "platform/rtl/DateTime.h"

namespace vcl {
namespace {

// Folds ASCII letters only and ignores the locale; other bytes pass through unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// `at` must not exceed s.size(), since the unsigned subtraction would wrap around.
bool StartsWithNoCase(std::string_view s, size_t at, std::string_view prefix) {
  if (s.size() - at < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (Lower(s[at + i]) != Lower(prefix[i])) return false;
  }
  return true;
}

// Keeps the last two digits only, so 7 gives "07" and 123 would give "23".
String TwoDigits(Word value) {
  return String{static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

// Pads with zeros on the left but never shortens: width 4 turns 987 into "0987".
String Padded(Word value, size_t width) {
  String digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

class TDateTimeFormatter {
 public:
  TDateTimeFormatter(TDateTime value, const TFormatSettings& settings)
      : FValue(value), FSettings(settings) {
    // A date outside years 1..9999 decodes to zeros, which AppendMonth has to allow for.
    DecodeDate(value, FYear, FMonth, FDay);
    DecodeTime(value, FHour, FMinute, FSecond, FMillisecond);
  }

  // FResult is not cleared here, so a formatter serves for one call.
  String Run(std::string_view format) {
    Append(format, 0);
    return FResult;
  }

 private:
  // Formats nested through ddddd, c, t and the like stop at this depth, so a format that names
  // itself cannot recurse without end.
  static constexpr int kMaxNesting = 2;

  // Letter case is ignored, so "Mm" is one run of two. `at` must be a valid index; the result is
  // at least 1.
  static size_t RunLength(std::string_view format, size_t at) {
    size_t end = at + 1;
    while (end < format.size() && Lower(format[end]) == Lower(format[at])) ++end;
    return end - at;
  }

  // Looks ahead through the whole format, because the hour usually stands before the marker that
  // makes it a 12-hour one. Quoted text is skipped, and an unclosed quote hides everything after
  // it.
  static bool HasAmPm(std::string_view format) {
    for (size_t i = 0; i < format.size(); ++i) {
      char c = format[i];
      if (c == '"' || c == '\'') {
        size_t close = format.find(c, i + 1);
        if (close == std::string_view::npos) return false;
        i = close;
      } else if (Lower(c) == 'a' &&
                 (StartsWithNoCase(format, i, "am/pm") || StartsWithNoCase(format, i, "a/p") ||
                  StartsWithNoCase(format, i, "ampm"))) {
        return true;
      }
    }
    return false;
  }

  void Append(std::string_view format, int depth) {
    if (depth > kMaxNesting) return;
    // Decided separately for each nested format, so a marker inside LongTimeFormat does not change
    // an `h` in the format that names it.
    const bool twelveHour = HasAmPm(format);
    bool afterHour = false;
    size_t i = 0;
    while (i < format.size()) {
      const char c = format[i];
      const char lower = Lower(c);
      const size_t run = RunLength(format, i);
      bool isHour = false;
      switch (lower) {
        case '"':
        case '\'': {
          size_t close = format.find(c, i + 1);
          // An unclosed quote takes the rest of the format as literal text, and i then passes the
          // end and stops the loop.
          if (close == std::string_view::npos) close = format.size();
          FResult.append(format.substr(i + 1, close - i - 1));
          i = close + 1;
          // Skips the update of afterHour, so literal text between hour and minutes does not turn
          // `mm` into a month.
          continue;
        }
        case 'c':
          Append(FSettings.ShortDateFormat, depth + 1);
          if (FHour != 0 || FMinute != 0 || FSecond != 0 || FMillisecond != 0) {
            FResult += ' ';
            Append(FSettings.LongTimeFormat, depth + 1);
          }
          i += 1;
          break;
        case 'd':
          AppendDay(run, depth);
          i += run;
          break;
        case 'm':
          // In "hh:mm" the colon keeps afterHour set and `mm` means minutes. Three or more letters
          // are a month name even after an hour.
          if (afterHour && run <= 2) {
            FResult += run == 1 ? std::to_string(FMinute) : TwoDigits(FMinute);
          } else {
            AppendMonth(run);
          }
          i += run;
          break;
        case 'y':
          FResult += run <= 2 ? TwoDigits(FYear % 100) : Padded(FYear, 4);
          i += run;
          break;
        case 'h': {
          Word hour = FHour;
          // Hours 0 and 12 both show as 12, and 13 shows as 1.
          if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
          FResult += run == 1 ? std::to_string(hour) : TwoDigits(hour);
          // Takes at most two letters; the rest of a longer run is read as a new specifier.
          i += run > 2 ? 2 : run;
          isHour = true;
          break;
        }
        case 'n':
          FResult += run == 1 ? std::to_string(FMinute) : TwoDigits(FMinute);
          i += run > 2 ? 2 : run;
          break;
        case 's':
          FResult += run == 1 ? std::to_string(FSecond) : TwoDigits(FSecond);
          i += run > 2 ? 2 : run;
          break;
        case 'z':
          // Seven milliseconds give "7" for `z` and "007" for `zzz`.
          FResult += run < 3 ? std::to_string(FMillisecond) : Padded(FMillisecond, 3);
          i += run < 3 ? 1 : 3;
          break;
        case 't':
          Append(run == 1 ? FSettings.ShortTimeFormat : FSettings.LongTimeFormat, depth + 1);
          i += run > 2 ? 2 : run;
          break;
        case 'a':
          i += AppendAmPm(format, i);
          break;
        case '/':
          FResult += FSettings.DateSeparator;
          ++i;
          break;
        case ':':
          FResult += FSettings.TimeSeparator;
          ++i;
          break;
        default:
          FResult += c;
          ++i;
          // Copied characters such as blanks or dots leave afterHour as it was, so "h.mm" still
          // shows minutes.
          continue;
      }
      // Only an hour sets the flag; time separators and `a` markers preserve it. Minutes clear it,
      // so a second `mm` in "h:mm mm" is the month.
      afterHour = isHour || (afterHour && (lower == ':' || lower == 'a'));
    }
  }

  void AppendDay(size_t run, int depth) {
    // DayOfWeek counts from 1 for Sunday, while the name arrays are indexed from 0.
    const Word weekday = DayOfWeek(FValue) - 1;
    switch (run) {
      case 1:
        FResult += std::to_string(FDay);
        break;
      case 2:
        FResult += TwoDigits(FDay);
        break;
      case 3:
        FResult += FSettings.ShortDayNames[weekday];
        break;
      case 4:
        FResult += FSettings.LongDayNames[weekday];
        break;
      case 5:
        Append(FSettings.ShortDateFormat, depth + 1);
        break;
      default:
        Append(FSettings.LongDateFormat, depth + 1);
        break;
    }
  }

  void AppendMonth(size_t run) {
    // Month 0 means the date could not be decoded; without this check the name look-ups would
    // index before the first element.
    if (FMonth < 1) return;
    switch (run) {
      case 1:
        FResult += std::to_string(FMonth);
        break;
      case 2:
        FResult += TwoDigits(FMonth);
        break;
      case 3:
        FResult += FSettings.ShortMonthNames[FMonth - 1];
        break;
      default:
        FResult += FSettings.LongMonthNames[FMonth - 1];
        break;
    }
  }

  // Returns the number of format characters used.
  size_t AppendAmPm(std::string_view format, size_t at) {
    const bool pm = FHour >= 12;
    if (StartsWithNoCase(format, at, "am/pm")) {
      // The word is copied out of the format, so its case is kept: after noon "AM/PM" gives "PM",
      // found at offset 3.
      std::string_view word = format.substr(at + (pm ? 3 : 0), 2);
      FResult.append(word);
      return 5;
    }
    if (StartsWithNoCase(format, at, "a/p")) {
      FResult += format[at + (pm ? 2 : 0)];
      return 3;
    }
    if (StartsWithNoCase(format, at, "ampm")) {
      FResult += pm ? FSettings.TimePMString : FSettings.TimeAMString;
      return 4;
    }
    // An `a` that starts no marker is ordinary text. Returning 1 keeps the caller's loop moving.
    FResult += format[at];
    return 1;
  }

  TDateTime FValue;
  // Held by reference, so the settings must outlive the formatter; FormatDateTime uses it only as
  // a temporary within one expression.
  const TFormatSettings& FSettings;
  Word FYear = 0, FMonth = 0, FDay = 0;
  Word FHour = 0, FMinute = 0, FSecond = 0, FMillisecond = 0;
  String FResult;
};

}  // namespace

String FormatDateTime(std::string_view format, TDateTime value, const TFormatSettings& settings) {
  // An empty format means the general one, the same that DateTimeToStr asks for.
  if (format.empty()) format = "c";
  return TDateTimeFormatter(value, settings).Run(format);
}

String DateToStr(TDateTime date, const TFormatSettings& settings) {
  return FormatDateTime("ddddd", date, settings);
}

String TimeToStr(TDateTime time, const TFormatSettings& settings) {
  return FormatDateTime("tt", time, settings);
}

String DateTimeToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime("c", value, settings);
}

}  // namespace vcl

/*
 * Turns text into dates and times. One TScanner walks the text from left to right, ScanDate and
 * ScanTime take their parts from it in turn, and the Try functions then demand that nothing but
 * blanks remains. A Try function writes its result only on success. The StrTo functions call their
 * Try counterpart and raise EConvertError when it returns false.
 */
#include <cmath>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RtlConsts.h"

namespace vcl {
namespace {

enum TDateOrder { doMDY, doDMY, doYMD };

// The first d, m or y in the format decides, so "yyyy-MM-dd" gives doYMD. A format without these
// letters counts as doMDY.
TDateOrder DateOrderOf(std::string_view shortDateFormat) {
  for (char c : shortDateFormat) {
    switch (c) {
      case 'd':
      case 'D':
        return doDMY;
      case 'm':
      case 'M':
        return doMDY;
      case 'y':
      case 'Y':
        return doYMD;
      default:
        break;
    }
  }
  return doMDY;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

class TScanner {
 public:
  explicit TScanner(std::string_view text) : FText(text) {}

  size_t Position() const { return FPos; }
  void SkipBlanks() {
    while (FPos < FText.size() && FText[FPos] == ' ') ++FPos;
  }
  bool AtEnd() {
    SkipBlanks();
    return FPos == FText.size();
  }

  // Up to four digits; `digits` tells how many were read.
  bool Number(Word& value, Integer& digits) {
    SkipBlanks();
    value = 0;
    digits = 0;
    // Stopping at four digits keeps the value at 9999 or less. A fifth digit stays in the text,
    // where the following separator or AtEnd test refuses it.
    while (FPos < FText.size() && digits < 4 && FText[FPos] >= '0' && FText[FPos] <= '9') {
      value = static_cast<Word>(value * 10 + (FText[FPos++] - '0'));
      ++digits;
    }
    return digits > 0;
  }

  bool Char(char c) {
    SkipBlanks();
    if (FPos < FText.size() && FText[FPos] == c) {
      ++FPos;
      return true;
    }
    return false;
  }

  bool Literal(std::string_view word) {
    // An empty word never matches; otherwise an empty TimeAMString would mark times without a
    // suffix as AM.
    if (word.empty() || FText.size() - FPos < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
      if (Upper(FText[FPos + i]) != Upper(word[i])) return false;
    }
    FPos += word.size();
    return true;
  }

 private:
  std::string_view FText;
  size_t FPos = 0;
};

Word CurrentYear() {
  Word year = 0, month = 0, day = 0;
  DecodeDate(Now(), year, month, day);
  return year;
}

Word PlaceTwoDigitYear(Word year, Word window) {
  // With window 50 in 2024 the base is 1974 and its century 1900: 80 becomes 1980, while 30 gives
  // 1930, lies before the base and moves to 2030. With window 0 the year stays in the current
  // century.
  const Integer centuryBase = CurrentYear() - window;
  Integer full = year + centuryBase / 100 * 100;
  if (window > 0 && full < centuryBase) full += 100;
  return static_cast<Word>(full);
}

bool ScanDate(TScanner& scanner, TDateTime& date, const TFormatSettings& settings) {
  Word n1 = 0, n2 = 0, n3 = 0;
  Integer l1 = 0, l2 = 0, l3 = 0;
  if (!scanner.Number(n1, l1) || !scanner.Char(settings.DateSeparator) || !scanner.Number(n2, l2)) {
    return false;
  }
  const TDateOrder order = DateOrderOf(settings.ShortDateFormat);
  Word year = 0, month = 0, day = 0;
  // Stays 4 when the text has no year, so that the current year is not put through the two-digit
  // window below.
  Integer yearDigits = 4;
  if (scanner.Char(settings.DateSeparator)) {
    if (!scanner.Number(n3, l3)) return false;
    switch (order) {
      case doMDY:
        month = n1, day = n2, year = n3, yearDigits = l3;
        break;
      case doDMY:
        day = n1, month = n2, year = n3, yearDigits = l3;
        break;
      case doYMD:
        year = n1, month = n2, day = n3, yearDigits = l1;
        break;
    }
  } else {
    year = CurrentYear();
    // Without a year, doYMD reads the month first, as doMDY does.
    if (order == doDMY) {
      day = n1, month = n2;
    } else {
      month = n1, day = n2;
    }
  }
  if (yearDigits <= 2) year = PlaceTwoDigitYear(year, settings.TwoDigitYearCenturyWindow);
  return TryEncodeDate(year, month, day, date);
}

bool ScanTime(TScanner& scanner, TDateTime& time, const TFormatSettings& settings) {
  Word hour = 0, minute = 0, second = 0, msec = 0;
  Integer digits = 0;
  if (!scanner.Number(hour, digits)) return false;
  if (scanner.Char(settings.TimeSeparator)) {
    if (!scanner.Number(minute, digits)) return false;
    if (scanner.Char(settings.TimeSeparator)) {
      if (!scanner.Number(second, digits)) return false;
      if (scanner.Char(settings.DecimalSeparator) && !scanner.Number(msec, digits)) return false;
    }
  }
  scanner.SkipBlanks();
  Integer baseHour = -1;
  // The single letters are tried after the full words: "A" tested before "AM" would match its
  // first letter and leave an "M" that fails the AtEnd test.
  if (scanner.Literal(settings.TimeAMString) || scanner.Literal("AM")) {
    baseHour = 0;
  } else if (scanner.Literal(settings.TimePMString) || scanner.Literal("PM")) {
    baseHour = 12;
  } else if (scanner.Literal("A")) {
    baseHour = 0;
  } else if (scanner.Literal("P")) {
    baseHour = 12;
  }
  if (baseHour >= 0) {
    if (hour > 12) return false;
    // The remainder makes 12 count as 0: 12 AM gives 0, 12 PM gives 12 and 7 PM gives 19.
    hour = static_cast<Word>(hour % 12 + baseHour);
  }
  return TryEncodeTime(hour, minute, second, msec, time);
}

[[noreturn]] void RaiseConvert(const char* message, std::string_view text) {
  throw EConvertError(Format(message, {text}));
}

}  // namespace

bool TryStrToDate(std::string_view text, TDateTime& value, const TFormatSettings& settings) {
  TScanner scanner(text);
  TDateTime date = 0;
  if (!ScanDate(scanner, date, settings) || !scanner.AtEnd()) return false;
  value = date;
  return true;
}

bool TryStrToTime(std::string_view text, TDateTime& value, const TFormatSettings& settings) {
  TScanner scanner(text);
  TDateTime time = 0;
  if (!ScanTime(scanner, time, settings) || !scanner.AtEnd()) return false;
  value = time;
  return true;
}

bool TryStrToDateTime(std::string_view text, TDateTime& value, const TFormatSettings& settings) {
  TScanner scanner(text);
  TDateTime date = 0, time = 0;
  // The time is optional after a date. If this reading fails at any point, the whole text is read
  // again from its start as a time alone, so "12:30" is accepted too.
  if (ScanDate(scanner, date, settings) &&
      (scanner.AtEnd() || (ScanTime(scanner, time, settings) && scanner.AtEnd()))) {
    // A plain sum would be wrong before day 0, where the fraction runs backwards: day -1 at 6:00
    // is stored as -1.25, not -0.75.
    value = ComposeDateTime(date, time);
    return true;
  }
  return TryStrToTime(text, value, settings);
}

TDateTime StrToDate(std::string_view text, const TFormatSettings& settings) {
  TDateTime value = 0;
  if (!TryStrToDate(text, value, settings)) RaiseConvert(SInvalidDate, text);
  return value;
}

TDateTime StrToTime(std::string_view text, const TFormatSettings& settings) {
  TDateTime value = 0;
  if (!TryStrToTime(text, value, settings)) RaiseConvert(SInvalidTime, text);
  return value;
}

TDateTime StrToDateTime(std::string_view text, const TFormatSettings& settings) {
  TDateTime value = 0;
  if (!TryStrToDateTime(text, value, settings)) RaiseConvert(SInvalidDateTime, text);
  return value;
}

}  // namespace vcl

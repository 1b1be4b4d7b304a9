#pragma once
// Dates and times as TDateTime: days since 1899-12-30, the fraction being the time of day. For
// days before 1899-12-30 the time is stored with the value's sign (-1.25 is 1899-12-29 06:00),
// as the framework does.

#include <string_view>

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Types.h"

namespace vcl {

inline constexpr Integer HoursPerDay = 24;
inline constexpr Integer MinsPerDay = HoursPerDay * 60;
inline constexpr Integer SecsPerDay = MinsPerDay * 60;
inline constexpr Integer MSecsPerDay = SecsPerDay * 1000;

bool IsLeapYear(Word year);
Word DaysInAMonth(Word year, Word month);

// Years 1..9999. The Encode functions raise EConvertError for invalid parts.
bool TryEncodeDate(Word year, Word month, Word day, TDateTime& date);
bool TryEncodeTime(Word hour, Word min, Word sec, Word msec, TDateTime& time);
TDateTime EncodeDate(Word year, Word month, Word day);
TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec);
// Both round the value to the nearest millisecond first.
void DecodeDate(TDateTime date, Word& year, Word& month, Word& day);
void DecodeTime(TDateTime time, Word& hour, Word& min, Word& sec, Word& msec);
// 1 = Sunday ... 7 = Saturday.
Word DayOfWeek(TDateTime date);
// Date plus time of day, honouring the sign rule above.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);

// The local clock.
TDateTime Now();
TDateTime Date();
TDateTime Time();

// The framework's date-time format language (letters in either case):
//   d dd ddd dddd     day, two-digit day, short and long day name
//   ddddd dddddd      ShortDateFormat, LongDateFormat
//   m mm mmm mmmm     month, two-digit month, short and long month name; m and mm right after
//                     an hour mean minutes
//   yy yyyy           two- and four-digit year
//   h hh n nn s ss    hour, minute, second (one or two digits)
//   z zzz             milliseconds
//   t tt              ShortTimeFormat, LongTimeFormat
//   c                 ShortDateFormat, then " " and LongTimeFormat unless the time is midnight
//   am/pm a/p ampm    12-hour clock with "am"/"pm" as written, "a"/"p", or TimeAMString /
//                     TimePMString
//   / :               DateSeparator, TimeSeparator
//   "..." '...'       literal text; any other character is copied
String FormatDateTime(std::string_view format, TDateTime value,
                      const TFormatSettings& settings = FormatSettings);
String DateToStr(TDateTime date, const TFormatSettings& settings = FormatSettings);
String TimeToStr(TDateTime time, const TFormatSettings& settings = FormatSettings);
String DateTimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings);

// Reading dates: two or three numbers in the order of d, m and y in ShortDateFormat, separated by
// DateSeparator, blanks allowed around every part. Without a year the current year is taken; a
// year of one or two digits is placed by TwoDigitYearCenturyWindow.
// Reading times: hour, then optionally TimeSeparator and minutes, TimeSeparator and seconds,
// DecimalSeparator and milliseconds, then optionally TimeAMString / TimePMString, "AM"/"PM" or
// "A"/"P" in any case (which limits the hour to 1..12, 12 AM being midnight).
// Reading both: a date, optionally followed by a time; or a time alone (on day 0).
// The StrTo functions raise EConvertError with the framework's message.
bool TryStrToDate(std::string_view text, TDateTime& value,
                  const TFormatSettings& settings = FormatSettings);
bool TryStrToTime(std::string_view text, TDateTime& value,
                  const TFormatSettings& settings = FormatSettings);
bool TryStrToDateTime(std::string_view text, TDateTime& value,
                      const TFormatSettings& settings = FormatSettings);
TDateTime StrToDate(std::string_view text, const TFormatSettings& settings = FormatSettings);
TDateTime StrToTime(std::string_view text, const TFormatSettings& settings = FormatSettings);
TDateTime StrToDateTime(std::string_view text, const TFormatSettings& settings = FormatSettings);

}  // namespace vcl

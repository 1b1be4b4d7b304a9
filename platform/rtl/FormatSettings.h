#pragma once
// The locale settings every conversion reads. `FormatSettings` is the global record (United States
// English defaults, listed below); each conversion takes it by default and accepts another record,
// so a caller can format for a different locale without touching the global one.

#include <array>

#include "platform/rtl/Types.h"

namespace vcl {

struct TFormatSettings {
  // Currency: CurrencyFormat 0..3 places the symbol ("$1", "1$", "$ 1", "1 $"); NegCurrFormat
  // 0..15 is the framework's table of negative forms (0 = "($1)", 1 = "-$1", ...).
  String CurrencyString = "$";
  Byte CurrencyFormat = 0;
  Byte NegCurrFormat = 0;
  Byte CurrencyDecimals = 2;
  char ThousandSeparator = ',';
  char DecimalSeparator = '.';
  char DateSeparator = '/';
  char TimeSeparator = ':';
  // Date and time formats in the language of FormatDateTime; the order of d, m and y in
  // ShortDateFormat is also the order StrToDate reads numbers in.
  String ShortDateFormat = "M/d/yyyy";
  String LongDateFormat = "dddd, MMMM d, yyyy";
  String ShortTimeFormat = "h:mm AMPM";
  String LongTimeFormat = "h:mm:ss AMPM";
  String TimeAMString = "AM";
  String TimePMString = "PM";
  // A two-digit year is placed in the hundred years that start this many years before the
  // current year; 0 places it in the current century.
  Word TwoDigitYearCenturyWindow = 50;
  std::array<String, 12> ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<String, 12> LongMonthNames = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
  // Sunday first, as the framework's DayOfWeek numbers them (1 = Sunday).
  std::array<String, 7> ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::array<String, 7> LongDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
};

// The global settings. Single-threaded use only, like the rest of the user-interface runtime.
extern TFormatSettings FormatSettings;

}  // namespace vcl

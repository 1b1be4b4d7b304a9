/*
 * Checks the conversions between calendar parts, text and TDateTime, a floating-point number with
 * whole days counted from 30 December 1899 and the time of day as the fraction. Expected values
 * are mostly composed from parts by the encoding functions, so the tests of those functions carry
 * the rest. Text is read and written either with the global FormatSettings, whose defaults here
 * are month first and a 12-hour clock, or with a settings object passed in the call.
 */
#include <gtest/gtest.h>

#include "FormatSettingsGuard.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exception.h"

namespace vcl {
namespace {

// ComposeDateTime joins the parts instead of a plain sum, because before day 0 the time must move
// the value away from zero. For 29 December 1899, 6:00, the parts are -1 and 0.25: the result is
// -1.25, while a sum would give -0.75.
TDateTime At(Word y, Word m, Word d, Word h = 0, Word n = 0, Word s = 0, Word ms = 0) {
  return ComposeDateTime(EncodeDate(y, m, d), EncodeTime(h, n, s, ms));
}

TEST(EncodeDate, CountsDaysFromTheFrameworksEpoch) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  // Two and not one, since 31 December 1899 lies between this date and day 0.
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
  EXPECT_EQ(EncodeDate(1899, 12, 29), -1);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593);
  EXPECT_EQ(EncodeTime(18, 0, 0, 0), 0.75);
  // Days of the week run from 1 for Sunday to 7 for Saturday. The second date is day -6, where a
  // plain remainder of a negative number would leave that range.
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 1)), 6);    // a Friday
  EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 24)), 1);  // a Sunday, before day 0
}

TEST(EncodeDate, RejectsImpossibleParts) {
  TDateTime value = 0;
  EXPECT_FALSE(TryEncodeDate(2023, 2, 29, value));
  EXPECT_TRUE(TryEncodeDate(2024, 2, 29, value));
  // 1900 divides by 100 but not by 400, so it is no leap year.
  EXPECT_FALSE(TryEncodeDate(1900, 2, 29, value));
  EXPECT_FALSE(TryEncodeDate(0, 1, 1, value));
  EXPECT_FALSE(TryEncodeDate(2024, 13, 1, value));
  EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, value));
  EXPECT_FALSE(TryEncodeTime(0, 60, 0, 0, value));
  EXPECT_FALSE(TryEncodeTime(0, 0, 0, 1000, value));
  // The Try functions report bad parts by returning false; the plain ones raise for the same kind
  // of input.
  EXPECT_THROW(EncodeDate(2024, 4, 31), EConvertError);
  EXPECT_THROW(EncodeTime(25, 0, 0, 0), EConvertError);
}

TEST(DecodeDateTime, RoundTripsAcrossTheRangeAndBeforeDayZero) {
  struct Case {
    Word y, m, d, h, n, s, ms;
  };
  // Chosen for the edges: day 0, a negative value with a time, a leap day in a year divisible by
  // 400 at the last millisecond, and both ends of the year range. At year 1 the number is near
  // -693593, where neighbouring doubles are about 10 microseconds apart, so one millisecond still
  // survives.
  const Case cases[] = {{1899, 12, 30, 0, 0, 0, 0},     {1899, 12, 29, 6, 0, 0, 0},
                        {1600, 2, 29, 23, 59, 59, 999}, {2024, 2, 29, 12, 30, 15, 250},
                        {9999, 12, 31, 1, 2, 3, 4},     {1, 1, 1, 0, 0, 0, 1}};
  for (const Case& c : cases) {
    Word y, m, d, h, n, s, ms;
    TDateTime value = At(c.y, c.m, c.d, c.h, c.n, c.s, c.ms);
    DecodeDate(value, y, m, d);
    DecodeTime(value, h, n, s, ms);
    // Comparing arrays shows all seven parts when one differs. The outer parentheses are needed,
    // as the macro would otherwise split its arguments at the commas in the template and the
    // braces.
    EXPECT_EQ((std::array<Word, 7>{y, m, d, h, n, s, ms}),
              (std::array<Word, 7>{c.y, c.m, c.d, c.h, c.n, c.s, c.ms}))
        << c.y << "-" << c.m << "-" << c.d;
  }
  EXPECT_EQ(At(1899, 12, 29, 6), -1.25);  // the time keeps the sign of the value
}

TEST(StrToDate, ReadsNumbersInTheOrderOfTheShortDateFormat) {
  struct Case {
    const char* shortDateFormat;
    char separator;
    const char* text;
    Word y, m, d;
  };
  const Case cases[] = {
      {"M/d/yyyy", '/', "3/1/2024", 2024, 3, 1},
      {"M/d/yyyy", '/', " 12 / 31 / 1999 ", 1999, 12, 31},
      {"dd.MM.yyyy", '.', "31.12.1999", 1999, 12, 31},
      {"dd.MM.yyyy", '.', "1.2.2024", 2024, 2, 1},
      {"yyyy-MM-dd", '-', "2024-02-29", 2024, 2, 29},
      {"yyyy-MM-dd", '-', "0024-02-29", 24, 2, 29},  // four digits: no century window
  };
  for (const Case& c : cases) {
    // The two settings are global and other tests read month-first text with the defaults, so the
    // guard is created before they are changed.
    test::FormatSettingsGuard guard;
    FormatSettings.ShortDateFormat = c.shortDateFormat;
    FormatSettings.DateSeparator = c.separator;
    EXPECT_EQ(StrToDate(c.text), EncodeDate(c.y, c.m, c.d)) << c.text;
  }
}

TEST(StrToDate, PlacesShortYearsByTheCenturyWindowAndFillsAMissingYear) {
  Word thisYear, month, day;
  // The current year is read from the clock, because a date without a year and a window of 0 both
  // depend on it.
  DecodeDate(Date(), thisYear, month, day);
  // With the default window of 50, "99" lies in the 50 years before now, "30" in the 50 after
  // (true for every current year from 1981 to 2048).
  EXPECT_EQ(StrToDate("1/2/99"), EncodeDate(1999, 1, 2));
  EXPECT_EQ(StrToDate("1/2/30"), EncodeDate(2030, 1, 2));
  EXPECT_EQ(StrToDate("1/2"), EncodeDate(thisYear, 1, 2));

  TFormatSettings noWindow;
  noWindow.TwoDigitYearCenturyWindow = 0;
  // A window of 0 keeps two-digit years in the current century: with 2024 as the current year,
  // 2024 / 100 * 100 + 99 is 2099, not 1999.
  EXPECT_EQ(StrToDate("1/2/99", noWindow), EncodeDate(thisYear / 100 * 100 + 99, 1, 2));
}

TEST(StrToDate, RaisesForTextThatIsNoDate) {
  // Among these are missing parts, a month of 13 in month-first order, a wrong separator, trailing
  // text and a five-digit year. A valid time after the date is refused as well; only StrToDateTime
  // takes both.
  const char* bad[] = {"",         "3",         "3/",        "3/1/",  "13/1/2024",     "2/30/2024",
                       "3-1-2024", "3/1/2024x", "3/1/20245", "a/b/c", "3/1/2024 10:00"};
  for (const char* text : bad) {
    // A start value that no failed parse would plausibly write, so the check below shows that the
    // output is left alone on failure.
    TDateTime value = 5;
    EXPECT_FALSE(TryStrToDate(text, value)) << text;
    EXPECT_EQ(value, 5) << text;
    try {
      StrToDate(text);
      ADD_FAILURE() << "no exception for '" << text << "'";
    } catch (const EConvertError& e) {
      // The message quotes the text as it was given, so the empty string yields a pair of quotes
      // with nothing between them.
      EXPECT_EQ(e.Message(), "'" + String(text) + "' is not a valid date");
    }
  }
}

TEST(StrToTime, ReadsTwentyFourAndTwelveHourClocks) {
  struct Case {
    const char* text;
    Word h, n, s, ms;
  };
  // Digits after the point are a count of milliseconds, not a decimal fraction: "3.4" is 3 seconds
  // and 4 milliseconds, not 400. With a marker, hour 12 becomes 0 in the morning and stays 12 in
  // the afternoon; a single letter is enough as a marker.
  const Case cases[] = {
      {"10:30", 10, 30, 0, 0},    {"23:59:59", 23, 59, 59, 0},   {"1:02:03.4", 1, 2, 3, 4},
      {"7", 7, 0, 0, 0},          {" 9:05 pm", 21, 5, 0, 0},     {"12:00 AM", 0, 0, 0, 0},
      {"12:15 PM", 12, 15, 0, 0}, {"12:15:30 p", 12, 15, 30, 0}, {"11:00a", 11, 0, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StrToTime(c.text), EncodeTime(c.h, c.n, c.s, c.ms)) << c.text;

  // An hour of 13 is fine alone but not beside a marker, "10.30" uses a separator the default
  // settings do not have, and 1000 milliseconds is one too many.
  const char* bad[] = {"", "24:00", "10:60", "13:00 PM", "10:", "10:00 XM", "10.30", "1:2:3.1000"};
  for (const char* text : bad) {
    TDateTime value = 0;
    EXPECT_FALSE(TryStrToTime(text, value)) << text;
  }
  try {
    StrToTime("25:00");
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'25:00' is not a valid time");
  }
}

TEST(StrToTime, UsesTheLocalesSeparatorAndMarkers) {
  TFormatSettings settings;
  settings.TimeSeparator = '.';
  settings.TimeAMString = "vorm.";
  settings.TimePMString = "nachm.";
  EXPECT_EQ(StrToTime("9.15 nachm.", settings), EncodeTime(21, 15, 0, 0));
  // The English marker is accepted even though the settings name another one.
  EXPECT_EQ(StrToTime("9.15 PM", settings), EncodeTime(21, 15, 0, 0));
}

TEST(StrToDateTime, ReadsADateWithOrWithoutTimeOrATimeAlone) {
  EXPECT_EQ(StrToDateTime("3/1/2024 10:00:00 AM"), At(2024, 3, 1, 10));
  EXPECT_EQ(StrToDateTime("3/1/2024"), At(2024, 3, 1));
  // A time alone gets day 0, so the value is just the fraction: 15.75 / 24 = 0.65625.
  EXPECT_EQ(StrToDateTime("15:45"), EncodeTime(15, 45, 0, 0));
  EXPECT_EQ(StrToDateTime("12/29/1899 6:00"), -1.25);
  // A valid date does not rescue a bad time; the whole text is refused.
  EXPECT_THROW(StrToDateTime("3/1/2024 25:00"), EConvertError);
  try {
    StrToDateTime("tomorrow");
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'tomorrow' is not a valid date and time");
  }
}

TEST(FormatDateTime, WritesEverySpecifier) {
  // Month, day, minute, second and millisecond have one digit each, so padded and unpadded
  // specifiers give different text, and hour 14 tells the two clocks apart.
  const TDateTime value = At(2024, 3, 1, 14, 5, 9, 7);  // a Friday
  struct Case {
    const char* format;
    const char* expected;
  };
  // An am/pm specifier switches the hour to the 12-hour clock, so h gives 2 with it and 14
  // without. Quoted text is copied as it stands, and an empty format gives the same result as "c".
  const Case cases[] = {
      {"d dd ddd dddd", "1 01 Fri Friday"},
      {"m mm mmm mmmm", "3 03 Mar March"},
      {"yy yyyy", "24 2024"},
      {"h:n:s hh:nn:ss z zzz", "14:5:9 14:05:09 7 007"},
      {"hh:mm", "14:05"},  // m after an hour means minutes
      {"h:mm am/pm|h A/P|h AMPM", "2:05 pm|2 P|2 PM"},
      {"ddddd", "3/1/2024"},
      {"dddddd", "Friday, March 1, 2024"},
      {"t|tt", "2:05 PM|2:05:09 PM"},
      {"c", "3/1/2024 2:05:09 PM"},
      {"yyyy/mm/dd \"at\" hh'h'nn", "2024/03/01 at 14h05"},
      {"", "3/1/2024 2:05:09 PM"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.format, value), c.expected) << c.format;
  // Hour 0 is written as 12 on the 12-hour clock.
  EXPECT_EQ(FormatDateTime("h am/pm", At(2024, 3, 1, 0)), "12 am");
  EXPECT_EQ(DateTimeToStr(At(2024, 3, 1)), "3/1/2024");  // midnight: no time
}

TEST(FormatDateTime, SurvivesAFormatThatNamesItself) {
  TFormatSettings settings;
  // "ddddd" stands for the short date format, which here is "ddddd" again, so expanding it without
  // a limit would never end. Only the return without an exception is checked, not the text.
  settings.ShortDateFormat = "ddddd";
  EXPECT_NO_THROW(FormatDateTime("ddddd", 0, settings));
}

TEST(DateToStr, RoundTripsThroughStrToDateInOtherLocales) {
  TFormatSettings german;
  german.ShortDateFormat = "dd.MM.yyyy";
  german.DateSeparator = '.';
  german.LongTimeFormat = "hh:nn:ss";
  german.TimeAMString = german.TimePMString = "";
  const TDateTime value = At(2031, 12, 24, 18, 30, 5);
  EXPECT_EQ(DateToStr(value, german), "24.12.2031");
  EXPECT_EQ(TimeToStr(value, german), "18:30:05");
  // Exact equality of floating-point values works because the value has whole seconds, which the
  // text keeps in full. Milliseconds would be lost, as this time format does not write them.
  EXPECT_EQ(StrToDateTime(DateTimeToStr(value, german), german), value);
  EXPECT_EQ(StrToDateTime(DateTimeToStr(value)), value);
}

// Comparing the raw numbers is not enough: on 29 December 1899, 6:00 is stored as -1.25 and 18:00
// as -1.75, so the later time has the smaller number.
TEST(CompareDateTime, OrdersByDateThenTimeOfDayWithMillisecondTolerance) {
  // Ten o'clock on the first is before nine o'clock on the second.
  EXPECT_EQ(CompareDateTime(At(2024, 3, 1, 10), At(2024, 3, 2, 9)), -1);
  EXPECT_EQ(CompareDateTime(At(2024, 3, 2, 9), At(2024, 3, 1, 10)), 1);
  // Before day 0 the stored fraction runs backwards; the order must not.
  EXPECT_EQ(CompareDateTime(At(1899, 12, 29, 6), At(1899, 12, 29, 18)), -1);
  EXPECT_EQ(CompareDateTime(At(1899, 12, 29, 23), At(1899, 12, 30, 1)), -1);
  const TDateTime noon = At(2024, 3, 1, 12);
  // A difference of 0.4 milliseconds counts as equal, one of 2 milliseconds does not.
  EXPECT_EQ(CompareDateTime(noon, noon + 0.4 / MSecsPerDay), 0);
  EXPECT_EQ(CompareDateTime(noon, noon + 2.0 / MSecsPerDay), -1);

  EXPECT_EQ(CompareDate(At(2024, 3, 1, 23), At(2024, 3, 1, 1)), 0);
  EXPECT_EQ(CompareDate(At(2024, 3, 1, 23), At(2024, 3, 2, 1)), -1);
  // The date is ignored: 23:00 is later than 1:00, although it lies eight days earlier.
  EXPECT_EQ(CompareTime(At(2024, 3, 1, 23), At(2024, 3, 9, 1)), 1);
  // The fractions are -0.25 and 0.25, yet both mean 6:00, so the sign must not count.
  EXPECT_EQ(CompareTime(At(1899, 12, 29, 6), At(2024, 3, 1, 6)), 0);
}

}  // namespace
}  // namespace vcl

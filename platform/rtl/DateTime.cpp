/*
 * Converts between TDateTime values and calendar or clock parts by way of a serial day number.
 * Encoding checks the parts, counts days with DaysFromCivil and subtracts kDayZero; decoding goes
 * through SplitMilliseconds and then adds kDayZero back before CivilFromDays. The Try functions
 * report bad parts by returning false, and the Encode functions turn that into an exception. Now
 * builds its result from the same encoders, and Date and Time each take one part of it.
 */
#include "platform/rtl/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/rtl/Exception.h"
#include "platform/rtl/RtlConsts.h"

namespace vcl {
namespace {

// Days from 0000-03-01 based civil calendar arithmetic (proleptic Gregorian).
Int64 DaysFromCivil(Int64 y, unsigned m, unsigned d) {
  // Counting years from March puts the leap day at the end of the year, so it never shifts the
  // months before it.
  y -= m <= 2;
  // Subtracting 399 first makes the division round down for negative years, which keeps yoe within
  // 0..399.
  const Int64 era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // The 153/5 term gives the days before a month counted from March: April gives (153 * 1 + 2) / 5
  // = 31.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<Int64>(doe) - 719468;
}

void CivilFromDays(Int64 z, Int64& y, unsigned& m, unsigned& d) {
  z += 719468;
  const Int64 era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The corrections remove the leap days already passed, so that dividing by 365 does not run into
  // the next year early.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<Int64>(yoe) + era * 400 + (m <= 2);
}

const Int64 kDayZero = DaysFromCivil(1899, 12, 30);

// The value as whole days and milliseconds into the day, rounded to the millisecond.
void SplitMilliseconds(TDateTime value, Int64& days, Int64& msOfDay) {
  // Rounding comes before the split so that a carry reaches the day: 0.999999999 becomes day 1 at
  // 0 ms, not day 0 at 24:00.
  Int64 total = static_cast<Int64>(std::nearbyint(value * MSecsPerDay));
  days = total / MSecsPerDay;
  // Both parts truncate towards zero, so -1.25 gives day -1 and 21600000 ms, which is 06:00.
  msOfDay = (total < 0 ? -total : total) % MSecsPerDay;
}

}  // namespace

bool IsLeapYear(Word year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

Word DaysInAMonth(Word year, Word month) {
  static constexpr Word kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return kDays[month - 1] + (month == 2 && IsLeapYear(year));
}

bool TryEncodeDate(Word year, Word month, Word day, TDateTime& date) {
  // A month outside 1..12 has 0 days, so the day test rejects it too. On failure `date` is left
  // untouched.
  if (year < 1 || year > 9999 || day < 1 || day > DaysInAMonth(year, month)) return false;
  date = static_cast<TDateTime>(DaysFromCivil(year, month, day) - kDayZero);
  return true;
}

bool TryEncodeTime(Word hour, Word min, Word sec, Word msec, TDateTime& time) {
  if (hour >= 24 || min >= 60 || sec >= 60 || msec >= 1000) return false;
  Int64 ms = ((hour * 60 + min) * 60 + sec) * 1000 + msec;
  time = static_cast<TDateTime>(ms) / MSecsPerDay;
  return true;
}

TDateTime EncodeDate(Word year, Word month, Word day) {
  TDateTime date = 0;
  if (!TryEncodeDate(year, month, day, date)) throw EConvertError(SDateEncodeError);
  return date;
}

TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec) {
  TDateTime time = 0;
  if (!TryEncodeTime(hour, min, sec, msec, time)) throw EConvertError(STimeEncodeError);
  return time;
}

void DecodeDate(TDateTime date, Word& year, Word& month, Word& day) {
  year = month = day = 0;
  // The bound keeps the product with MSecsPerDay well inside Int64. Values beyond it, infinities
  // and NaN leave all parts 0.
  if (!std::isfinite(date) || std::fabs(date) > 1e7) return;
  Int64 days = 0, ms = 0;
  SplitMilliseconds(date, days, ms);
  Int64 y = 0;
  unsigned m = 0, d = 0;
  CivilFromDays(days + kDayZero, y, m, d);
  if (y < 1 || y > 9999) return;
  year = static_cast<Word>(y);
  month = static_cast<Word>(m);
  day = static_cast<Word>(d);
}

void DecodeTime(TDateTime time, Word& hour, Word& min, Word& sec, Word& msec) {
  hour = min = sec = msec = 0;
  if (!std::isfinite(time) || std::fabs(time) > 1e7) return;
  Int64 days = 0, ms = 0;
  SplitMilliseconds(time, days, ms);
  msec = static_cast<Word>(ms % 1000);
  sec = static_cast<Word>(ms / 1000 % 60);
  min = static_cast<Word>(ms / 60000 % 60);
  hour = static_cast<Word>(ms / 3600000);
}

Word DayOfWeek(TDateTime date) {
  Int64 days = 0, ms = 0;
  SplitMilliseconds(date, days, ms);
  // Day 0, 1899-12-30, was a Saturday.
  Int64 weekday = (days + 6) % 7;
  // The remainder is negative for days before -6: day -7 gives -1, which becomes 6, again a
  // Saturday.
  if (weekday < 0) weekday += 7;
  return static_cast<Word>(weekday + 1);
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
  // Before day 0 the time has to move the value away from zero: day -2 at noon is -2.5.
  return date >= 0 ? date + time : date - time;
}

TDateTime Now() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  // Seconds and milliseconds come from one clock reading. A leap second, 60, wraps to 0 because
  // EncodeTime would throw on it.
  return ComposeDateTime(
      EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
      EncodeTime(local.tm_hour, local.tm_min, local.tm_sec % 60, static_cast<Word>(ms)));
}

TDateTime Date() { return std::trunc(Now()); }

TDateTime Time() {
  TDateTime now = Now();
  return now - std::trunc(now);
}

}  // namespace vcl

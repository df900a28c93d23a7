// The proleptic Gregorian calendar as day counts, for the DOS date setting.
#include "civil_date.h"

namespace dos {

// Howard Hinnant's days_from_civil / civil_from_days, with eras of 400 years.
std::int64_t DaysFromCivil(const CivilDate& date) {
  // Years are counted from March, so a leap day falls at the end of the year and January and
  // February belong to the year before.
  const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  // Rounds down for negative years too: -1 gives era -1, where plain division would give 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t monthFromMarch = date.month + (date.month > 2 ? -3 : 9);
  // Five months from March on hold 153 days; the formula gives 0 for March, 31 for April and 61
  // for May.
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

CivilDate CivilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  // Takes out the leap days before dividing: day 1460 is still in year 3, though 1460 / 365 is 4.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  CivilDate date;
  date.day = int(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  date.month = int(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  date.year = int(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
  return date;
}

// Adding 11 (7 + 4) makes day 0 a Thursday and keeps negative remainders positive: -1 gives 10 % 7
// = 3, a Wednesday.
int DayOfWeek(std::int64_t days) { return int(((days % 7) + 11) % 7); }

bool IsDosDate(const CivilDate& date) {
  if (date.year < 1980 || date.year > 2099 || date.month < 1 || date.month > 12 || date.day < 1) return false;
  // An impossible day comes back as another date: 29 February 2023 returns as 1 March.
  const CivilDate back = CivilFromDays(DaysFromCivil(date));
  return back.day == date.day && back.month == date.month;
}

}  // namespace dos

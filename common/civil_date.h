// Calendar arithmetic for the DOS date: days since 1970 and back, the DOS range.
#pragma once

#include <cstdint>

namespace dos {

struct CivilDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
};

// Days since 1 January 1970 (negative before): {1970, 1, 2} => 1.
std::int64_t DaysFromCivil(const CivilDate& date);
// The date `days` after 1 January 1970: 19797 => {2024, 3, 15}.
CivilDate CivilFromDays(std::int64_t days);
// 0 = Sunday .. 6 = Saturday: 0 (a Thursday) => 4.
int DayOfWeek(std::int64_t days);
// True for a real day in the years DOS knows (1980..2099): {2100, 1, 1} => false,
// {2024, 2, 29} => true, {2023, 2, 29} => false.
bool IsDosDate(const CivilDate& date);

}  // namespace dos

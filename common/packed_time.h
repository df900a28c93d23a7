// DOS's packed date and time of directory entries.
#pragma once

#include <cstdint>

namespace dos {

// A local date and time as the host's calendar gives it.
struct LocalDateTime {
  int year = 1980;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;  // 0..60 (a leap second counts as 59)
};

// The packed time stamp: time in the low 16 bits (seconds / 2, minutes << 5,
// hours << 11), date in the high 16 (day, month << 5, years since 1980 << 9).
// Before 1980 => 1 January 1980 00:00:00; after 2107 => 31 December 2107 23:59:58.
// 2024-03-15 13:45:30 => 0x586F6DAF.
std::uint32_t PackDateTime(const LocalDateTime& when);

}  // namespace dos

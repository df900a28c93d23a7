// The DOS date: the host's local date moved by a day offset that the state file keeps.
#include <ctime>

#include "civil_date.h"
#include "dos.h"
#include "host/host_state.h"

namespace dos {
namespace {

std::int64_t HostToday() {
  const time_t now = time(nullptr);
  struct tm local;
  // When the host time cannot be converted, the day counts as the first one DOS knows.
  if (!localtime_r(&now, &local)) return DaysFromCivil({1980, 1, 1});
  return DaysFromCivil({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

}  // namespace

SystemDate GetSystemDate() {
  const std::int64_t first = DaysFromCivil({1980, 1, 1});
  const std::int64_t last = DaysFromCivil({2099, 12, 31});
  std::int64_t days = HostToday() + host::State().dateOffsetDays;
  // Only the result is held within 1980 to 2099; the stored offset stays as it is.
  days = days < first ? first : days > last ? last : days;
  const CivilDate date = CivilFromDays(days);
  return {std::uint16_t(date.year), std::uint16_t(date.month), std::uint16_t(date.day),
          std::uint16_t(DayOfWeek(days))};
}

ResultCode SetSystemDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  const CivilDate date{year, month, day};
  if (!IsDosDate(date)) return 1;
  // Storing the distance in days rather than the date lets the date move on with the host: on 10
  // March, setting 15 March stores 5, and the next day reads as 16 March.
  host::State().dateOffsetDays = DaysFromCivil(date) - HostToday();
  return kSuccess;
}

}  // namespace dos

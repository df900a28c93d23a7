// Packing a local date and time the way DOS stores them in a directory entry.
#include "packed_time.h"

#include <algorithm>

namespace dos {

std::uint32_t PackDateTime(const LocalDateTime& when) {
  if (when.year < 1980) return std::uint32_t((1 << 5) | 1) << 16;
  if (when.year > 2107) return PackDateTime({2107, 12, 31, 23, 59, 58});
  const unsigned date = unsigned(when.year - 1980) << 9 | unsigned(when.month) << 5 | unsigned(when.day);
  const unsigned time = unsigned(when.hour) << 11 | unsigned(when.minute) << 5 | unsigned(std::min(when.second, 59) / 2);
  return std::uint32_t(date) << 16 | std::uint32_t(time);
}

}  // namespace dos

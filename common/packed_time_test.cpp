// Packed DOS time stamps and the calendar arithmetic of the DOS date.
#include "packed_time.h"

#include <gtest/gtest.h>

#include "civil_date.h"

namespace dos {
namespace {

// The date fills the high word (year since 1980 << 9, month << 5, day) and the time the low word
// (hour << 11, minute << 5, seconds / 2): 44, 3, 15 give 0x586F and 13, 45, 15 give 0x6DAF.
TEST(PackDateTime, PacksFieldsAsDosStoresThem) {
  EXPECT_EQ(PackDateTime({2024, 3, 15, 13, 45, 30}), 0x586F6DAFu);
  EXPECT_EQ(PackDateTime({1980, 1, 1, 0, 0, 0}), 0x00210000u);
  EXPECT_EQ(PackDateTime({2107, 12, 31, 23, 59, 59}), 0xFF9FBF7Du);
  // Odd seconds round down: DOS keeps two-second steps.
  EXPECT_EQ(PackDateTime({2000, 6, 1, 0, 0, 3}) & 0x1F, 1u);
}

// Out-of-range years replace the whole stamp, time included: noon in 1970 becomes midnight of
// 1980-01-01.
TEST(PackDateTime, ClampsToTheYearsDosCanHold) {
  EXPECT_EQ(PackDateTime({1979, 12, 31, 23, 59, 58}), 0x00210000u);
  EXPECT_EQ(PackDateTime({1970, 1, 1, 12, 0, 0}), 0x00210000u);
  EXPECT_EQ(PackDateTime({2200, 1, 1, 0, 0, 0}), PackDateTime({2107, 12, 31, 23, 59, 58}));
}

TEST(CivilDate, CountsDaysBothWays) {
  EXPECT_EQ(DaysFromCivil({1970, 1, 1}), 0);
  EXPECT_EQ(DaysFromCivil({2024, 3, 15}), 19797);
  EXPECT_EQ(DaysFromCivil({1969, 12, 31}), -1);
  // Covers a day before the epoch, 1980-01-01 (3652), the leap day 2000-02-29 (11016) and
  // 2100-01-01 (47482).
  for (std::int64_t days : {-3650, 0, 3652, 11016, 19797, 47482}) {
    SCOPED_TRACE(days);
    EXPECT_EQ(DaysFromCivil(CivilFromDays(days)), days);
  }
  EXPECT_EQ(DayOfWeek(0), 4);                          // a Thursday
  EXPECT_EQ(DayOfWeek(DaysFromCivil({2024, 3, 17})), 0);  // a Sunday
  // Days before the epoch need a non-negative remainder: 4 - 10 = -6, which is 1 modulo 7.
  EXPECT_EQ(DayOfWeek(-10), 1);
}

TEST(CivilDate, AcceptsRealDaysOfDosYearsOnly) {
  EXPECT_TRUE(IsDosDate({2024, 2, 29}));
  EXPECT_FALSE(IsDosDate({2023, 2, 29}));
  EXPECT_FALSE(IsDosDate({2000, 4, 31}));
  EXPECT_TRUE(IsDosDate({1980, 1, 1}));
  EXPECT_FALSE(IsDosDate({1979, 12, 31}));
  EXPECT_TRUE(IsDosDate({2099, 12, 31}));
  // The accepted years end at 2099, although a packed stamp reaches 2107.
  EXPECT_FALSE(IsDosDate({2100, 1, 1}));
  EXPECT_FALSE(IsDosDate({2024, 13, 1}));
  EXPECT_FALSE(IsDosDate({2024, 1, 0}));
}

}  // namespace
}  // namespace dos

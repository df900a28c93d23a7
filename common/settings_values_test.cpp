// The value rules of the host settings.
#include "settings_values.h"

#include <gtest/gtest.h>

namespace dos {
namespace {

TEST(ParseMemorySize, ReadsBytesKilobytesAndMegabytes) {
  EXPECT_EQ(ParseMemorySize("640K"), 655360u);
  EXPECT_EQ(ParseMemorySize("640k"), 655360u);
  EXPECT_EQ(ParseMemorySize("2M"), 2097152u);
  EXPECT_EQ(ParseMemorySize("4096"), 4096u);
  EXPECT_EQ(ParseMemorySize("0"), 0u);
  // "64KB" fails because its last letter is no suffix, which leaves "K" among the digits; the row
  // of nines has 17 digits, over the limit of 15.
  for (const char* bad : {"", "K", "12Q", "-1", "1.5M", " 64K", "64KB", "99999999999999999"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ParseMemorySize(bad), std::nullopt);
  }
}

TEST(CleanRootPath, KeepsAbsolutePathsOnly) {
  EXPECT_EQ(CleanRootPath("/srv//dos/"), "/srv/dos");
  // The "." is skipped and ".." takes back "b", leaving "a" and "c".
  EXPECT_EQ(CleanRootPath("/a/./b/../c"), "/a/c");
  EXPECT_EQ(CleanRootPath("/"), "/");
  // Going above the root stays at the root instead of failing.
  EXPECT_EQ(CleanRootPath("/.."), "/");
  EXPECT_EQ(CleanRootPath("dos"), std::nullopt);
  EXPECT_EQ(CleanRootPath("./dos"), std::nullopt);
  EXPECT_EQ(CleanRootPath(""), std::nullopt);
}

}  // namespace
}  // namespace dos

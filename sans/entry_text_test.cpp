// Tests of the entry lines and summary lines, to the column.
#include "entry_text.h"

#include <gtest/gtest.h>

namespace sans {
namespace {

// A packed DOS time stamp: date in the high half, time in the low half.
std::uint32_t Stamp(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute) {
  // 9.4.1994 gives 14 << 9 | 4 << 5 | 9 = 0x1C89, and 6:20 gives 6 << 11 | 20 << 5 = 0x3280,
  // together 0x1C893280. A year before 1980 would wrap around. The low five bits of the time stay
  // 0; the listing does not show them.
  unsigned date = ((year - 1980) << 9) | (month << 5) | day;
  unsigned time = (hour << 11) | (minute << 5);
  return (date << 16) | time;
}

// The default stamp gives the size and name cases one common date, so their lines differ only in
// the fields under test.
dos::FoundEntry Entry(const char* name, std::uint8_t attribute, std::uint64_t size,
                      std::uint32_t stamp = Stamp(1994, 4, 9, 6, 20)) {
  dos::FoundEntry entry;
  entry.name = name;
  entry.attribute = attribute;
  entry.size = size;
  entry.timeStamp = stamp;
  return entry;
}

TEST(NormalLine, PlacesEveryFieldInItsColumns) {
  // "54.645" has 6 characters, so the line is cut to 26 - 6 = 20 before the size is added.
  // Directories show no size, "." and ".." are not split at their dots, and "NOEXT." has an
  // extension of the dot alone, which leaves its columns blank.
  struct Case { const char* name; std::uint8_t attribute; std::uint64_t size; const char* line; };
  // Columns: name 1-8, extension 10-12, <DIR> 14-18, size ending in 26,
  // date 28-35, time 39-43.
  const Case cases[] = {
      {"COMMAND.COM", 0x20, 54645, "COMMAND  COM        54.645 09.04.94   06:20\r\n"},
      {"DOS", 0x10, 0,             "DOS          <DIR>         09.04.94   06:20\r\n"},
      {"EMPTY", 0x20, 0,           "EMPTY                    0 09.04.94   06:20\r\n"},
      {"BIG.DAT", 0x20, 1234567,   "BIG      DAT     1.234.567 09.04.94   06:20\r\n"},
      {".", 0x10, 0,               ".            <DIR>         09.04.94   06:20\r\n"},
      {"..", 0x10, 0,              "..           <DIR>         09.04.94   06:20\r\n"},
      {"A.B", 0x20, 7,             "A        B               7 09.04.94   06:20\r\n"},
      {"NOEXT.", 0x20, 7,          "NOEXT                    7 09.04.94   06:20\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NormalLine(Entry(c.name, c.attribute, c.size)), c.line);
  }
}

TEST(NormalLine, ShowsLargeSizesWholeAndPushesTheDateRightInsteadOfCuttingTheName) {
  // 13 characters still end in column 26; 14 and more move the date right.
  EXPECT_EQ(NormalLine(Entry("HUGE.IMG", 0x20, 9'999'999'999)),
            "HUGE     IMG 9.999.999.999 09.04.94   06:20\r\n");
  // 26 - 14 would keep only 12 characters; the floor of 13 saves the blank after the extension,
  // and the date starts one column later.
  EXPECT_EQ(NormalLine(Entry("HUGE.IMG", 0x20, 10'000'000'000)),
            "HUGE     IMG 10.000.000.000 09.04.94   06:20\r\n");
  EXPECT_EQ(NormalLine(Entry("X", 0x20, 5'000'000'000)),
            "X            5.000.000.000 09.04.94   06:20\r\n");
}

TEST(NormalLine, WritesDateAndTimeWithTwoDigitsEach) {
  // The date starts after 27 characters, so substr(27) drops the name and size.
  EXPECT_EQ(NormalLine(Entry("A", 0x20, 1, Stamp(2007, 12, 31, 23, 59))).substr(27),
            "31.12.07   23:59\r\n");
  // The smallest date: its year bits are 0.
  EXPECT_EQ(NormalLine(Entry("A", 0x20, 1, Stamp(1980, 1, 1, 0, 0))).substr(27),
            "01.01.80   00:00\r\n");
}

TEST(WideCell, IsTheNameOrTheBracketedDirectoryFilledToSixteen) {
  EXPECT_EQ(WideCell(Entry("DOS", 0x10, 0)), "[DOS]           ");
  EXPECT_EQ(WideCell(Entry("COMMAND.COM", 0x20, 1)), "COMMAND.COM     ");
  // A full 8.3 name with brackets takes 14 characters and still leaves two blanks between cells.
  EXPECT_EQ(WideCell(Entry("ABCDEFGH.XYZ", 0x10, 0)), "[ABCDEFGH.XYZ]  ");
}

TEST(DirSummaryLine, EndsTheCountInColumnNineAndTheBytesInColumnThirtyFour) {
  EXPECT_EQ(DirSummaryLine(3, 1234), "        3 Datei(en)          1.234 Byte");
  // Nine digits fill the count's columns, so no blank goes before them.
  EXPECT_EQ(DirSummaryLine(123456789, 0), "123456789 Datei(en)              0 Byte");
  EXPECT_EQ(DirSummaryLine(1, 3'000'000'000), "        1 Datei(en)  3.000.000.000 Byte");
  // Beyond its columns the sum moves right, whole.
  EXPECT_EQ(DirSummaryLine(1, 1'000'000'000'000'000'000),
            "        1 Datei(en)1.000.000.000.000.000.000 Byte");
}

TEST(FreeBytesLine, EndsTheNumberInColumnThirtyFour) {
  EXPECT_EQ(FreeBytesLine(1234567), "                         1.234.567 Byte frei");
  EXPECT_EQ(FreeBytesLine(4'000'000'000), "                     4.000.000.000 Byte frei");
  // The minus sign counts as a character of the number: 34 - 2 = 32 blanks.
  EXPECT_EQ(FreeBytesLine(-1), "                                -1 Byte frei");
}

}  // namespace
}  // namespace sans

// Tests of the reading of batch lines and of names written into them.
#include "batch_line.h"

#include <gtest/gtest.h>


namespace savers {
namespace {

// Checks the text rules of batch lines without any files: quoting, percent expansion, command
// splitting and date reading. Most cases sit in tables whose loops run one function per row and
// name the row when it fails. Quoting and expansion are also tested as a pair, since a quoted name
// must come back unchanged.
TEST(BatchQuotedTest, DoublesEveryPercent) {
  EXPECT_EQ(BatchQuoted("C:\\WORK\\100%.BAT"), "C:\\WORK\\100%%.BAT");
  EXPECT_EQ(BatchQuoted("C:\\%A%\\%%"), "C:\\%%A%%\\%%%%");
  EXPECT_EQ(BatchQuoted("C:\\WORK"), "C:\\WORK");
  // What the savers write is read back as it was.
  EXPECT_EQ(ExpandPercents(BatchQuoted("del C:\\%A%\\1%.BAT"), "X.BAT"), "del C:\\%A%\\1%.BAT");
}

TEST(ExpandPercentsTest, ReadsPercentsAsTheInterpreterDoes) {
  // The row with %PATH% keeps the blanks from both sides of the name, hence two in a row. Only the
  // row with "%0" depends on the batch name, which is the same for all rows.
  struct Case {
    const char* line;
    const char* expanded;
  } cases[] = {
      {"del C:\\100%%.BAT >nul", "del C:\\100%.BAT >nul"},
      {"del 100%.BAT", "del 100.BAT"},
      {"echo %PATH% end", "echo  end"},
      {"echo %1x%9", "echo x"},
      {"echo %0", "echo C:\\SAVE.BAT"},
      {"echo 50%", "echo 50"},
      {"%%%%", "%%"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ExpandPercents(c.line, "C:\\SAVE.BAT"), c.expanded);
  }
}

TEST(ParseBatchLineTest, Commands) {
  using K = BatchCommandKind;
  // Each row gives the line, then the expected kind, quiet flag, argument and NUL flag. "deltree"
  // must stay Unknown: the word is compared whole, not by its beginning "del".
  struct Case {
    const char* line;
    K kind;
    bool quiet;
    const char* argument;
    bool toNul;
  } cases[] = {
      {"@echo off", K::Echo, true, "off", false},
      {"  ECHO On ", K::Echo, false, "On ", false},
      {"echo  two blanks", K::Echo, false, " two blanks", false},
      {"echo.", K::Echo, false, "", false},
      {"REM Automatic created file by TimeKeep", K::Remark, false, "", false},
      {"rem > not a redirection", K::Remark, false, "", false},
      {"", K::Empty, false, "", false},
      {"@", K::Empty, true, "", false},
      {"date 5.3.1997", K::Date, false, "5.3.1997", false},
      {"cd D:\\DATA\\GAMES", K::ChangeDir, false, "D:\\DATA\\GAMES", false},
      {"CD\\", K::ChangeDir, false, "\\", false},
      {"cd..", K::ChangeDir, false, "..", false},
      {"chdir C:\\", K::ChangeDir, false, "C:\\", false},
      {"d:", K::SelectDrive, false, "", false},
      {"C:\\TOOLS\\X.EXE", K::Unknown, false, "\\TOOLS\\X.EXE", false},
      {"del C:\\WORK\\save.bat >nul", K::Delete, false, "C:\\WORK\\save.bat", true},
      {"erase X.BAT>NUL", K::Delete, false, "X.BAT", true},
      {"del X.BAT >> nul", K::Delete, false, "X.BAT", true},
      {"format c:", K::Unknown, false, "c:", false},
      {"deltree c:\\", K::Unknown, false, "c:\\", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const BatchCommand command = ParseBatchLine(c.line);
    EXPECT_EQ(command.kind, c.kind);
    EXPECT_EQ(command.quiet, c.quiet);
    // The argument of a remark is left open here, so the parser may fill it or not.
    if (c.kind != K::Remark) {
      EXPECT_EQ(command.argument, c.argument);
    }
    EXPECT_EQ(command.outputToNul, c.toNul);
  }
}

TEST(ParseBatchLineTest, EchoArgumentAndRedirection) {
  // "echo" and "echo." both have an empty argument text; only hasArgument separates showing the
  // setting from printing an empty line.
  EXPECT_FALSE(ParseBatchLine("echo").hasArgument);
  EXPECT_FALSE(ParseBatchLine("echo   ").hasArgument);
  EXPECT_TRUE(ParseBatchLine("echo.").hasArgument);
  EXPECT_TRUE(ParseBatchLine("echo hi").hasArgument);
  const BatchCommand toFile = ParseBatchLine("echo hi >OUT.TXT");
  EXPECT_EQ(toFile.redirectTarget, "OUT.TXT");
  EXPECT_FALSE(toFile.outputToNul);
}

TEST(ParseBatchDateTest, DayFirst) {
  const auto date = ParseBatchDate("5.3.1997");
  ASSERT_TRUE(date.has_value());
  EXPECT_EQ(date->day, 5);
  EXPECT_EQ(date->month, 3);
  EXPECT_EQ(date->year, 1997);
  const auto dashed = ParseBatchDate(" 24-12-99 ");
  ASSERT_TRUE(dashed.has_value());
  EXPECT_EQ(dashed->day, 24);
  EXPECT_EQ(dashed->year, 1999);
  EXPECT_EQ(ParseBatchDate("1/2/05")->year, 2005);
  // The four rejected texts fail at different steps: no first number, no second separator, a
  // character left after the year, and letters where the day belongs.
  EXPECT_FALSE(ParseBatchDate("").has_value());
  EXPECT_FALSE(ParseBatchDate("5.3").has_value());
  EXPECT_FALSE(ParseBatchDate("5.3.1997x").has_value());
  EXPECT_FALSE(ParseBatchDate("a.b.c").has_value());
}

}  // namespace
}  // namespace savers

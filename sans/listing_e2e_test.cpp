// End-to-end tests of the listing layouts: entry lines to the column, sizes
// and sums beyond 2 GiB, the wide, bare and lower-case formats, the pause.
#include <filesystem>
#include <string>
#include <vector>

#include "sans_e2e_support.h"

namespace sans_e2e {
namespace {

// Checks the listing as it appears on the screen, row by row and often to the column. Small
// helpers build folders with known names and sizes, so that counts, sums and row numbers can be
// worked out by hand. The layout tests run the program to its end and then read the rows. The
// pause tests keep a session open instead, wait for the prompt, look at the screen and only then
// type the key that lets the listing go on.
const LocalTime kCommandTime{1994, 4, 9, 6, 20, 0};

TEST(SansListing, WritesHeadingEntryColumnsSummaryAndFreeBytes) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  drives.SetLabelVariable('C', "DOSKITDISK1");
  drives.AddFolder('C', "DOS");
  drives.SetModified('C', "DOS", kCommandTime);
  // Added out of name order on purpose of the check below: the expected rows put the directory
  // first and then the files by name.
  drives.AddFile('C', "COMMAND.COM", 54645, kCommandTime);
  drives.AddFile('C', "EMPTY", 0, {2007, 12, 31, 23, 59, 0});
  drives.AddFile('C', "BIG.DAT", 1234567, kCommandTime);
  drives.AddFile('C', "HUGE.IMG", 5'000'000'000, kCommandTime);
  drives.AddFile('C', "VAST.IMG", 12'345'678'901, kCommandTime);

  SansRun run = RunSans(drives, {});
  EXPECT_EQ(run.exitCode, 0);
  // The count of 6 includes the directory DOS, which adds no bytes. The sum has 14 characters, so
  // one blank is left of its 15 columns.
  const std::vector<std::string> expected = {
      "",
      " Data medium in drive C is DOSKITDISK1",
      " Directory of C:\\",
      "",
      "DOS          <DIR>         09.04.94   06:20",
      "BIG      DAT     1.234.567 09.04.94   06:20",
      "COMMAND  COM        54.645 09.04.94   06:20",
      "EMPTY                    0 31.12.07   23:59",
      "HUGE     IMG 5.000.000.000 09.04.94   06:20",
      // A size longer than its columns moves the date right, the name stays.
      "VAST     IMG 12.345.678.901 09.04.94   06:20",
      "        6 Datei(en) 17.346.968.113 Byte",
  };
  std::vector<std::string> rows = UsedRows(run);
  // One row more than expected: the free-bytes line, whose number cannot be fixed in advance.
  ASSERT_EQ(rows.size(), expected.size() + 1) << run.rows[0];
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << i + 1;

  // The free bytes: the true 64-bit value, grouped, ending in column 34.
  const std::string& free = rows.back();
  const std::string suffix = " Byte frei";
  ASSERT_GT(free.size(), suffix.size());
  // The suffix starting at index 34 proves that the number ends in column 34.
  EXPECT_EQ(free.substr(34), suffix);
  std::string digits;
  for (char c : free.substr(0, 34))
    if (c != ' ' && c != '.') digits += c;
  ASSERT_FALSE(digits.empty());
  const double shown = std::stod(digits);
  const double actual = double(std::filesystem::space(drives.HostPath('C')).available);
  // Other programs may use the disk between the run and this query, so 1 percent plus 100 million
  // bytes of difference is allowed.
  EXPECT_NEAR(shown, actual, actual * 0.01 + 1e8);
}

TEST(SansListing, ShowsNothingAfterIsWhenTheDriveHasNoLabel) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  drives.AddFile('C', "A.TXT", 1);
  SansRun run = RunSans(drives, {});
  EXPECT_EQ(run.Row(2), " Data medium in drive C is");
}

// C:\W holds ".", "..", SUB and the files A.TXT to D.TXT: seven entries.
void MakeSevenEntries(FixtureDrives& drives) {
  drives.MakeDrive('C');
  drives.AddFolder('C', "W/SUB");
  for (const char* name : {"W/A.TXT", "W/B.TXT", "W/C.TXT", "W/D.TXT"}) drives.AddFile('C', name, 10);
  // Its 3 bytes lie one level down: a sum of 40, four files of 10, shows that the listing without
  // /S stayed in W.
  drives.AddFile('C', "W/SUB/X.TXT", 3);
}

TEST(SansListing, WideRowsOfFiveCellsAndTheClosingLineEndOfAnUnfinishedRow) {
  FixtureDrives drives;
  MakeSevenEntries(drives);
  SansRun run = RunSans(drives, {"/W"}, StartIn(drives, 'C', "W"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Row(3), " Directory of C:\\W");
  EXPECT_EQ(run.Row(5),
            "[.]             [..]            [SUB]           A.TXT           B.TXT");
  // Seven entries make a full row of five and a row of two. The summary in row 7 shows that the
  // short row got its line end and no blank row came between.
  EXPECT_EQ(run.Row(6), "C.TXT           D.TXT");
  EXPECT_EQ(run.Row(7), "        7 Datei(en)             40 Byte");
  EXPECT_EQ(run.Row(8).substr(34), " Byte frei");

  // Five entries fill the row exactly: the summary follows on the next row.
  SansRun five = RunSans(drives, {"/W", "?.TXT"}, StartIn(drives, 'C', "W"));
  EXPECT_EQ(five.Row(5), "A.TXT           B.TXT           C.TXT           D.TXT");
  EXPECT_EQ(five.Row(6), "        4 Datei(en)             40 Byte");
}

TEST(SansListing, BareListsNamesOrWithSubdirectoriesFullPathsWithoutDots) {
  FixtureDrives drives;
  MakeSevenEntries(drives);
  // /B overrules /W once all arguments are read, so their order does not matter and each name gets
  // its own row.
  SansRun bare = RunSans(drives, {"/B", "/W"}, StartIn(drives, 'C', "W"));
  EXPECT_EQ(bare.exitCode, 0);
  EXPECT_EQ(UsedRows(bare),
            (std::vector<std::string>{".", "..", "SUB", "A.TXT", "B.TXT", "C.TXT", "D.TXT"}));

  SansRun tree = RunSans(drives, {"/S", "/B"}, StartIn(drives, 'C', "W"));
  EXPECT_EQ(tree.exitCode, 0);
  // SUB appears as an entry of W first; its own content follows only after the last file of W.
  EXPECT_EQ(UsedRows(tree), (std::vector<std::string>{
                                "C:\\W\\SUB", "C:\\W\\A.TXT", "C:\\W\\B.TXT", "C:\\W\\C.TXT",
                                "C:\\W\\D.TXT", "C:\\W\\SUB\\X.TXT"}));
}

TEST(SansListing, LowerCaseTurnsEntriesButNotHeadingsOrSummaries) {
  FixtureDrives drives;
  MakeSevenEntries(drives);
  drives.SetModified('C', "W/SUB", kCommandTime);
  // Same name and size as before, now with a known time: the entry count stays 7 and row 8 can be
  // compared whole.
  drives.AddFile('C', "W/A.TXT", 10, kCommandTime);
  SansRun run = RunSans(drives, {"/L"}, StartIn(drives, 'C', "W"));
  EXPECT_EQ(run.Row(3), " Directory of C:\\W");
  EXPECT_EQ(run.Row(7), "sub          <dir>         09.04.94   06:20");
  EXPECT_EQ(run.Row(8), "a        txt            10 09.04.94   06:20");
  EXPECT_EQ(run.Row(12), "        7 Datei(en)             40 Byte");

  SansRun wide = RunSans(drives, {"/L", "/W"}, StartIn(drives, 'C', "W"));
  EXPECT_EQ(wide.Row(5), "[.]             [..]            [sub]           a.txt           b.txt");

  // The pattern is in upper case and still matches, as /L changes only the output. Here it lowers
  // the whole path, drive letter included. The four files of W take rows 1 to 4, so the one in SUB
  // is row 5.
  SansRun bare = RunSans(drives, {"/l", "/s", "/b", "*.TXT"}, StartIn(drives, 'C', "W"));
  EXPECT_EQ(bare.Row(1), "c:\\w\\a.txt");
  EXPECT_EQ(bare.Row(5), "c:\\w\\sub\\x.txt");
}

// C:\P with 50 files F01.TXT to F50.TXT.
void MakePagedFolder(FixtureDrives& drives) {
  drives.MakeDrive('C');
  for (int i = 1; i <= 50; ++i) {
    char name[16];
    // Two digits keep name order equal to number order; without them F10 would sort before F2.
    std::snprintf(name, sizeof name, "P/F%02d.TXT", i);
    drives.AddFile('C', name, 1);
  }
}

// The name column of file `n` of the paged folder: "F07      TXT".
std::string PagedEntry(int n) {
  char text[16];
  // Twelve characters, the name filled to 9 and the extension, which is why the tests compare
  // substr(0, 12).
  std::snprintf(text, sizeof text, "F%02d      TXT", n);
  return text;
}

TEST(SansListing, PausesAfterTwentyEntryLinesThenAfterEveryTwentyTwo) {
  FixtureDrives drives;
  MakePagedFolder(drives);
  LaunchOptions options;
  options.args = {"/P"};
  options.workingDirectory = StartIn(drives, 'C', "P");
  // The screen must hold the whole run, up to row 64, or scrolling would shift the row numbers
  // checked below.
  options.rows = kTallScreen;
  TerminalSession session(drives, BuiltProgram("sans"), options);

  // Rows 1-4 heading; entries 1-20 are ".", ".." and F01 to F18.
  ASSERT_TRUE(session.WaitForRow(25, "Press a key to continue"));
  EXPECT_EQ(session.Row(5).substr(0, 1), ".");
  EXPECT_EQ(session.Row(24).substr(0, 12), PagedEntry(18));
  // Nothing may follow the prompt before a key is typed.
  EXPECT_EQ(session.Row(26), "");
  session.Type("x");
  // After the key come a blank row 26, the continue line in row 27 and 22 entries, F19 to F40, in
  // rows 28 to 49.
  ASSERT_TRUE(session.WaitForRow(50, "Press a key to continue"));
  EXPECT_EQ(session.Row(26), "");
  EXPECT_EQ(session.Row(27), "(Continue C:\\P)");
  EXPECT_EQ(session.Row(28).substr(0, 12), PagedEntry(19));
  EXPECT_EQ(session.Row(49).substr(0, 12), PagedEntry(40));
  session.Type("y");
  // Ten entries and two closing lines remain, too few for a third prompt, so the program ends
  // without another key.
  EXPECT_EQ(session.WaitExit(), 0);
  EXPECT_EQ(session.Row(52), "(Continue C:\\P)");
  EXPECT_EQ(session.Row(62).substr(0, 12), PagedEntry(50));
  // 50 files of one byte, with "." and ".." counted as entries: 52.
  EXPECT_EQ(session.Row(63), "       52 Datei(en)             50 Byte");
  EXPECT_EQ(session.Row(64).substr(34), " Byte frei");
}

TEST(SansListing, BarePausesAfterTwentyThreeLines) {
  FixtureDrives drives;
  MakePagedFolder(drives);
  LaunchOptions options;
  options.args = {"/B", "/P", "*.TXT"};
  options.workingDirectory = StartIn(drives, 'C', "P");
  options.rows = kTallScreen;
  TerminalSession session(drives, BuiltProgram("sans"), options);
  // /B writes no heading and the pattern leaves out the dot entries, so F01 to F23 fill rows 1 to
  // 23.
  ASSERT_TRUE(session.WaitForRow(24, "Press a key to continue"));
  EXPECT_EQ(session.Row(1), "F01.TXT");
  EXPECT_EQ(session.Row(23), "F23.TXT");
  session.Type(" ");
  // Row 25 is blank and row 26 the continue line; F24 to F45, again 22 lines, end in row 48.
  ASSERT_TRUE(session.WaitForRow(49, "Press a key to continue"));
  EXPECT_EQ(session.Row(26), "(Continue C:\\P)");
  EXPECT_EQ(session.Row(27), "F24.TXT");
  EXPECT_EQ(session.Row(48), "F45.TXT");
  session.Type(" ");
  // Only F46 to F50 are left, and no summary follows them.
  EXPECT_EQ(session.WaitExit(), 0);
}

}  // namespace
}  // namespace sans_e2e

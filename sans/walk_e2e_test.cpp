// End-to-end tests of the walk and the selection: the /S order, hidden
// subdirectories, /I, the attribute filter, the pattern forms, the return to
// the starting directory and the ends of a walk.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "sans_e2e_support.h"

namespace sans_e2e {
namespace {

// Runs the built program on fixture drives in a terminal and compares its screen, exit code and cd
// file with what is expected. Most tests build a small directory tree, call RunSans, which waits
// for the end, and then read the rows. The tests of a break or a pause hold the TerminalSession
// themselves, because they must act while the program still runs. An empty cd file stands for a
// run that ended where it started; a filled one names the folder it ended in.
const LocalTime kTime{2001, 2, 3, 4, 5, 0};

// Compares whole rows: a row that merely contains `text` does not count.
bool Contains(const std::vector<std::string>& rows, const std::string& text) {
  return std::find(rows.begin(), rows.end(), text) != rows.end();
}

// The order rests on the two stacks of ListTree. C:\A yields B, then C; moving them to the pending
// stack reverses them, so B is on top. B's own subdirectory D then lands above C, which gives A,
// B, D, C.
TEST(SansWalk, ListsTheTreeDepthFirstInDirectoryOrderAndReturnsToTheStart) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  // A with B (found first) and C; B with D.
  drives.AddFile('C', "A/A1.TXT", 1, kTime);
  // The sizes 1, 20, 300 and 4000 each fill their own decimal place, so the total 4.321 tells
  // which file is missing or counted twice.
  drives.AddFile('C', "A/B/B1.TXT", 20, kTime);
  drives.AddFile('C', "A/B/D/D1.TXT", 300, kTime);
  drives.AddFile('C', "A/C/C1.TXT", 4000, kTime);
  // Does not match *.TXT; if it were counted, the total would be 4.326.
  drives.AddFile('C', "A/C/C2.BAK", 5, kTime);

  SansRun run = RunSans(drives, {"/S", "*.TXT"}, StartIn(drives, 'C', "A"));
  EXPECT_EQ(run.exitCode, 0);
  // With /S the drive heading has no directory line, so the first "Directory of" belongs to the
  // walk. Each directory's heading is written just before its first shown entry. The closing block
  // reuses WriteDirSummary with the totals, hence the same columns.
  const std::vector<std::string> expected = {
      "",
      " Data medium in drive C is",
      "",
      "Directory of C:\\A",
      "",
      "A1       TXT             1 03.02.01   04:05",
      "        1 Datei(en)              1 Byte",
      "",
      "Directory of C:\\A\\B",
      "",
      "B1       TXT            20 03.02.01   04:05",
      "        1 Datei(en)             20 Byte",
      "",
      "Directory of C:\\A\\B\\D",
      "",
      "D1       TXT           300 03.02.01   04:05",
      "        1 Datei(en)            300 Byte",
      "",
      "Directory of C:\\A\\C",
      "",
      "C1       TXT         4.000 03.02.01   04:05",
      "        1 Datei(en)          4.000 Byte",
      "",
      "Anzahl angezeigter Dateien:",
      "        4 Datei(en)          4.321 Byte",
  };
  EXPECT_EQ(UsedRows(run), expected);
  // Back in C:\A: no change of directory reaches the shell.
  EXPECT_EQ(drives.ReadCdFile(), "");
}

// ListWalkDir pushes a subdirectory before it asks IsShown, so the filter can drop the entry row
// of SECRET but not the walk into it.
TEST(SansWalk, EntersHiddenSubdirectoriesWithoutListingThem) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  drives.AddFile('C', "H/VIS/V.TXT", 1);
  drives.AddFile('C', "H/SECRET/S.TXT", 2);
  // 0x12 is the directory bit 0x10 with the hidden bit 0x02; the hidden bit makes the default
  // filter drop the entry.
  drives.SetDosAttributes('C', "H/SECRET", 0x12);
  SansRun run = RunSans(drives, {"/S"}, StartIn(drives, 'C', "H"));
  EXPECT_EQ(run.exitCode, 0);
  std::vector<std::string> rows = UsedRows(run);
  EXPECT_TRUE(Contains(rows, "Directory of C:\\H\\SECRET"));
  // Only the start of the row is compared, because this file was given no fixed time. The name is
  // padded to eight cells and a blank follows before the extension.
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                          [](const std::string& r) { return r.rfind("S        TXT", 0) == 0; }));
  // Looks for an entry row, which starts with the padded name; the heading of SECRET starts with
  // "Directory of" and does not count.
  EXPECT_FALSE(std::any_of(rows.begin(), rows.end(),
                           [](const std::string& r) { return r.rfind("SECRET ", 0) == 0; }));
  // SECRET is walked before VIS: it comes first in C:\H.
  auto secret = std::find(rows.begin(), rows.end(), "Directory of C:\\H\\SECRET");
  auto visible = std::find(rows.begin(), rows.end(), "Directory of C:\\H\\VIS");
  EXPECT_LT(secret, visible);
}

TEST(SansWalk, InvertedSelectionShowsExactlyTheEntriesThatDoNotMatch) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  drives.AddFile('C', "I/A.TXT", 1);
  drives.AddFile('C', "I/B.BAK", 1);
  drives.AddFile('C', "I/C.TXT", 1);
  drives.AddFolder('C', "I/SUB");
  const std::string start = StartIn(drives, 'C', "I");

  SansRun matching = RunSans(drives, {"*.TXT"}, start);
  EXPECT_EQ(ListedNames(matching), (std::vector<std::string>{"A.TXT", "C.TXT"}));
  SansRun inverted = RunSans(drives, {"*.TXT", "/I"}, start);
  // Together with the list above, this covers the six entries of the directory, each exactly once.
  EXPECT_EQ(ListedNames(inverted), (std::vector<std::string>{".", "..", "SUB", "B.BAK"}));

  // Every name, "." and ".." too, matches the default "*.*".
  SansRun nothing = RunSans(drives, {"/I"}, start);
  // A count of 0 without /S ends the run inside WriteDirSummary, so the line with the free bytes
  // is never reached.
  EXPECT_EQ(nothing.exitCode, 1);
  EXPECT_EQ(UsedRows(nothing), (std::vector<std::string>{
                                   "", " Data medium in drive C is", " Directory of C:\\I", "",
                                   "File not found"}));
}

TEST(SansWalk, AttributeFilter) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  // The entries get a drive of their own and are listed at its root, where no "." or ".." mixes
  // with the expected names.
  drives.MakeDrive('T');
  struct Item { const char* name; std::uint8_t attributes; bool folder; };
  // PLAIN.TXT has no bit set and so tells the two kinds of option apart: /A demands one of the
  // bits and drops it, /A-H only excludes and keeps it. HIDSYS.TXT has two of the tested bits, so
  // one negated letter is enough to reject it.
  const Item items[] = {
      {"PLAIN.TXT", 0x00, false}, {"ARCH.TXT", 0x20, false}, {"RO.TXT", 0x21, false},
      {"HID.TXT", 0x22, false},   {"SYS.TXT", 0x24, false},  {"HIDSYS.TXT", 0x26, false},
      {"DIR", 0x10, true},        {"HIDDIR", 0x12, true},
  };
  for (const Item& item : items) {
    if (item.folder) drives.AddFolder('T', item.name);
    else drives.AddFile('T', item.name, 1);
    drives.SetDosAttributes('T', item.name, item.attributes);
  }
  struct Case { std::vector<std::string> options; std::vector<std::string> shown; };
  // Wanted letters are alternatives: under /ADS, DIR passes by its directory bit and SYS.TXT by
  // its system bit. One negation lifts that demand, so /AD-H gives the same list as /A-H. In the
  // last case the later /AH replaces the negation of H, yet the run still counts as one with a
  // negation; nothing is excluded and nothing demanded, so all eight entries appear.
  const Case cases[] = {
      {{}, {"DIR", "ARCH.TXT", "PLAIN.TXT", "RO.TXT"}},
      {{"/A"}, {"DIR", "HIDDIR", "ARCH.TXT", "HID.TXT", "HIDSYS.TXT", "RO.TXT", "SYS.TXT"}},
      {{"/AH"}, {"HIDDIR", "HID.TXT", "HIDSYS.TXT"}},
      {{"/ADS"}, {"DIR", "HIDDIR", "HIDSYS.TXT", "SYS.TXT"}},
      {{"/AR"}, {"RO.TXT"}},
      {{"/A-H"}, {"DIR", "ARCH.TXT", "PLAIN.TXT", "RO.TXT", "SYS.TXT"}},
      {{"/AD-H"}, {"DIR", "ARCH.TXT", "PLAIN.TXT", "RO.TXT", "SYS.TXT"}},
      {{"/A-D"}, {"ARCH.TXT", "HID.TXT", "HIDSYS.TXT", "PLAIN.TXT", "RO.TXT", "SYS.TXT"}},
      {{"/a-s-r"}, {"DIR", "HIDDIR", "ARCH.TXT", "HID.TXT", "PLAIN.TXT"}},
      {{"/A-H", "/AH"},
       {"DIR", "HIDDIR", "ARCH.TXT", "HID.TXT", "HIDSYS.TXT", "PLAIN.TXT", "RO.TXT", "SYS.TXT"}},
  };
  for (const Case& c : cases) {
    std::string label;
    for (const std::string& option : c.options) label += option + " ";
    SCOPED_TRACE("options: " + label);
    // /B leaves out headings and summaries, so the used rows are exactly the names.
    std::vector<std::string> args = {"T:\\", "/B"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    SansRun run = RunSans(drives, args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(UsedRows(run), c.shown);
  }
}

// Without /S the message comes from WriteDirSummary through ExitWithMessage, with exit code 1.
// With /S that function returns on a count of 0, and WriteFinalSummary writes the same message but
// lets the run end normally with 0.
TEST(SansWalk, FileNotFoundEndsWithOneWithoutSubdirectoriesAndZeroWithThem) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  drives.AddFile('C', "W/A.TXT", 1);
  drives.AddFile('C', "W/SUB/B.TXT", 1);
  const std::string start = StartIn(drives, 'C', "W");

  SansRun flat = RunSans(drives, {"NOSUCH.*"}, start);
  EXPECT_EQ(flat.exitCode, 1);
  EXPECT_EQ(UsedRows(flat), (std::vector<std::string>{
                                "", " Data medium in drive C is", " Directory of C:\\W", "",
                                "File not found"}));

  // The walk reports the directory it started from, not the top of the walk.
  SansRun tree = RunSans(drives, {"/S", "SUB\\NOSUCH.*"}, start);
  EXPECT_EQ(tree.exitCode, 0);
  // The directory row without a leading blank comes from WriteFinalSummary; the drive heading of a
  // /S run names no directory.
  EXPECT_EQ(UsedRows(tree), (std::vector<std::string>{
                                "", " Data medium in drive C is", "", "Directory of C:\\W", "",
                                "File not found"}));
  EXPECT_EQ(drives.ReadCdFile(), "");
}

TEST(SansWalk, PatternFormsChooseTheDirectoryAndTheFilePart) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  drives.MakeDrive('D');
  drives.AddFile('C', "DOS/A.EXE", 1);
  drives.AddFile('C', "DOS/B.TXT", 1);
  drives.AddFile('C', "WORK/DOS", 1);  // a file named like the directory above
  drives.AddFile('C', "WORK/NOTE.TXT", 1);
  drives.AddFolder('C', "WORK/SUB");
  drives.AddFile('D', "X/X1.TXT", 1);
  const std::vector<std::string> work = {".", "..", "SUB", "DOS", "NOTE.TXT"};
  const std::vector<std::string> dos = {".", "..", "A.EXE", "B.TXT"};

  struct Case {
    std::string pattern;
    std::vector<std::string> extra;
    std::string startIn;  // folder on C:
    std::string directory;
    std::vector<std::string> names;
  };
  // A drive or root alone leaves an empty pattern, which becomes "*.*". "DOS" is entered from the
  // root, where it is a directory, but stays a file pattern in WORK, where it is a file. "dos"
  // works because NamesDirectory compares in upper case. "DOS\" leaves the pattern empty after the
  // change of directory; it matches no name, so /I turns that into every entry.
  const Case cases[] = {
      {"C:", {}, "WORK", "C:\\WORK", work},
      {"C:\\", {}, "WORK", "C:\\", {"DOS", "WORK"}},
      {"\\", {}, "WORK", "C:\\", {"DOS", "WORK"}},
      {"D:\\X\\*.*", {}, "WORK", "D:\\X", {".", "..", "X1.TXT"}},
      {"C:\\DOS\\*.EXE", {}, "WORK", "C:\\DOS", {"A.EXE"}},
      {"DOS", {}, "", "C:\\DOS", dos},
      {"dos", {}, "", "C:\\DOS", dos},
      {"DOS", {}, "WORK", "C:\\WORK", {"DOS"}},
      {".", {}, "WORK", "C:\\WORK", work},
      {"..", {}, "WORK/SUB", "C:\\WORK", work},
      {"DOS\\", {"/I"}, "", "C:\\DOS", dos},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pattern " + c.pattern + " in C:\\" + c.startIn);
    std::vector<std::string> args = {c.pattern};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    SansRun run = RunSans(drives, args, StartIn(drives, 'C', c.startIn));
    EXPECT_EQ(run.exitCode, 0);
    // Row 1 is empty and row 2 names the medium; the directory comes in row 3 and the entries
    // start at row 5, where ListedNames begins.
    EXPECT_EQ(run.Row(3), " Directory of " + c.directory);
    EXPECT_EQ(ListedNames(run), c.names);
    EXPECT_EQ(drives.ReadCdFile(), "");
  }

  // A pattern ending in "\" enters the directory and matches nothing there.
  SansRun empty = RunSans(drives, {"DOS\\"});
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_EQ(empty.Row(3), " Directory of C:\\DOS");
  // The message stands where the first entry would be.
  EXPECT_EQ(empty.Row(5), "File not found");
}

// Both runs must share one set of drives and keep their order, because the second depends on the
// current directory that the first leaves on D:.
TEST(SansWalk, ReturnsToTheStartWhileAnotherDriveKeepsItsNewDirectory) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  drives.MakeDrive('D');
  drives.AddFolder('C', "WORK");
  drives.AddFile('D', "X/X1.TXT", 1);
  const std::string work = StartIn(drives, 'C', "WORK");

  SansRun first = RunSans(drives, {"D:\\X\\*.*"}, work);
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.Row(3), " Directory of D:\\X");
  EXPECT_EQ(drives.ReadCdFile(), "");  // C:\WORK is current again

  // "D:" only selects the drive, so the listing shows whatever directory is current there: X, from
  // the first run.
  SansRun second = RunSans(drives, {"D:"}, work);
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(second.Row(3), " Directory of D:\\X");
  EXPECT_EQ(ListedNames(second), (std::vector<std::string>{".", "..", "X1.TXT"}));
}

// The folder the cd file names, without its line end.
std::string CdFileFolder(const FixtureDrives& drives) {
  std::string folder = drives.ReadCdFile();
  while (!folder.empty() && (folder.back() == '\n' || folder.back() == '\r')) folder.pop_back();
  return folder;
}

// C:\L with S1 to S3, 30 files each.
void MakeLongTree(FixtureDrives& drives) {
  // Thirty files are more than the 23 lines of a page, so with /P a pause falls inside a folder.
  drives.MakeDrive('C');
  for (int d = 1; d <= 3; ++d)
    for (int f = 1; f <= 30; ++f)
      drives.AddFile('C', "L/S" + std::to_string(d) + "/F" + std::to_string(f) + ".TXT", 1);
}

TEST(SansWalk, BreakDuringAPausedWalkEndsWith255WhereTheWalkWas) {
  FixtureDrives drives;
  MakeLongTree(drives);
  LaunchOptions options;
  options.args = {"/S", "/P"};
  options.workingDirectory = StartIn(drives, 'C', "L");
  options.rows = kTallScreen;
  // LineCount is 1 after the drive heading, 4 after the heading of C:\L, 9 after its five entries,
  // 10 after its summary and 13 after the heading of S1; ten more entries make 23.
  TerminalSession session(drives, BuiltProgram("sans"), options);
  // Heading, C:\L's block (5 entries and the summary), then S1's block: the
  // pause comes after S1's tenth entry.
  ASSERT_TRUE(session.WaitForText("Press a key to continue"));
  EXPECT_TRUE(session.WaitForText("Directory of C:\\L\\S1"));
  session.PressCtrlC();
  EXPECT_EQ(session.WaitExit(), 255);
  EXPECT_NE(session.ScreenText().find("^C"), std::string::npos);
  // A break does not go back to C:\L as a normal end does, so the cd file names the folder being
  // listed. Comparing as paths leaves the exact spelling of separators to the library.
  EXPECT_EQ(std::filesystem::path(CdFileFolder(drives)), drives.HostPath('C', "L/S1"));
}

TEST(SansWalk, BreakDuringALongWalkEndsWith255InADirectoryOfTheWalk) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  // Long enough that the walk outlasts the typing by far.
  for (int d = 1; d <= 200; ++d)
    for (int f = 1; f <= 100; ++f)
      drives.AddFile('C', "L/D" + std::to_string(d) + "/F" + std::to_string(f) + ".TXT", 1);
  LaunchOptions options;
  options.args = {"/S"};
  options.workingDirectory = StartIn(drives, 'C', "L");
  TerminalSession session(drives, BuiltProgram("sans"), options);
  // Entry lines stream past; the walk is in full swing once one shows.
  ASSERT_TRUE(session.WaitForText("TXT"));
  session.PressCtrlC();
  EXPECT_EQ(session.WaitExit(), 255);
  std::string left = CdFileFolder(drives);
  // L holds only folders, so a row with "TXT" means the walk is already in one of them. Which one
  // is left open: the prefix ends in "/D", which D1 to D200 share and L itself lacks.
  const std::string tree = drives.HostPath('C', "L").string() + "/D";
  EXPECT_EQ(left.substr(0, tree.size()), tree) << left;
}

// Runs sans with /P in `start`, removes `removed` (a folder on C:) at the
// first pause, and lets the listing go on; returns the run's rows.
SansRun RemoveAtThePause(FixtureDrives& drives, std::vector<std::string> args,
                         const std::string& start, const std::string& removed) {
  LaunchOptions options;
  options.args = std::move(args);
  options.workingDirectory = StartIn(drives, 'C', start);
  options.rows = kTallScreen;
  TerminalSession session(drives, BuiltProgram("sans"), options);
  // Without a pause this goes back unfilled, with exit code -1 and no rows.
  SansRun run;
  if (!session.WaitForText("Press a key to continue")) {
    // ASSERT_TRUE cannot be used here, since it returns without a value and this function returns
    // a SansRun.
    ADD_FAILURE() << "no pause";
    return run;
  }
  // The program is waiting for a key now, so the folder disappears at a known point of the
  // listing.
  std::filesystem::remove_all(drives.HostPath('C', removed));
  // One key answers one pause; callers must choose a tree whose listing does not reach a second
  // one.
  session.Type(" ");
  run.exitCode = session.WaitExit();
  run.rows = session.Screen();
  return run;
}

TEST(SansWalk, ASubdirectoryGoneBeforeTheWalkEntersItIsDriveNotValid) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  // The pause comes in A, with few lines of A left after it.
  for (int f = 1; f <= 15; ++f) drives.AddFile('C', "R/A/F" + std::to_string(f) + ".TXT", 1);
  drives.AddFile('C', "R/B/G.TXT", 1);
  // C:\R takes LineCount from 1 to 9, A's heading to 12, and A's eleventh entry to 23. B was put
  // on the pending stack while C:\R was listed, so the walk still tries to enter it after the
  // pause.
  SansRun run = RemoveAtThePause(drives, {"/S", "/P"}, "R", "R/B");
  EXPECT_EQ(run.exitCode, 1);
  std::vector<std::string> rows = UsedRows(run);
  ASSERT_FALSE(rows.empty());
  // ListTree uses the drive text for any directory it cannot enter, followed by the full path. The
  // row stays last because the return to C:\R succeeds and writes nothing.
  EXPECT_EQ(rows.back(), "Drive not valid - C:\\R\\B");
  EXPECT_EQ(drives.ReadCdFile(), "");  // back in C:\R
}

TEST(SansWalk, AStartingDirectoryGoneAtTheEndIsReportedTwice) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  for (int f = 1; f <= 30; ++f) drives.AddFile('C', "GONE/F" + std::to_string(f) + ".TXT", 1);
  // Without /S the count starts at 3, so the pause follows the twentieth of 32 entries. The twelve
  // others and the summary bring it from 1 to 14 at most, short of a second pause.
  SansRun run = RemoveAtThePause(drives, {"/P"}, "GONE", "GONE");
  // ReturnToInitialDir fails and calls ExitWithMessage, which goes back through RestoreInitialDir.
  // That one only reports a failure and ends nothing, so the two cannot call each other without
  // end.
  EXPECT_EQ(run.exitCode, 1);
  std::vector<std::string> rows = UsedRows(run);
  ASSERT_GE(rows.size(), 2u);
  // Once from the return at the end, once more from the return of the exit.
  EXPECT_EQ(rows[rows.size() - 2], "Path not valid - C:\\GONE");
  // Drive C: itself can still be selected, so no "Drive not valid" row comes between the two.
  EXPECT_EQ(rows.back(), "Path not valid - C:\\GONE");
}

TEST(SansWalk, NoMemoryForTheDirectoryStacksIsTheMemoryStop) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  for (const char* folder : {"M/A", "M/B", "M/C", "M/D", "M/E", "M/F"}) drives.AddFolder('C', folder);
  // Too little for the two stacks that ListTree creates before it lists anything.
  drives.SetVariable("DOSKIT_MEMORY", "1K");
  const std::string start = StartIn(drives, 'C', "M");
  SansRun tree = RunSans(drives, {"/S", "/B"}, start);
  EXPECT_EQ(tree.exitCode, 203);
  std::vector<std::string> rows = UsedRows(tree);
  // Only the fixed start of the row is compared; what follows "at" is left open.
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const std::string& r) {
    return r.rfind("Runtime error 203 at ", 0) == 0;
  }));
  // Without /S the stacks are not needed.
  EXPECT_EQ(RunSans(drives, {"/B"}, start).exitCode, 0);
}

}  // namespace
}  // namespace sans_e2e

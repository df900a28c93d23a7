// End-to-end tests of the command line: every argument error with its exit
// code, the help text, and the key typed ahead that stops the reading.
#include <fstream>
#include <string>
#include <vector>

#include "sans_e2e_support.h"

namespace sans_e2e {
namespace {

// Runs the built program in a terminal on fixture drives and compares the screen rows and exit
// code with fixed texts. A test first lays out the drives, then starts the run, then reads back
// what the run left. The argument texts are joined to the results by the left-to-right reading in
// ParseCommandLine, so which fault is reported depends on the order of the arguments. The last
// test starts the program through a shell instead, because a key has to be waiting before the
// first argument is read.
TEST(SansArguments, EveryArgumentErrorWritesItsLineReturnsAndEndsWithOne) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  drives.MakeDrive('D');
  drives.AddFile('C', "WORK/A.TXT", 1);
  drives.AddFolder('D', "X");
  struct Case { std::vector<std::string> args; std::string message; };
  // The first fault from the left wins: "*.bak" is reported before "/Q" is reached, and "/Q"
  // before "/?" can show the help. A refused option is echoed in lower case. A faulty /A is echoed
  // in upper case with everything after "/A": in "/A--H" the second "-" fails as a letter, yet the
  // message shows "--H".
  const Case cases[] = {
      {{"*.TXT", "*.BAK"}, "Too many parameters - *.BAK"},
      {{"/w", "*.TXT", "/p", "*.bak", "/Q"}, "Too many parameters - *.bak"},
      {{"/Q"}, "Option not allowed -  /q"},
      {{"/"}, "Option not allowed -  /"},
      {{"/P/W"}, "Option not allowed -  /p/w"},
      {{"/Pause"}, "Option not allowed -  /pause"},
      {{"/Q", "/?"}, "Option not allowed -  /q"},
      {{"/a:d"}, "Parameter format not correct - :D"},
      {{"/ahx"}, "Parameter format not correct - HX"},
      {{"/A-"}, "Parameter format not correct - -"},
      {{"/A--H"}, "Parameter format not correct - --H"},
      {{"/Ad-x"}, "Parameter format not correct - D-X"},
      {{"X:"}, "Drive not valid - X:"},
      {{"NOSUCH\\*.*"}, "Path not found - NOSUCH"},
      // The drive was changed before the path failed: the return still happens.
      {{"D:\\X\\NOSUCH\\*.*"}, "Path not found - X\\NOSUCH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    SansRun run = RunSans(drives, c.args, StartIn(drives, 'C', "WORK"));
    EXPECT_EQ(run.exitCode, 1);
    // Comparing the whole list also proves that no heading or listing row was written beside the
    // message.
    EXPECT_EQ(UsedRows(run), std::vector<std::string>{c.message});
    EXPECT_EQ(drives.ReadCdFile(), "");
  }
}

TEST(SansArguments, SwitchesInAnyCaseAndTwiceAreAccepted) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  drives.AddFile('C', "A.TXT", 1);
  // Options are lower-cased before they are compared, and a switch only sets its flag to true, so
  // "/P" after "/p" changes nothing. /B reduces the output to one name, too short to reach a
  // pause.
  SansRun run = RunSans(drives, {"/P", "/p", "/b", "/P"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(UsedRows(run), std::vector<std::string>{"A.TXT"});
}

TEST(SansArguments, HelpShowsTheBannerAndUsageAndEndsWithZero) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  const std::string rule(79, '-');
  // In the second set "/?" ends the run before "/Q" is read; otherwise the exit code would be 1.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"/?"}, std::vector<std::string>{"*.TXT", "/w", "/?", "/Q"}}) {
    SCOPED_TRACE(args.size());
    SansRun run = RunSans(drives, args);
    EXPECT_EQ(run.exitCode, 0);
    std::vector<std::string> rows = UsedRows(run);
    // Six rows before the program path, the path itself and 14 usage rows make 21. The assertion
    // must stop the test here, since the rows are indexed below.
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows[0], rule);
    ASSERT_EQ(rows[1].size(), 79u);
    // The title has 34 characters; 27 blanks bring it to 61, so index 61 is column 62.
    EXPECT_EQ(rows[1].substr(0, 61), "SANS - Show all BUT matching files" + std::string(27, ' '));
    EXPECT_NE(rows[1][61], ' ');  // the credit fills columns 62 to 79
    EXPECT_FALSE(rows[2].empty());
    EXPECT_EQ(rows[3], rule);
    EXPECT_EQ(rows[4], "Lists files and subdirectories of a directory");
    EXPECT_EQ(rows[5], "");
    const std::vector<std::string> usage = {
        "[Drive:][Path][File(s)] [/P] [/W] [/A[[:]Attributes]] [/S] [/B] [/L] [/I]",
        "",
        " [Drive:][Path][Files]  Drive, path, and/ or files to list",
        " /P          Pause after each full screen",
        " /W          Use a wide format for the output",
        " /A          Lists files with special attributes:",
        "  Attribute  D  Directories            R  Write-protected files",
        "             H  Hidden files           A  Archives",
        "             S  System files           -  before an attribute negates it",
        " /S    Lists files in the current directories and all its subdirectories",
        " /B    Uses a short format for the output (no header, no summary)",
        " /L    Output in lower case",
        " /I    Shows non-matching files only",
        rule,
    };
    // Skips rows[6], the program path, which depends on where the program was built.
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 7, rows.end()), usage);
  }
}

TEST(SansArguments, HelpShowsTheProgramsDosPath) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  // C: holds the program's folder, so it has a DOS path.
  drives.MapDrive('C', "/");
  SansRun run = RunSans(drives, {"/?"}, drives.Root().string());
  EXPECT_EQ(run.exitCode, 0);
  // Row counts from 1, so this is the line after the six banner lines, rows[6] in the test above.
  EXPECT_EQ(run.Row(7).substr(0, 3), "C:\\");
  EXPECT_NE(run.Row(7).find("SANS"), std::string::npos) << run.Row(7);
}

TEST(SansArguments, AKeyTypedAheadStopsTheReadingOfArguments) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  drives.AddFile('C', "A.TXT", 1);
  const std::filesystem::path gate = drives.Root() / "gate";
  // The shell holds sans back on a named pipe until the key has reached the
  // terminal.
  LaunchOptions options;
  // The gate path becomes $0 and the program $1. Raw mode makes a single key readable without a
  // line end, and exec puts sans in the shell's place, so the exit code awaited below is its own.
  options.args = {"-c",
                  "mkfifo \"$0\" && stty raw -echo && echo READY && read _ < \"$0\" && "
                  "exec \"$1\" /Q NOSUCH",
                  gate.string(), BuiltProgram("sans")};
  options.rows = kTallScreen;
  TerminalSession session(drives, "/bin/sh", options);
  // READY comes after mkfifo and stty. Opening the gate earlier could create a plain file in place
  // of the pipe.
  ASSERT_TRUE(session.WaitForText("READY"));
  session.Type("k");
  { std::ofstream(gate) << "go\n"; }
  // Neither /Q nor the pattern was read: the current directory is listed.
  EXPECT_EQ(session.WaitExit(), 0);
  // With "/Q" read the run would have ended with 1; instead the default pattern "*.*" lists the
  // directory.
  EXPECT_NE(session.ScreenText().find(" Directory of C:\\"), std::string::npos)
      << session.ScreenText();
  EXPECT_NE(session.ScreenText().find("A        TXT"), std::string::npos) << session.ScreenText();
}

}  // namespace
}  // namespace sans_e2e

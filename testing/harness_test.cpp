// Checks the harness itself against plain shell commands, so a tool's test can trust it.
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "fixture_drives.h"
#include "terminal_harness.h"

namespace testing_support {
namespace {

// Runs short shell scripts, whose effects are known beforehand, under TerminalSession and
// RunWithoutTerminal, and checks that screen rows, exit codes, modes and timeouts are reported as
// they happened. Shell wraps a script as the arguments of "/bin/sh -c" and leaves the other
// options at their defaults. The last test starts no program: it looks at the files, attributes
// and variables that FixtureDrives makes.
LaunchOptions Shell(const std::string& script) { return {.args = {"-c", script}}; }

TEST(TerminalSession, TypesReadsTheScreenAndCollectsTheExitCode) {
  FixtureDrives drives;
  TerminalSession sh(drives, "/bin/sh",
                     Shell("printf 'hello\\r\\nworld\\n'; read x; echo \"got $x\"; exit 3"));
  ASSERT_TRUE(sh.WaitForText("world"));
  // The terminal is still in its normal mode and turns the carriage return into a line feed, which
  // ends the shell's read.
  sh.Type("abc\r");
  EXPECT_EQ(sh.WaitExit(), 3);
  EXPECT_EQ(sh.Row(1), "hello");
  EXPECT_EQ(sh.Row(2), "world");
  EXPECT_EQ(sh.Row(3), "abc");  // the terminal's own echo
  EXPECT_EQ(sh.Row(4), "got abc");
  EXPECT_EQ(sh.CursorRow(), 5);
  EXPECT_EQ(sh.CursorColumn(), 1);
  EXPECT_TRUE(sh.TerminalModeRestored());
}

TEST(TerminalSession, ProgramHasTheTerminalAsItsControllingTerminalAndTheFixtureEnvironment) {
  FixtureDrives drives;
  drives.MakeDrive('D');
  // Set in the test's own process so that the child could inherit it; the empty first brackets
  // below show that PrepareLaunch dropped it.
  setenv("DOSKIT_DRIVE_Q", "/inherited", 1);
  TerminalSession sh(drives, "/bin/sh",
                     {.args = {"-c", "test -t 0 && echo \"tty:$(stty size </dev/tty)\"; "
                                     "echo \"[$DOSKIT_DRIVE_Q][$EXTRA][$(pwd)]\""},
                      .rows = 30,
                      .columns = 100,
                      .environment = {{"EXTRA", "x"}}});
  EXPECT_EQ(sh.WaitExit(), 0);
  // Removed again so that later tests in this process do not see it.
  unsetenv("DOSKIT_DRIVE_Q");
  EXPECT_EQ(sh.Row(1), "tty:30 100");
  // Only D: was made, so the program starts in the temporary folder and not on a drive.
  EXPECT_EQ(sh.Row(2), "[][x][" + drives.Root().string() + "]");
}

TEST(TerminalSession, KeepsTheLinesThatScrollOffTheTop) {
  FixtureDrives drives;
  TerminalSession sh(drives, "/bin/sh", Shell("seq 1 40"));
  EXPECT_EQ(sh.WaitExit(), 0);
  const auto lines = sh.History();
  ASSERT_EQ(lines.size(), 40u);
  EXPECT_EQ(lines.front(), "1");
  EXPECT_EQ(lines.back(), "40");
  // Of the 41 rows in use, 16 have scrolled off, so the screen begins with 17.
  EXPECT_EQ(sh.Row(1), "17");  // 40 lines and the cursor's empty row on 25 rows
}

TEST(TerminalSession, NoticesAModeThatWasNotRestored) {
  FixtureDrives drives;
  // A case where TerminalModeRestored must say no; without it, a check that always said yes would
  // go unnoticed.
  TerminalSession sh(drives, "/bin/sh", Shell("stty raw -echo"));
  EXPECT_EQ(sh.WaitExit(), 0);
  EXPECT_FALSE(sh.TerminalModeRestored());
}

TEST(TerminalSession, WaitSettledReturnsWhileTheProgramWaitsForInput) {
  FixtureDrives drives;
  TerminalSession sh(drives, "/bin/sh", Shell("echo ready; read x; echo \"$x\""));
  ASSERT_TRUE(sh.WaitSettled());
  EXPECT_TRUE(sh.Running());
  EXPECT_EQ(sh.Row(1), "ready");
  sh.Press(Key::Enter);
  EXPECT_EQ(sh.WaitExit(), 0);
}

TEST(TerminalSession, TimeoutsAndSignalsEndTheProgram) {
  FixtureDrives drives;
  {
    // exec puts sleep in the shell's place, so no shell stands between the session and the waiting
    // program.
    TerminalSession sh(drives, "/bin/sh", Shell("exec sleep 30"));
    EXPECT_FALSE(sh.WaitForText("never", Milliseconds{100}));
    // Running out of time gives -1, which no real exit code can be.
    EXPECT_EQ(sh.WaitExit(Milliseconds{100}), -1);
  }
  TerminalSession sh(drives, "/bin/sh", Shell("exec sleep 30"));
  sh.Signal(SIGTERM);
  EXPECT_EQ(sh.WaitExit(), 128 + SIGTERM);
}

TEST(TerminalSession, AProgramThatCannotBeStartedEndsWith127) {
  FixtureDrives drives;
  // The path lies in the new, empty temporary folder, so execve is sure to fail, and ExecChild
  // then ends the child with 127.
  TerminalSession missing(drives, drives.Root().string() + "/no-such-program");
  EXPECT_EQ(missing.WaitExit(), 127);
}

TEST(RunWithoutTerminal, FeedsStandardInputAndHasNoControllingTerminal) {
  FixtureDrives drives;
  // Opening /dev/tty fails for a process without a controlling terminal. The parentheses run the
  // attempt in a subshell, because a failed redirection on ":" may end the shell that runs it.
  const PipeResult run = RunWithoutTerminal(
      drives, "/bin/sh",
      Shell("cat; if (: </dev/tty) 2>/dev/null; then echo tty; else echo none; fi; echo e >&2; exit 4"),
      "typed\n");
  EXPECT_EQ(run.exitCode, 4);
  EXPECT_EQ(run.output, "typed\nnone\n");
  EXPECT_EQ(run.errors, "e\n");
}

TEST(RunWithoutTerminal, KillsAProgramThatDoesNotEnd) {
  FixtureDrives drives;
  const PipeResult run =
      RunWithoutTerminal(drives, "/bin/sh", Shell("exec sleep 30"), {}, Milliseconds{200});
  EXPECT_EQ(run.exitCode, -1);
}

TEST(FixtureDrives, BuildsFilesTimesAttributesAndLabels) {
  FixtureDrives drives;
  // Made with a small letter and used with a capital below, which checks that both name the same
  // drive.
  const auto c = drives.MakeDrive('c');
  EXPECT_EQ(drives.Environment().at("DOSKIT_DRIVE_C"), c.string());
  EXPECT_EQ(drives.DefaultWorkingDirectory(), c);

  // The size is above 4,294,967,295, so a length cut to 32 bits would show.
  const auto file = drives.AddFile('C', "WORK/big.dat", 5'000'000'000ull, {2023, 5, 17, 14, 30, 8});
  struct stat info{};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(std::uint64_t(info.st_size), 5'000'000'000ull);
  // Both sides use local time through ToEpoch, so the check holds in any time zone.
  EXPECT_EQ(info.st_mtime, ToEpoch({2023, 5, 17, 14, 30, 8}));

  drives.SetDosAttributes('C', "WORK/big.dat", 0x22);
  char value[16] = {};
  // The attribute is stored without a terminating zero; reading one byte less than the buffer
  // keeps its last zero for the string comparison.
  ASSERT_EQ(getxattr(file.c_str(), "user.DOSATTRIB", value, sizeof value - 1), 4);
  EXPECT_STREQ(value, "0x22");

  drives.SetLabelFile('C', "MYDISK");
  EXPECT_TRUE(std::filesystem::exists(c / ".windows-label"));
  drives.SetLabelVariable('c', "OTHER");
  EXPECT_EQ(drives.Environment().at("DOSKIT_LABEL_C"), "OTHER");

  drives.MakeDriveWithoutMedium('A');
  EXPECT_FALSE(std::filesystem::exists(drives.Environment().at("DOSKIT_DRIVE_A")));
  drives.RemoveDrive('B');
  EXPECT_EQ(drives.Environment().at("DOSKIT_DRIVE_B"), "");
  EXPECT_EQ(drives.Environment().at("DOSKIT_STATE"), drives.StatePath().string());
  EXPECT_EQ(drives.Environment().at("DOSKIT_CDFILE"), drives.CdFilePath().string());
}

}  // namespace
}  // namespace testing_support

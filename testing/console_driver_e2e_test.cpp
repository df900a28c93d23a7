// The console on a real terminal (through libvterm) and without one, driven by console_probe.
#include <signal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "fixture_drives.h"
#include "terminal_harness.h"

namespace testing_support {
namespace {

// Drives console_probe through lists of steps and checks the screen, the exit code and the
// terminal mode it leaves behind. Tests on a terminal use a TerminalSession; the others use
// RunWithoutTerminal and compare the exact bytes. Where a test types or sends a signal, it first
// waits for a marker text, so that the probe is known to have started its console. Rows and
// columns count from 1, and the Console fixture gives every test its own C: drive.
const std::string kProbe = BuiltProgram("console_probe");

// Polls `condition` for up to five seconds, pumping the session's output between looks.
bool Eventually(TerminalSession& session, const std::function<bool()>& condition) {
  for (int i = 0; i < 500; ++i) {
    if (condition()) return true;
    // No probe step here writes this text, so the call serves only to take in output until its 10
    // ms run out; 500 rounds make up the five seconds.
    session.WaitForText("\x01never shown", Milliseconds{10});
  }
  return condition();
}

bool Cooked(TerminalSession& session) { return (session.CurrentMode().c_lflag & ICANON) != 0; }

class Console : public ::testing::Test {
 protected:
  Console() { drives_.MakeDrive('C'); }
  FixtureDrives drives_;
};

TEST_F(Console, WrapsAfterColumn80AndScrollsWhateverTheTerminalsWidth) {
  // A narrower terminal cuts the rows (its own wrap is off) but keeps the row count.
  for (int columns : {60, 80, 100, 132}) {
    SCOPED_TRACE(columns);
    // The 85 characters fill row 1 with 80 and row 2 with 5. "l:" ends row 2, A and B take rows 3
    // and 4, and the line end after B scrolls the four-row window, so "row" reports 4.
    TerminalSession probe(drives_, kProbe,
                          {.args = {"w:" + std::string(85, 'x'), "l:", "l:A", "l:B", "row"},
                           .rows = 4,
                           .columns = columns});
    ASSERT_EQ(probe.WaitExit(), 0);
    const auto lines = probe.History();
    ASSERT_EQ(lines.size(), 5u);
    // At 60 columns the row is cut to 60 characters and the rest is not wrapped; at 100 and 132 it
    // still ends at 80.
    EXPECT_EQ(lines[0], std::string(std::size_t(std::min(columns, 80)), 'x'));
    EXPECT_EQ(lines[1], "xxxxx");
    EXPECT_EQ(lines[2], "A");
    EXPECT_EQ(lines[3], "B");
    EXPECT_EQ(lines[4], "row=4");  // the window scrolled: the cursor stays on its last row
    EXPECT_TRUE(probe.RawOutput().ends_with("\x1b[?7h"));  // the terminal's wrap on again
  }
}

TEST_F(Console, ALineOfExactly80CharactersLeavesAnEmptyRow) {
  TerminalSession probe(drives_, kProbe, {.args = {"l:" + std::string(80, '-'), "l:next"}});
  ASSERT_EQ(probe.WaitExit(), 0);
  EXPECT_EQ(probe.Row(1), std::string(80, '-'));
  // The 80th character has already moved the cursor to row 2, so the line end of the same write
  // moves it on to row 3.
  EXPECT_EQ(probe.Row(2), "");
  EXPECT_EQ(probe.Row(3), "next");
}

TEST_F(Console, ControlCharactersActAndOtherBytesShowTheirGlyphs) {
  // The doubled backslashes hand the escapes to the probe as text, and its Unescape turns them
  // into bytes. In the first step the backspace returns to the c, which X then overwrites.
  TerminalSession probe(drives_, kProbe,
                        {.args = {"w:abc\\bX", "l:", "w:abc\\rZ\\a", "l:", "w:\\b\\bq", "l:",
                                  "l:\\x1b[2J\\x09\\x01\\x7f"}});
  ASSERT_EQ(probe.WaitExit(), 0);
  EXPECT_EQ(probe.Row(1), "abX");
  EXPECT_EQ(probe.Row(2), "Zbc");
  EXPECT_EQ(probe.Row(3), "q");      // backspace stops at column 1
  EXPECT_EQ(probe.Row(4), "←[2J○☺⌂");  // an escape byte is shown, never obeyed
}

TEST_F(Console, MoveCursorAndClearLineEnd) {
  // MoveCursor takes the column first. "m:3,1" and "k" leave "fi" on row 1, and Q puts the cursor
  // on column 4. Column 81, row 26 and column 0 lie outside the 80 by 25 window, so the cursor
  // stays there and "!" follows Q directly.
  TerminalSession probe(drives_, kProbe,
                        {.args = {"l:first\\sline", "l:second\\sline", "m:3,1", "k", "w:Q",
                                  "m:81,1", "m:1,26", "m:0,1", "w:!", "m:1,3", "row"}});
  ASSERT_EQ(probe.WaitExit(), 0);
  EXPECT_EQ(probe.Row(1), "fiQ!");  // positions outside the window were ignored
  EXPECT_EQ(probe.Row(2), "second line");
  EXPECT_EQ(probe.Row(3), "row=3");
}

TEST_F(Console, RowsCountFromTheLineWhereTheProgramStarted) {
  // The shell's exec keeps the same terminal, so the probe starts with the cursor on screen row 3
  // and counts that as its row 1. "m:1,1" therefore returns to the progress line, and the probe's
  // row 2 is screen row 4.
  TerminalSession shell(drives_, "/bin/sh",
                        {.args = {"-c", "echo before; echo more; exec \"$0\" \"$@\"", kProbe,
                                  "w:Scanning\\s...", "k", "m:1,1", "k", "w:C:\\\\HIT", "l:",
                                  "row"}});
  ASSERT_EQ(shell.WaitExit(), 0);
  EXPECT_EQ(shell.Row(1), "before");
  EXPECT_EQ(shell.Row(2), "more");
  EXPECT_EQ(shell.Row(3), "C:\\HIT");  // the progress line replaced in place
  EXPECT_EQ(shell.Row(4), "row=2");
  EXPECT_TRUE(shell.TerminalModeRestored());
}

TEST_F(Console, TheScreenCannotBeRedirected) {
  const std::string file = (drives_.Root() / "redirected").string();
  // Here $0 is the probe, $1 the file and $2 the step. Both output streams go to the file, so text
  // on the screen must have reached the terminal by another way.
  TerminalSession shell(drives_, "/bin/sh",
                        {.args = {"-c", "exec \"$0\" \"$2\" >\"$1\" 2>&1", kProbe, file, "l:on\\sscreen"}});
  ASSERT_EQ(shell.WaitExit(), 0);
  EXPECT_EQ(shell.Row(1), "on screen");
  EXPECT_EQ(std::filesystem::file_size(file), 0u);
}

TEST_F(Console, AResizedTerminalGivesTheWindowItsNewHeight) {
  std::vector<std::string> args = {"l:ready", "key"};
  // "ready", "key=32" and ten lines of x fill 12 rows, so with the old height of 25 the last step
  // would report row 13. Only a window of six rows gives 6.
  for (int i = 0; i < 10; ++i) args.push_back("l:x");
  args.push_back("row");
  TerminalSession probe(drives_, kProbe, {.args = args});
  ASSERT_TRUE(probe.WaitForText("ready"));
  probe.Resize(6, 80);
  probe.Type(" ");
  ASSERT_EQ(probe.WaitExit(), 0);
  EXPECT_EQ(probe.Row(5), "row=6");  // asked on the last row; its line end scrolled it up
  EXPECT_EQ(probe.CursorRow(), 6);
}

TEST_F(Console, UmlautsBothWays) {
  TerminalSession probe(drives_, kProbe, {.args = {"l:\\x84\\x94\\x81\\xe1\\x8e\\xc4", "keys:3"}});
  ASSERT_TRUE(probe.WaitForText("äöüßÄ─"));
  probe.Type("äÖß");
  ASSERT_EQ(probe.WaitExit(), 0);
  // Each typed letter arrives as two UTF-8 bytes but is read as one key with its DOS code: ä is
  // 132, or 0x84, the same byte that the output step above uses.
  EXPECT_EQ(probe.Row(2), "keys=132,153,225");
}

TEST_F(Console, CursorAndFunctionKeysGiveZeroAndTheScanCode) {
  // Eight keys need 16 reads, since each gives a zero first and its scan code on the next read; Up
  // is 0,72.
  TerminalSession probe(drives_, kProbe, {.args = {"l:ready", "keys:16"}});
  ASSERT_TRUE(probe.WaitForText("ready"));
  for (Key key : {Key::Up, Key::Down, Key::Left, Key::Right, Key::F1, Key::F10, Key::F12,
                  Key::Delete}) {
    probe.Press(key);
  }
  ASSERT_EQ(probe.WaitExit(), 0);
  EXPECT_EQ(probe.Row(2), "keys=0,72,0,80,0,75,0,77,0,59,0,68,0,134,0,83");
}

TEST_F(Console, EnterBackspaceAndALoneEsc) {
  TerminalSession probe(drives_, kProbe, {.args = {"l:ready", "keys:3"}});
  ASSERT_TRUE(probe.WaitForText("ready"));
  probe.Press(Key::Enter);
  probe.Press(Key::Backspace);
  // Lets the probe take the first two keys before Esc is sent, so that Esc arrives by itself.
  ASSERT_TRUE(probe.WaitSettled());
  probe.Press(Key::Escape);  // alone: no sequence follows
  ASSERT_EQ(probe.WaitExit(), 0);
  EXPECT_EQ(probe.Row(2), "keys=13,8,27");
}

TEST_F(Console, KeyWaitingLeavesTheKeyToBeRead) {
  // The second "waiting" still reports 1 after "await" has seen the key, which shows that looking
  // does not consume it. Only "key" takes it, and the last step is back at 0.
  TerminalSession probe(drives_, kProbe, {.args = {"waiting", "await", "waiting", "key", "waiting"}});
  ASSERT_TRUE(probe.WaitForText("waiting=0"));
  probe.Type("z");
  ASSERT_EQ(probe.WaitExit(), 0);
  EXPECT_EQ(probe.ScreenText(), "waiting=0\nwaiting=1\nwaiting=1\nkey=122\nwaiting=0");
}

TEST_F(Console, CtrlCAtAKeyWaitIsTheBreak) {
  TerminalSession probe(drives_, kProbe, {.args = {"l:Press\\sa\\skey", "key", "l:not\\sreached"}});
  ASSERT_TRUE(probe.WaitForText("Press a key"));  // written out before the wait
  ASSERT_TRUE(probe.WaitSettled());
  EXPECT_EQ(probe.CurrentMode().c_lflag & (ICANON | ECHO | ISIG), 0u);  // raw while it waits
  // With ISIG off the terminal raises no SIGINT for this key, so the program gets it as input and
  // the console has to make it the break.
  probe.PressCtrlC();
  EXPECT_EQ(probe.WaitExit(), 255);
  EXPECT_EQ(probe.ScreenText(), "Press a key\n^C");
  EXPECT_EQ(probe.CursorRow(), 3);
  EXPECT_TRUE(probe.TerminalModeRestored());
  // The state file is written on this way out too, not only at a normal end.
  EXPECT_TRUE(std::filesystem::exists(drives_.StatePath()));
}

TEST_F(Console, CtrlCDuringLongOutputStopsIt) {
  // The count is far too high to finish within the wait, so the exit code 255 can only come from
  // the break.
  TerminalSession probe(drives_, kProbe, {.args = {"flood:100000000"}});
  ASSERT_TRUE(probe.WaitForText("line 0"));
  probe.PressCtrlC();
  EXPECT_EQ(probe.WaitExit(), 255);
  const auto lines = probe.History();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "^C");
  EXPECT_TRUE(probe.TerminalModeRestored());
}

TEST_F(Console, SignalsEndTheProgramWithTheTerminalRestored) {
  struct Case {
    int signal;
    int exitCode;
  };
  // SIGINT from outside ends the program as Ctrl-C does, with 255 and not 128 + 2 = 130; the other
  // two keep the usual form, such as 143 for SIGTERM. Each signal ends its probe, so each case
  // starts a new session.
  for (const Case c : {Case{SIGTERM, 128 + SIGTERM}, Case{SIGHUP, 128 + SIGHUP},
                       Case{SIGINT, 255}}) {
    SCOPED_TRACE(c.signal);
    TerminalSession probe(drives_, kProbe, {.args = {"l:ready", "key"}});
    ASSERT_TRUE(probe.WaitForText("ready"));
    ASSERT_TRUE(probe.WaitSettled());
    probe.Signal(c.signal);
    EXPECT_EQ(probe.WaitExit(), c.exitCode);
    EXPECT_TRUE(probe.TerminalModeRestored());
  }
}

TEST_F(Console, AnEndingSignalEndsABusyProgramToo) {
  // The busy step makes no console call for 20 seconds, so an end within the shorter waits below
  // shows that the signal does not have to wait for the next call.
  TerminalSession probe(drives_, kProbe, {.args = {"l:ready", "busy:20000", "l:not\\sreached"}});
  ASSERT_TRUE(probe.WaitForText("ready"));  // shown while the program works: the flush timer
  probe.Signal(SIGTERM);
  EXPECT_TRUE(Eventually(probe, [&] { return probe.TerminalModeRestored(); }));  // before the end
  EXPECT_EQ(probe.WaitExit(Milliseconds{5000}), 128 + SIGTERM);
  // A zero wait only looks at what has already arrived.
  EXPECT_FALSE(probe.WaitForText("not reached", Milliseconds{0}));
}

TEST_F(Console, ACrashGivesTheTerminalBack) {
  TerminalSession probe(drives_, kProbe, {.args = {"l:ready", "abort"}});
  // std::abort runs no destructors and no atexit handlers, so the terminal mode must be restored
  // without them.
  EXPECT_EQ(probe.WaitExit(), 128 + SIGABRT);
  EXPECT_TRUE(probe.TerminalModeRestored());
}

TEST_F(Console, AStoppedProgramLeavesTheTerminalCookedAndTakesItBackWhenContinued) {
  TerminalSession probe(drives_, kProbe, {.args = {"l:ready", "key"}});
  ASSERT_TRUE(probe.WaitForText("ready"));
  ASSERT_TRUE(probe.WaitSettled());
  probe.Signal(SIGTSTP);
  EXPECT_TRUE(Eventually(probe, [&] { return Cooked(probe); }));
  EXPECT_TRUE(probe.TerminalModeRestored());
  probe.Signal(SIGCONT);
  // Raw mode must be back before the key is typed; in line mode the terminal would hold the "k"
  // until Enter.
  EXPECT_TRUE(Eventually(probe, [&] { return !Cooked(probe); }));
  probe.Type("k");
  EXPECT_EQ(probe.WaitExit(), 0);
  EXPECT_EQ(probe.Row(2), "key=107");
}

TEST_F(Console, WithoutATerminalTheEndOfInputAtAKeyReadIsTheBreak) {
  // The single input byte serves the first key step. The second finds the end of input, so the
  // last step is never carried out.
  const PipeResult run = RunWithoutTerminal(drives_, kProbe, {.args = {"key", "key", "l:no"}}, "a");
  EXPECT_EQ(run.exitCode, 255);
  EXPECT_EQ(run.output, "key=97\r\n^C\r\n");
}

TEST_F(Console, WithoutATerminalTheProgramsBytesGoToStandardOutput) {
  // The 90 characters count as two rows, so the progress line is on row 3 and "m:1,3" needs only a
  // carriage return. The first "k" has nothing to clear and writes nothing; the second writes the
  // clearing sequence.
  const PipeResult run = RunWithoutTerminal(
      drives_, kProbe,
      {.args = {"l:" + std::string(90, 'x'), "w:Scanning\\s...", "k", "m:1,3", "k", "l:C:\\\\HIT",
                "l:\\x84", "keys:3"}},
      "y\n\xc3\xa4");
  EXPECT_EQ(run.exitCode, 0);
  // No line end of the wrap, no cursor sequences where nothing changes, line feeds as Enter.
  EXPECT_EQ(run.output, std::string(90, 'x') +
                            "\r\nScanning ...\r\x1b[KC:\\HIT\r\nä\r\nkeys=121,13,132\r\n");
}

TEST_F(Console, WithoutATerminalPipedInputIsTypedAhead) {
  const PipeResult run = RunWithoutTerminal(drives_, kProbe, {.args = {"waiting", "key", "waiting"}}, "x");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, "waiting=1\r\nkey=120\r\nwaiting=0\r\n");
}

TEST_F(Console, ACtrlCTypedAheadIsTheBreakAtTheNextWrite) {
  // The byte is in the pipe before the program writes, so the break comes first and "first" never
  // appears.
  const PipeResult run = RunWithoutTerminal(drives_, kProbe, {.args = {"l:first"}}, "\x03");
  EXPECT_EQ(run.exitCode, 255);
  EXPECT_EQ(run.output, "^C\r\n");
}

}  // namespace
}  // namespace testing_support

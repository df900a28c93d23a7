// Runs a built program as a user would: on a pseudo-terminal read through libvterm, or on pipes.
//
// A TerminalSession starts the program on a new pseudo-terminal that is its
// controlling terminal (so /dev/tty is that terminal), with the environment of
// a FixtureDrives (inherited DOSKIT_* variables are removed first), lets the
// test type keys, feeds everything the program writes into a libvterm screen,
// and collects the exit code. The harness keeps its own handle on the
// terminal, so it can tell afterwards whether the program left the terminal's
// mode as it found it.
//
//   FixtureDrives drives;
//   drives.MakeDrive('C');
//   TerminalSession hunt(drives, BuiltProgram("hunt"), {.args = {"TOOLS"}});
//   ASSERT_TRUE(hunt.WaitForText("> "));
//   hunt.Type("q");
//   EXPECT_EQ(hunt.WaitExit(), 0);
//   EXPECT_EQ(hunt.Row(3), "Sorry, no (more) fitting entry found :(");
//   EXPECT_TRUE(hunt.TerminalModeRestored());
//
// RunWithoutTerminal runs a program with no controlling terminal at all
// (setsid, standard input and output on pipes), as under CI or cron.
//
// Waiting: every wait has a timeout and returns false (or -1) when it runs
// out; none is a fixed sleep. WaitForText is the wait to prefer; WaitSettled
// waits until the program is idle (no output for a short time and the process
// asleep, e.g. in a key wait) for checks of a whole screen.
//
// Screen text is UTF-8 with trailing blanks removed; rows and columns count
// from 1, as the DOS console does.
//
// Typing: until the program has taken the terminal (raw mode), the terminal
// itself echoes what is typed and holds it as a line; so type only after the
// program has shown something (WaitForText) or waits (WaitSettled).
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fixture_drives.h"

namespace testing_support {

using Milliseconds = std::chrono::milliseconds;
inline constexpr Milliseconds kDefaultTimeout{10000};

// The path of a program built by this project ("hunt", "console_probe").
std::string BuiltProgram(std::string_view name);

struct LaunchOptions {
  std::vector<std::string> args;              // after the program's own name
  std::string workingDirectory;               // "" => fixture.DefaultWorkingDirectory()
  int rows = 25;                              // the terminal's size
  int columns = 80;
  std::map<std::string, std::string> environment;  // more variables; they win over the fixture's
};

// Keys with a name, sent as an xterm sends them.
enum class Key {
  Enter, Backspace, Tab, Escape,
  Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// The bytes an xterm sends for `key`: Up => "\x1b[A", F5 => "\x1b[15~".
std::string KeyBytes(Key key);

class TerminalSession {
 public:
  // Starts the program. When it cannot be started, the current test fails and
  // the session acts as if the program had ended with code 127.
  TerminalSession(const FixtureDrives& fixture, const std::string& program,
                  const LaunchOptions& options = {});
  // Kills a program that is still running.
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // ---- typing (bytes go to the terminal as the user's keystrokes) ----
  void Type(std::string_view utf8Text);  // text as typed, e.g. "ä" sends its UTF-8
  void Press(Key key);
  void PressCtrlC();                      // the byte 3, as a terminal sends it
  // Sends a signal to the program (e.g. SIGTERM, SIGHUP).
  void Signal(int signalNumber);
  // Changes the terminal's size (the program gets SIGWINCH).
  void Resize(int rows, int columns);

  // ---- waiting ----
  // Until `text` is on the visible screen; false on timeout or when the
  // program ended without showing it.
  bool WaitForText(std::string_view text, Milliseconds timeout = kDefaultTimeout);
  // Until `text` appears in the given row (1-based).
  bool WaitForRow(int row, std::string_view text, Milliseconds timeout = kDefaultTimeout);
  // Until the program writes nothing for `quiet` and is asleep (waiting for a
  // key) or has ended; false on timeout.
  bool WaitSettled(Milliseconds quiet = Milliseconds{60}, Milliseconds timeout = kDefaultTimeout);
  // Until the program ends; its exit code, 128 + N when signal N ended it,
  // -1 when it was still running after `timeout` (it is then killed).
  int WaitExit(Milliseconds timeout = kDefaultTimeout);
  bool Running();

  // ---- the screen (what has arrived so far; no waiting) ----
  std::vector<std::string> Screen();        // every row of the visible screen
  std::string Row(int row);                 // one row, 1-based; "" outside
  std::string ScreenText();                 // the rows joined by "\n", empty rows at the end left off
  // The rows that scrolled off the top, oldest first, then the visible rows
  // (empty rows at the end left off): the whole session's output as lines.
  std::vector<std::string> History();
  int CursorRow();                          // 1-based
  int CursorColumn();                       // 1-based
  // Every byte the program has written so far, as it wrote it.
  const std::string& RawOutput() const { return raw_; }

  // ---- the terminal's mode ----
  // The mode the terminal had when the program started (the pty's default, cooked).
  const termios& InitialMode() const { return initialMode_; }
  // The terminal's mode now (e.g. raw while the program waits for a key).
  termios CurrentMode();
  // True when the terminal's input, output, control and local flags and its
  // VMIN/VTIME are as they were when the program started.
  bool TerminalModeRestored();

  pid_t Pid() const { return pid_; }

 private:
  struct VtScreen;
  bool Pump(Milliseconds wait);  // reads what is there (waiting up to `wait`); true if bytes came
  void Drain();
  bool Reap(bool block);
  bool ProgramAsleep();

  std::unique_ptr<VtScreen> screen_;
  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;
  std::optional<int> exitCode_;
  termios initialMode_{};
  std::string raw_;
};

// What a program run on pipes left behind.
struct PipeResult {
  int exitCode = -1;   // as WaitExit: 128 + N for signal N, -1 on timeout (killed)
  std::string output;  // standard output, bytes as written
  std::string errors;  // standard error
};

// Runs the program with no controlling terminal (a new session), `input` on
// standard input, which is then closed (so a key read after it meets the end).
// The input is in the pipe before the program starts: all of it counts as
// typed ahead (KeyWaiting is true from the first call).
PipeResult RunWithoutTerminal(const FixtureDrives& fixture, const std::string& program,
                              const LaunchOptions& options = {}, std::string_view input = {},
                              Milliseconds timeout = kDefaultTimeout);

}  // namespace testing_support

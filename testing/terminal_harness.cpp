// The pseudo-terminal session: starts the program, types, pumps its output into libvterm.
#include "terminal_harness.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <vterm.h>

#include <cerrno>
#include <fstream>

#include "child_launch.h"

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;

// The harness reads the screen with its own UTF-8 encoder, not the one of the
// code under test, so a fault in the driver's conversion cannot hide itself.
void AppendUtf8(uint32_t c, std::string& out) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    // Two bytes carry 11 bits: U+00E4 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x24 = 0xA4.
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Three bytes carry 16 bits: the box line U+2500 becomes E2 94 80.
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// Takes its own copy to shorten. Blanks the program really wrote at the end of a row go too, so a
// caller cannot tell them from cells that were never written.
std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string CellsToText(const VTermScreenCell* cells, int count) {
  std::string text;
  for (int column = 0; column < count; ++column) {
    const VTermScreenCell& cell = cells[column];
    // An empty cell still gives one blank, so that the text after it keeps its distance. The value
    // -1 is libvterm's mark for the right half of a wide character.
    if (cell.chars[0] == 0 || cell.chars[0] == uint32_t(-1)) {
      text += ' ';
    } else {
      // A cell holds a base character and perhaps combining marks; the list ends at a zero or when
      // the array is full.
      for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
        AppendUtf8(cell.chars[i], text);
      }
    }
    // The loop itself steps one column, so a character of width 2 adds 1 here and its right half
    // gives no extra blank. Positions in the text are therefore not screen columns.
    if (cell.width > 1) column += cell.width - 1;
  }
  return TrimRight(text);
}

// The terminal's answers to the program's queries; dropped when its input is full.
void WriteAnswer(int fd, std::string_view bytes) {
  // The count bounds the loop, which tries again without sleeping: after 100 writes the rest is
  // given up, so that a program that reads nothing cannot hang the harness. After a partial write
  // only the remainder is sent.
  for (int tries = 0; !bytes.empty() && tries < 100; ++tries) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written > 0) bytes.remove_prefix(std::size_t(written));
    if (written < 0 && errno != EINTR && errno != EAGAIN) return;
  }
}

// Works on rows that CellsToText has trimmed, where a blank row is an empty string. Empty rows
// between written ones stay.
void DropEmptyTail(std::vector<std::string>& rows) {
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
}

}  // namespace

std::string BuiltProgram(std::string_view name) {
  return std::string(DOSKIT_BIN_DIR) + "/" + std::string(name);
}

std::string KeyBytes(Key key) {
  switch (key) {
    case Key::Enter: return "\r";
    // Backspace sends DEL (0x7f), not the control character 8.
    case Key::Backspace: return "\x7f";
    case Key::Tab: return "\t";
    case Key::Escape: return "\x1b";
    case Key::Up: return "\x1b[A";
    case Key::Down: return "\x1b[B";
    case Key::Right: return "\x1b[C";
    case Key::Left: return "\x1b[D";
    case Key::Home: return "\x1b[H";
    case Key::End: return "\x1b[F";
    case Key::PageUp: return "\x1b[5~";
    case Key::PageDown: return "\x1b[6~";
    case Key::Insert: return "\x1b[2~";
    case Key::Delete: return "\x1b[3~";
    // F1 to F4 start with ESC O, while F5 and up use ESC [ number ~, whose numbers skip 16 and 22.
    case Key::F1: return "\x1bOP";
    case Key::F2: return "\x1bOQ";
    case Key::F3: return "\x1bOR";
    case Key::F4: return "\x1bOS";
    case Key::F5: return "\x1b[15~";
    case Key::F6: return "\x1b[17~";
    case Key::F7: return "\x1b[18~";
    case Key::F8: return "\x1b[19~";
    case Key::F9: return "\x1b[20~";
    case Key::F10: return "\x1b[21~";
    case Key::F11: return "\x1b[23~";
    case Key::F12: return "\x1b[24~";
  }
  // Reached only with a value that is no enumerator; Press then types nothing.
  return {};
}

// libvterm's terminal, with the lines that scroll off its top kept.
struct TerminalSession::VtScreen {
  // Owned here and freed by the destructor; the screen below belongs to it and is not freed
  // separately.
  VTerm* vt = nullptr;
  VTermScreen* screen = nullptr;
  // libvterm keeps a pointer to this table, not a copy, so it has to live as long as the terminal.
  // The callbacks also get this object's address, so a VtScreen must not be moved.
  VTermScreenCallbacks callbacks{};
  std::vector<std::string> scrolledOff;
  // Stays -1 until the constructor of TerminalSession has opened the terminal; answers before that
  // are dropped.
  int answerFd = -1;

  VtScreen(int rows, int columns) {
    vt = vterm_new(rows, columns);
    vterm_set_utf8(vt, 1);
    screen = vterm_obtain_screen(vt);
    // Called when a line leaves the top of the screen. A C callback cannot capture, so the object
    // comes back through the user pointer.
    callbacks.sb_pushline = [](int cols, const VTermScreenCell* cells, void* user) {
      static_cast<VtScreen*>(user)->scrolledOff.push_back(CellsToText(cells, cols));
      return 1;
    };
    vterm_screen_set_callbacks(screen, &callbacks, this);
    vterm_screen_reset(screen, 1);
    // Answers to the program's queries (device status and the like) go back as input.
    vterm_output_set_callback(
        vt,
        [](const char* bytes, size_t length, void* user) {
          int fd = static_cast<VtScreen*>(user)->answerFd;
          if (fd >= 0) WriteAnswer(fd, std::string_view(bytes, length));
        },
        this);
  }
  ~VtScreen() { vterm_free(vt); }

  // Asks libvterm for the size on each call, so the result follows a Resize. Row 0 of the result
  // is the top row, which Row() and the waits' callers count as 1.
  std::vector<std::string> Rows() const {
    int rows = 0, columns = 0;
    vterm_get_size(vt, &rows, &columns);
    std::vector<std::string> result;
    std::vector<VTermScreenCell> cells(static_cast<std::size_t>(columns));
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        vterm_screen_get_cell(screen, VTermPos{row, column}, &cells[std::size_t(column)]);
      }
      result.push_back(CellsToText(cells.data(), columns));
    }
    return result;
  }

  VTermPos Cursor() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt), &position);
    return position;
  }
};

TerminalSession::TerminalSession(const FixtureDrives& fixture, const std::string& program,
                                 const LaunchOptions& options)
    : screen_(std::make_unique<VtScreen>(options.rows, options.columns)) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(options.rows);
  size.ws_col = static_cast<unsigned short>(options.columns);
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    ADD_FAILURE() << "cannot open a pseudo-terminal";
    // With an exit code set and no process started, Reap reports an ended program, so the waits
    // come back without running to their timeout and WaitExit returns 127.
    exitCode_ = 127;
    return;
  }
  // Both handles close on exec, so the program holds the terminal only through its streams 0 to 2;
  // the copies made by dup2 do not inherit the flag.
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(slave_, F_SETFD, FD_CLOEXEC);
  // Pump reads until nothing is left and Type must notice a full queue; both would hang on a
  // blocking handle.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  // Taken before the fork, so the program cannot have changed the mode yet.
  tcgetattr(slave_, &initialMode_);
  screen_->answerFd = master_;

  ChildLaunch launch = PrepareLaunch(fixture, program, options, "xterm");
  pid_ = fork();
  if (pid_ < 0) {
    ADD_FAILURE() << "cannot fork";
    exitCode_ = 127;
    return;
  }
  if (pid_ == 0) {
    // The order matters: only a session leader without a controlling terminal can acquire one, so
    // setsid comes before TIOCSCTTY.
    setsid();
    ioctl(slave_, TIOCSCTTY, 0);
    dup2(slave_, 0);
    dup2(slave_, 1);
    dup2(slave_, 2);
    ExecChild(launch);
  }
}

TerminalSession::~TerminalSession() {
  // An exit code means the process was already waited for, and its number may belong to another
  // process by now. Otherwise the kill comes first, as the waitpid below blocks until the process
  // is gone.
  if (pid_ > 0 && !exitCode_) {
    KillSession(pid_);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
}

void TerminalSession::Type(std::string_view utf8Text) {
  if (master_ < 0) return;
  // The terminal's input queue may be full while the program does not read:
  // keep reading its output meanwhile (it may be stuck writing), and give up
  // after the default timeout.
  const auto deadline = Clock::now() + kDefaultTimeout;
  while (!utf8Text.empty()) {
    const ssize_t written = write(master_, utf8Text.data(), utf8Text.size());
    if (written > 0) {
      utf8Text.remove_prefix(std::size_t(written));
    } else if (written < 0 && (errno == EAGAIN || errno == EINTR) && Clock::now() < deadline) {
      // Waits up to 10 ms for output, which also lets a program go on that is stuck writing. The
      // deadline covers the whole text, not each piece.
      Pump(Milliseconds{10});
    } else {
      ADD_FAILURE() << "cannot type into the terminal: the program reads no input";
      return;
    }
  }
}

void TerminalSession::Press(Key key) { Type(KeyBytes(key)); }

// While the terminal is in its cooked mode it turns this byte into SIGINT; in raw mode with
// signals off the program reads the byte 3 itself.
void TerminalSession::PressCtrlC() { Type("\x03"); }

void TerminalSession::Signal(int signalNumber) {
  // Nothing is sent once the program has been reaped, since the number may be in use again.
  if (pid_ > 0 && !exitCode_) kill(pid_, signalNumber);
}

void TerminalSession::Resize(int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  // No output is pumped between the two size changes, so what the program redraws on SIGWINCH
  // reaches a libvterm screen that already has the new size.
  ioctl(master_, TIOCSWINSZ, &size);
  vterm_set_size(screen_->vt, rows, columns);
}

bool TerminalSession::Pump(Milliseconds wait) {
  if (master_ < 0) return false;
  pollfd ready{master_, POLLIN, 0};
  const int count = poll(&ready, 1, int(wait.count()));
  if (count <= 0) return false;
  bool got = false;
  char buffer[65536];
  // A bounded amount per call, so that waits look at the screen between
  // pieces of a program's endless output.
  for (int pieces = 0; pieces < 4; ++pieces) {
    // At most 4 pieces of 65536 bytes, 256 KiB per call. An interrupted read uses up one of the
    // pieces.
    const ssize_t length = read(master_, buffer, sizeof buffer);
    if (length < 0 && errno == EINTR) continue;
    if (length <= 0) break;
    got = true;
    raw_.append(buffer, std::size_t(length));
    // The callbacks of VtScreen run inside this call: lines scroll into scrolledOff and answers
    // are written back to the program.
    vterm_input_write(screen_->vt, buffer, std::size_t(length));
  }
  return got;
}

void TerminalSession::Drain() {
  // Stops at the first call that brings nothing, or after 16 calls (4 MiB at most), so endless
  // output cannot keep a wait from checking its deadline.
  for (int pieces = 0; pieces < 16 && Pump(Milliseconds{0}); ++pieces) {
  }
}

bool TerminalSession::Reap(bool block) {
  if (exitCode_) return true;
  // Without this check waitpid would get -1, which means any child of the test process.
  if (pid_ <= 0) return true;
  int status = 0;
  const pid_t done = waitpid(pid_, &status, block ? 0 : WNOHANG);
  // Zero means the program still runs; an error is also reported as not ended.
  if (done != pid_) return false;
  exitCode_ = ExitCodeOf(status);
  return true;
}

bool TerminalSession::Running() {
  Drain();
  return !Reap(false);
}

bool TerminalSession::ProgramAsleep() {
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The line looks like "1234 (hunt) S 1 ...". The name may itself contain parentheses, so the
  // last ")" is sought; the state letter is two places behind it. A process that is gone gives no
  // line and counts as not asleep.
  const auto close = line.rfind(')');
  if (close == std::string::npos || close + 2 >= line.size()) return false;
  const char state = line[close + 2];
  return state == 'S';
}

bool TerminalSession::WaitForText(std::string_view text, Milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    Drain();
    // Each row is searched by itself, so a text that wraps onto the next row is not found.
    for (const auto& row : screen_->Rows()) {
      if (row.find(text) != std::string::npos) return true;
    }
    if (Reap(false)) {
      // The program may have written its last output between the Drain above and its end, so the
      // screen is read once more before giving up.
      Drain();
      for (const auto& row : screen_->Rows()) {
        if (row.find(text) != std::string::npos) return true;
      }
      return false;
    }
    // Tested after the screen, so even a timeout of zero looks once.
    if (Clock::now() >= deadline) return false;
    Pump(Milliseconds{20});
  }
}

bool TerminalSession::WaitForRow(int row, std::string_view text, Milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    Drain();
    // A row outside the screen reads as "", so a text that is not empty never matches there and
    // the wait runs until the timeout or the program's end.
    if (Row(row).find(text) != std::string::npos) return true;
    if (Reap(false)) {
      Drain();
      return Row(row).find(text) != std::string::npos;
    }
    if (Clock::now() >= deadline) return false;
    Pump(Milliseconds{20});
  }
}

bool TerminalSession::WaitSettled(Milliseconds quiet, Milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline) {
    // Any output starts the quiet time anew.
    if (Pump(quiet)) {
      Drain();
      continue;
    }
    if (Reap(false)) {
      Drain();
      return true;
    }
    // A program that is silent but still computing is not settled; the loop then waits another
    // quiet period.
    if (ProgramAsleep()) return true;
  }
  return false;
}

int TerminalSession::WaitExit(Milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!Reap(false)) {
    if (Clock::now() >= deadline) {
      KillSession(pid_);
      Reap(true);
      Drain();
      // Replaces the code Reap stored for the killing signal, so a later WaitExit also returns -1.
      exitCode_ = -1;
      return -1;
    }
    Pump(Milliseconds{20});
  }
  // Output can remain in the terminal after the program's end; it is read to the last piece here,
  // so Screen and History are complete.
  while (Pump(Milliseconds{0})) {
  }
  // Always set here: Reap returns true only after storing a code, or when the constructor failed
  // and stored 127.
  return *exitCode_;
}

std::vector<std::string> TerminalSession::Screen() { return screen_->Rows(); }

std::string TerminalSession::Row(int row) {
  auto rows = screen_->Rows();
  if (row < 1 || row > int(rows.size())) return {};
  return rows[std::size_t(row - 1)];
}

std::string TerminalSession::ScreenText() {
  auto rows = screen_->Rows();
  DropEmptyTail(rows);
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) text += '\n';
    text += rows[i];
  }
  return text;
}

std::vector<std::string> TerminalSession::History() {
  // A copy, so the session's own list stays as it is and a later call does not meet the visible
  // rows twice.
  std::vector<std::string> lines = screen_->scrolledOff;
  auto rows = screen_->Rows();
  DropEmptyTail(rows);
  lines.insert(lines.end(), rows.begin(), rows.end());
  return lines;
}

// libvterm counts from 0, the harness from 1.
int TerminalSession::CursorRow() { return screen_->Cursor().row + 1; }

int TerminalSession::CursorColumn() { return screen_->Cursor().col + 1; }

termios TerminalSession::CurrentMode() {
  termios mode{};
  // Reads through the harness's own handle, which stays open until the destructor, so the mode can
  // still be asked after the program has ended.
  if (slave_ >= 0) tcgetattr(slave_, &mode);
  return mode;
}

bool TerminalSession::TerminalModeRestored() {
  const termios now = CurrentMode();
  // Compares only these fields; a change to another control character, such as the interrupt key,
  // goes unnoticed.
  return now.c_iflag == initialMode_.c_iflag && now.c_oflag == initialMode_.c_oflag &&
         now.c_cflag == initialMode_.c_cflag && now.c_lflag == initialMode_.c_lflag &&
         now.c_cc[VMIN] == initialMode_.c_cc[VMIN] && now.c_cc[VTIME] == initialMode_.c_cc[VTIME];
}

}  // namespace testing_support

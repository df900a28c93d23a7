// The terminal device and its signals: raw mode, restoring it from handlers, waiting for input.
#include "host/console_device.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace host {
namespace {

constexpr int kDefaultRows = 25;

// Shared with the signal handlers, hence plain and set before they are installed.
int gTerminalFd = -1;
termios gSavedMode{};
termios gRawMode{};
volatile sig_atomic_t gRawActive = 0;
volatile sig_atomic_t gBreakRequest = 0;
volatile sig_atomic_t gEndSignal = 0;
volatile sig_atomic_t gResize = 0;
int gWakeRead = -1;
int gWakeWrite = -1;

// The terminal's own wrap is switched off while the program runs, so that a
// terminal narrower than 80 columns cuts rows instead of adding rows the
// driver does not count; it is switched on again when the terminal is given back.
constexpr char kAutoWrapOff[] = "\x1b[?7l";
constexpr char kAutoWrapOn[] = "\x1b[?7h";

// Writes a short sequence without ever blocking (a handler must not hang on a
// terminal that nobody reads).
void WriteNoWait(const char* bytes, std::size_t length) {
  const int flags = fcntl(gTerminalFd, F_GETFL);
  fcntl(gTerminalFd, F_SETFL, flags | O_NONBLOCK);
  [[maybe_unused]] ssize_t ignored = write(gTerminalFd, bytes, length);
  fcntl(gTerminalFd, F_SETFL, flags);
}

// The terminal's mode as the program found it. Async-signal-safe.
void GiveBack() {
  if (!gRawActive) return;
  WriteNoWait(kAutoWrapOn, sizeof kAutoWrapOn - 1);
  tcsetattr(gTerminalFd, TCSANOW, &gSavedMode);
}

// The program's raw mode. Async-signal-safe.
void TakeOver() {
  tcsetattr(gTerminalFd, TCSANOW, &gRawMode);
  WriteNoWait(kAutoWrapOff, sizeof kAutoWrapOff - 1);
}

// An ending signal is acted on at the driver's next call, where the program
// can still end in order (DOS state written). A program busy elsewhere for
// longer than this ends without that, so that the signal is never ignored.
constexpr unsigned kOrderlyEndSeconds = 1;
volatile sig_atomic_t gForcedExitCode = 0;

void OnOrderlyEndTimeout(int) { _exit(gForcedExitCode); }

void ArmForcedEnd(int number) {
  gForcedExitCode = 128 + number;
  struct sigaction action{};
  action.sa_handler = OnOrderlyEndTimeout;
  sigemptyset(&action.sa_mask);
  sigaction(SIGALRM, &action, nullptr);
  alarm(kOrderlyEndSeconds);
}

void Wake() {
  if (gWakeWrite >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t ignored = write(gWakeWrite, &byte, 1);
  }
}

// Only async-signal-safe calls in the handlers: tcsetattr, fcntl, kill, raise,
// signal, sigaction, alarm, write, _exit.
void OnSignal(int number) {
  const int savedErrno = errno;
  switch (number) {
    case SIGINT:
      gBreakRequest = 1;
      break;
    case SIGWINCH:
      gResize = 1;
      break;
    case SIGTSTP:
      GiveBack();
      kill(getpid(), SIGSTOP);
      // Continued: raw again, as the program still owns the terminal.
      if (gRawActive) TakeOver();
      break;
    case SIGCONT:
      // Stopped by SIGSTOP, the shell may have reset the terminal meanwhile.
      if (gRawActive) TakeOver();
      break;
    default:  // SIGTERM, SIGHUP, SIGQUIT: the terminal is given back now, the end follows.
      GiveBack();
      gRawActive = 0;
      gEndSignal = number;
      ArmForcedEnd(number);
      break;
  }
  Wake();
  errno = savedErrno;
}

// A crash: the terminal is given back, then the signal does what it would have done.
void OnFatalSignal(int number) {
  GiveBack();
  gRawActive = 0;
  signal(number, SIG_DFL);
  raise(number);  // delivered when the handler returns
}

void InstallFatal(int number) {
  struct sigaction old{};
  sigaction(number, nullptr, &old);
  if (old.sa_handler != SIG_DFL) return;  // a sanitizer's or a debugger's handler stays
  struct sigaction action{};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  sigaction(number, &action, nullptr);
}

void Install(int number, bool resetAfterFirst) {
  struct sigaction old{};
  sigaction(number, nullptr, &old);
  if (old.sa_handler == SIG_IGN) return;  // ignored by whoever started us (nohup, a background job)
  struct sigaction action{};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART keeps the host's other system calls from failing with EINTR (a
  // resized window must not end a file write); a wait for a key still wakes,
  // as poll is never restarted and the wake pipe is written. A second ending
  // signal while the first is still being handled ends the process outright.
  action.sa_flags = SA_RESTART | (resetAfterFirst ? SA_RESETHAND : 0);
  sigaction(number, &action, nullptr);
}

void InstallHandlers() {
  int wake[2];
  if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) == 0) {
    gWakeRead = wake[0];
    gWakeWrite = wake[1];
  }
  Install(SIGINT, false);
  Install(SIGTERM, true);
  Install(SIGHUP, true);
  Install(SIGQUIT, true);
  Install(SIGWINCH, false);
  if (gTerminalFd >= 0) {
    Install(SIGTSTP, false);
    Install(SIGCONT, false);
    for (int fatal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) InstallFatal(fatal);
  }
  // A closed reader of standard output must not kill the program: output is dropped.
  signal(SIGPIPE, SIG_IGN);
}

void DrainWake() {
  char bytes[64];
  while (gWakeRead >= 0 && read(gWakeRead, bytes, sizeof bytes) > 0) {
  }
}

}  // namespace

void ConsoleDevice::Open(bool withSignals) {
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0 && tcgetattr(fd, &gSavedMode) == 0) {
    terminal_ = true;
    inputFd_ = outputFd_ = gTerminalFd = fd;
    gRawMode = gSavedMode;
    gRawMode.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    gRawMode.c_oflag &= ~tcflag_t(OPOST);
    gRawMode.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    gRawMode.c_cc[VMIN] = 1;
    gRawMode.c_cc[VTIME] = 0;
  } else if (fd >= 0) {
    close(fd);
  }
  if (withSignals) InstallHandlers();
  if (terminal_) {
    TakeOver();
    gRawActive = 1;
  }
}

void ConsoleDevice::RestoreMode() {
  if (!gRawActive) return;
  gRawActive = 0;
  Write(kAutoWrapOn);
  tcsetattr(gTerminalFd, TCSADRAIN, &gSavedMode);
}

int ConsoleDevice::WindowRows() const {
  winsize size{};
  if (terminal_ && ioctl(outputFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0) return size.ws_row;
  return kDefaultRows;
}

void ConsoleDevice::Write(std::string_view bytes) {
  while (!bytes.empty() && !outputFailed_) {
    const ssize_t written = write(outputFd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(std::size_t(written));
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && errno == EAGAIN) {
      pollfd ready{outputFd_, POLLOUT, 0};
      poll(&ready, 1, -1);
    } else {
      outputFailed_ = true;
    }
  }
}

ConsoleDevice::ReadResult ConsoleDevice::Read(std::string& bytes, int timeoutMs) {
  pollfd fds[2] = {{inputFd_, POLLIN, 0}, {gWakeRead, POLLIN, 0}};
  const int ready = poll(fds, gWakeRead >= 0 ? 2 : 1, timeoutMs);
  if (ready < 0) return errno == EINTR ? ReadResult::Interrupted : ReadResult::End;
  const bool woken = gWakeRead >= 0 && (fds[1].revents & POLLIN) != 0;
  if (woken) DrainWake();
  if (fds[0].revents != 0) {
    char buffer[4096];
    const ssize_t length = read(inputFd_, buffer, sizeof buffer);
    if (length > 0) {
      bytes.append(buffer, std::size_t(length));
      return ReadResult::Bytes;
    }
    if (length < 0 && (errno == EINTR || errno == EAGAIN)) return ReadResult::Interrupted;
    return ReadResult::End;
  }
  if (woken) return ReadResult::Interrupted;
  return ready == 0 ? ReadResult::Timeout : ReadResult::Interrupted;
}

bool ConsoleDevice::TakeBreakRequest() {
  if (!gBreakRequest) return false;
  gBreakRequest = 0;
  return true;
}

int ConsoleDevice::TakeEndSignal() {
  const int number = gEndSignal;
  gEndSignal = 0;
  return number;
}

bool ConsoleDevice::TakeResize() {
  if (!gResize) return false;
  gResize = 0;
  return true;
}

}  // namespace host

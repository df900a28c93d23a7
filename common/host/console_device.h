// The device under the screen driver: the controlling terminal in raw mode, or standard input and output.
//
// Also the signals that reach the console: SIGINT asks for the break; SIGTERM,
// SIGHUP and SIGQUIT give the terminal its mode back at once and ask for the
// end; SIGTSTP gives the mode back while the process is stopped; SIGWINCH
// reports a new window size; a crash (SIGSEGV, SIGABRT, ...) gives the mode
// back before the process dies. A handler only restores the mode and sets a flag
// (and wakes a waiting Read); the driver acts on the flags at its next call.
// A program that makes no console call within a second of an ending signal is
// ended there and then, with the same exit code (128 + the signal).
#pragma once

#include <string>
#include <string_view>

namespace host {

class ConsoleDevice {
 public:
  enum class ReadResult {
    Bytes,        // bytes were appended
    Timeout,      // nothing came in time
    End,          // the input has ended (end of a pipe or file, a terminal hung up)
    Interrupted,  // a signal came; look at the flags
  };

  // Opens /dev/tty, puts it in raw mode (no echo, no line editing, Ctrl-C a
  // byte, no output processing) and installs the signal handlers. Without a
  // controlling terminal, standard output and input are the device.
  // `withSignals` false: no handlers (a console used before the program was
  // started, e.g. by a unit test).
  void Open(bool withSignals);
  bool IsTerminal() const { return terminal_; }
  int OutputFd() const { return outputFd_; }

  // The terminal's mode back as it was at Open; the device stays usable.
  void RestoreMode();

  // The window's height: the terminal's rows, 25 when unknown.
  int WindowRows() const;

  // Writes every byte. After a failure (the terminal went away, the pipe's
  // reader ended) further output is dropped: the screen cannot report errors.
  void Write(std::string_view bytes);

  // Waits up to `timeoutMs` (-1: without limit, 0: only looks) for input or a
  // signal; appends what came to `bytes`.
  ReadResult Read(std::string& bytes, int timeoutMs);

  // The signal flags, each taken (cleared) by the call.
  static bool TakeBreakRequest();   // SIGINT
  static int TakeEndSignal();       // SIGTERM, SIGHUP or SIGQUIT; 0 for none
  static bool TakeResize();         // SIGWINCH

 private:
  bool terminal_ = false;
  bool outputFailed_ = false;
  int inputFd_ = 0;
  int outputFd_ = 1;
};

}  // namespace host

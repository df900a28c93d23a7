// The screen driver and the keyboard of the DOS console, over the console device.
//
// Output is gathered in a buffer and written in large pieces: when the buffer
// is full, before every wait for a key, at ClearLineEnd (the interactive
// updates of a progress line), when it has waited longer than a moment (also
// while the program works between console calls, through the flush timer),
// and at the end. While output flows, the keyboard is looked at every few
// milliseconds, so a Ctrl-C typed during a long listing stops it.
#include <chrono>
#include <cstdlib>
#include <string>

#include "dos.h"
#include "host/console_binding.h"
#include "host/console_device.h"
#include "host/console_flush_timer.h"
#include "host/host_process.h"
#include "key_decoder.h"
#include "teletype.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kFlushSize = 16 * 1024;  // large, yet small enough to keep the reader busy
constexpr auto kKeyCheckInterval = std::chrono::milliseconds(20);
constexpr auto kLongestHold = std::chrono::milliseconds(50);
// How long an Esc waits for the rest of a key's sequence before it counts alone.
constexpr int kEscapeWaitMs = 30;

class Console {
 public:
  void Bind(bool withSignals) {
    if (bound_) return;
    bound_ = true;
    device_.Open(withSignals);
    if (withSignals) FlushTimer::Start(device_.OutputFd());
    const bool terminal = device_.IsTerminal();
    teletype_ = console::Teletype(device_.WindowRows(), terminal ? console::Teletype::Screen::Terminal
                                                                 : console::Teletype::Screen::Stream);
    decoder_ = console::KeyDecoder(/*lineFeedIsEnter=*/!terminal);
    output_.reserve(kFlushSize * 4);
  }

  void Release() {
    InCall call(*this);
    FlushTimer::Stop();
    Flush();
    device_.RestoreMode();
    released_ = true;
  }

  // Writes `text`, then `lineEnd`; a break waiting is noticed before either.
  void Write(std::string_view text, std::string_view lineEnd = {}) {
    InCall call(*this);
    Ready();
    CheckKeysDuringOutput();
    if (output_.empty()) heldSince_ = Clock::now();
    teletype_.Write(text, output_);
    if (!lineEnd.empty()) teletype_.Write(lineEnd, output_);
    if (output_.size() >= kFlushSize || released_) Flush();
  }

  std::uint8_t ReadKey() {
    InCall call(*this);
    Ready();
    Flush();
    WaitForKey();
    const std::uint8_t key = decoder_.TakeKey();
    if (key == console::kCtrlC) Break();
    return key;
  }

  bool KeyWaiting() {
    InCall call(*this);
    Ready();
    if (decoder_.HasKey()) return true;
    ReadWaiting(0);
    // The start of a key's sequence: a moment for the rest, then it is a key either way.
    if (!decoder_.HasKey() && decoder_.Pending() && !inputEnded_) ReadWaiting(kEscapeWaitMs);
    if (decoder_.Pending() && !decoder_.HasKey()) decoder_.Decode(true);
    return decoder_.HasKey();
  }

  int CursorRow() {
    InCall call(*this);
    Ready();
    return teletype_.Row();
  }

  void MoveCursor(int column, int row) {
    InCall call(*this);
    Ready();
    teletype_.MoveCursor(column, row, output_);
  }

  void ClearLineEnd() {
    InCall call(*this);
    Ready();
    teletype_.ClearLineEnd(output_);
    Flush();
  }

  void PollBreak() {
    if (!bound_ || released_) return;
    InCall call(*this);
    Ready();
    CheckKeysDuringOutput();
  }

 private:
  // Marks a console call, so that the flush timer leaves the buffer alone
  // meanwhile (calls nest: the break stop writes through ConsoleWriteLine).
  class InCall {
   public:
    explicit InCall(Console& console) : console_(console) {
      if (console_.callDepth_++ == 0 && FlushTimer::EnterCall()) console_.output_.clear();
    }
    ~InCall() {
      if (--console_.callDepth_ == 0) FlushTimer::LeaveCall(console_.output_);
    }
    InCall(const InCall&) = delete;
    InCall& operator=(const InCall&) = delete;

   private:
    Console& console_;
  };

  // Binds a console used before the program was started (no terminal modes
  // changed, no handlers), and acts on the signals that came since the last call.
  void Ready() {
    if (!bound_) {
      Bind(/*withSignals=*/false);
      std::atexit([] { host::ReleaseConsole(); });
    }
    if (stopping_) return;
    if (const int number = ConsoleDevice::TakeEndSignal()) {
      stopping_ = true;
      FinishProcess(128 + number);
    }
    if (ConsoleDevice::TakeBreakRequest()) Break();
    if (ConsoleDevice::TakeResize()) teletype_.SetRows(device_.WindowRows());
    // Output does not wait long for more: a program that polls the keyboard
    // or works between writes still shows what it wrote.
    if (!output_.empty() && Clock::now() - heldSince_ >= kLongestHold) Flush();
  }

  [[noreturn]] void Break() {
    stopping_ = true;  // the "^C" that the stop writes must not look for a break again
    decoder_.Clear();
    dos::BreakStop();
  }

  void Flush() {
    if (output_.empty()) return;
    device_.Write(output_);
    output_.clear();
  }

  // A Ctrl-C among the keys typed ahead is the break, noticed at the next write.
  void CheckKeysDuringOutput() {
    if (stopping_) return;
    const auto now = Clock::now();
    if (now - lastKeyCheck_ >= kKeyCheckInterval) {
      lastKeyCheck_ = now;
      ReadWaiting(0);
    }
    if (decoder_.BreakWaiting()) Break();
  }

  // Takes what has arrived (waiting up to `timeoutMs`) into the decoder.
  void ReadWaiting(int timeoutMs) {
    if (inputEnded_) return;
    std::string bytes;
    switch (device_.Read(bytes, timeoutMs)) {
      case ConsoleDevice::ReadResult::Bytes:
        decoder_.Feed(bytes);
        decoder_.Decode(false);
        break;
      case ConsoleDevice::ReadResult::Timeout:
        // Only a real wait decides an Esc alone; a mere look leaves it open.
        if (timeoutMs > 0) decoder_.Decode(true);
        break;
      case ConsoleDevice::ReadResult::End:
        inputEnded_ = true;
        decoder_.Decode(true);
        break;
      case ConsoleDevice::ReadResult::Interrupted:
        Ready();
        break;
    }
  }

  // Until a key is decoded; the end of the input is the break, so a program
  // never hangs on input that cannot come.
  void WaitForKey() {
    while (!decoder_.HasKey()) {
      if (inputEnded_) Break();
      ReadWaiting(decoder_.Pending() ? kEscapeWaitMs : -1);
    }
  }

  int callDepth_ = 0;
  bool bound_ = false;
  bool released_ = false;
  bool stopping_ = false;
  bool inputEnded_ = false;
  ConsoleDevice device_;
  console::Teletype teletype_{25, console::Teletype::Screen::Stream};
  console::KeyDecoder decoder_;
  std::string output_;
  Clock::time_point heldSince_{};
  Clock::time_point lastKeyCheck_{};
};

Console& TheConsole() {
  static Console console;
  return console;
}

}  // namespace

void BindConsole() {
  TheConsole().Bind(/*withSignals=*/true);
  // Also an end that bypasses FinishProcess (exit from a library) gives the terminal back.
  std::atexit([] { host::ReleaseConsole(); });
}

void ReleaseConsole() { TheConsole().Release(); }

void PollBreak() { TheConsole().PollBreak(); }

}  // namespace host

namespace dos {

void ConsoleWrite(const Text& text) { host::TheConsole().Write(text); }

void ConsoleWriteLine(const Text& text) { host::TheConsole().Write(text, "\r\n"); }

std::uint8_t ReadKeyPress() { return host::TheConsole().ReadKey(); }

bool KeyWaiting() { return host::TheConsole().KeyWaiting(); }

int CursorRow() { return host::TheConsole().CursorRow(); }

void MoveCursor(int column, int row) { host::TheConsole().MoveCursor(column, row); }

void ClearLineEnd() { host::TheConsole().ClearLineEnd(); }

}  // namespace dos

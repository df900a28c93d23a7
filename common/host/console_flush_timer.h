// Writes out held screen output while the program works between console calls.
//
// The driver holds output to write it in large pieces. A program that writes a
// line and then works for a while (a walk through a large tree) must still
// show that line: a timer, started when held output is left behind at the end
// of a console call, writes it out from its signal handler if the program is
// still outside the console when it fires. Inside a console call the buffer is
// the driver's alone, so the handler never touches it there.
#pragma once

#include <string_view>

namespace host {

class FlushTimer {
 public:
  // Creates the timer for output written to `outputFd`; without it (it cannot
  // be made, or Start was not called) the other calls do nothing.
  static void Start(int outputFd);
  static void Stop();

  // At the start of a console call; true when the timer wrote the held output
  // since the last call (the caller then empties its buffer).
  static bool EnterCall();
  // At the end of a console call: `held` (which must stay unchanged until the
  // next EnterCall) may be written out once the program has been away a moment.
  static void LeaveCall(std::string_view held);
};

}  // namespace host

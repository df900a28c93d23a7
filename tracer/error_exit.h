// The one way headertracker ends a run from inside a routine that cannot go on.
#pragma once

#include <string_view>

namespace tracer {

// Exit codes of headertracker.
inline constexpr int kExitOk = 0;           // normal end, also help and usage
inline constexpr int kExitFault = 1;        // any FehlerMelden ending
inline constexpr int kExitNoFile = 10;      // missing source/path file, answer N, no output file
inline constexpr int kExitCloseFailed = 255;  // the report could not be written out

// Writes "ERROR: <text>: Not enough memory." (memory set) or "ERROR: <text>" on
// standard error and ends the program with kExitFault; open streams are
// flushed and closed, so the report keeps what was written before.
[[noreturn]] void FehlerMelden(std::string_view text, bool memory);

// Ends the program with the given code after flushing and closing every stream.
[[noreturn]] void EndProgram(int code);

}  // namespace tracer

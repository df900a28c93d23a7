// The ways a listing run ends by its own decision, and the return to the
// directory it started in.
#pragma once

#include "dos.h"

namespace sans {

// Exit code of an ending through ExitWithMessage: each reports a failure.
inline constexpr int kFailureExitCode = 1;

// Writes `message` and a line end, returns to InitialDir (RestoreInitialDir)
// and ends the program with exit code 1.
[[noreturn]] void ExitWithMessage(const dos::Text& message);

// Selects InitialDir's drive, then InitialDir itself; a failing change writes
// "Drive not valid - C:" or "Path not valid - C:\WORK" and the other still runs.
// Ends nothing.
void RestoreInitialDir();

// The return at the end of a listing: like RestoreInitialDir, but a failing
// change ends the program through ExitWithMessage with the same line.
void ReturnToInitialDir();

}  // namespace sans

// The screen driver's binding to the terminal, for the host's start and end.
#pragma once

namespace host {

// Takes over the terminal (or standard input and output without one).
void BindConsole();
// Writes out what is buffered and gives the terminal back in the mode it had.
// Safe to call more than once.
void ReleaseConsole();

}  // namespace host

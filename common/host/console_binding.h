// The screen driver's binding to the terminal, for the host's start and end.
#pragma once

namespace host {

// Takes over the terminal (or standard input and output without one).
void BindConsole();
// Writes out what is buffered and gives the terminal back in the mode it had.
// Safe to call more than once.
void ReleaseConsole();
// For host operations that take long between console calls (a directory
// search): ends the program through the break stop when a Ctrl-C was typed or
// SIGINT came, and writes out screen output that has waited. Cheap when called
// often.
void PollBreak();

}  // namespace host

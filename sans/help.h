// The help text of SANS.
#pragma once

namespace sans {

// Writes the banner and the usage (for "/?") and ends the program with exit
// code 0; the current directory is left alone, as nothing has changed yet.
[[noreturn]] void ShowHelp();

}  // namespace sans

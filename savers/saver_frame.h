// The frame that the two batch-file savers share: help, the output name,
// and the writing of names into batch lines.
#pragma once

#include "dos.h"

namespace savers {

// Writes the help: the banner with `title` between rules of 65 "-", then the
// usage with the program's own path. The caller ends the program.
void ShowHelp(const dos::Text& title);

// Ends the program with exit code 1, after its complaint has been printed:
// the name given was refused.
[[noreturn]] void EndRefused();

// The closing two lines of both files: "del <name> >nul" and an empty line,
// under the comment "REM Delete this file".
void WriteSelfDelete(const dos::Text& fullName);

}  // namespace savers

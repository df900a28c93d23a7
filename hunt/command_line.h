// HUNT's command line: the banner and help text, the error ending, and the
// reading of the arguments into SearchDrive and Pattern.
#pragma once

#include "dos.h"

namespace hunt {

// Writes the four banner lines (rule, title and credit, contact, rule), each
// 60 characters wide. The help text and the scan both begin with them.
void WriteBanner();

// Writes the help text, then ends the program with `exitCode`.
[[noreturn]] void ShowHelp(int exitCode);

// Writes an empty line (which only ends a line the cursor stands at the end
// of) and `message`, returns to InitialDir, then shows the help and ends the
// program with kExitFailure.
[[noreturn]] void ShowErrorAndHelp(const dos::Text& message);

// Sets SearchDrive and Pattern from the arguments, in upper case, or ends the
// program through the help. With C:\WORK current:
//   "tools" => C:, TOOLS;  "d:tools" or "D: tools" => D:, TOOLS;
//   "c:x:y" => C:, X:Y;  "/?", "/h", "D:" or nothing => help, exit 0;
//   "/x" => "Unknown option - /X";  "tools extra" => "Wrong parameter - EXTRA";
//   "sub\dir" => "Please enter only a single directory name." (these exit 1).
void ParseCommandLine();

}  // namespace hunt

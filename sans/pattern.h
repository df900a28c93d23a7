// The pattern argument turned into a current drive and directory plus a bare
// file pattern.
#pragma once

namespace sans {

// Changes to the drive and directory that listSettings.Pattern names and
// leaves only its file part there; with C:\WORK current:
//   "D:\X\*.EXE" => D:\X current, "*.EXE";   "C:" => "*.*";   "\" => C:\, "*.*"
//   "DOS" (a subdirectory) => C:\WORK\DOS, "*.*";   "DOS\" => C:\WORK\DOS, ""
// Ends the program with "Drive not valid - X:" or "Path not found - ..." when a
// part cannot be entered; a failing change to the root is the I/O error stop.
void ResolvePattern();

}  // namespace sans

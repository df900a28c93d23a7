// The test of a user-given file or directory name, its complaint line and the
// question before an existing file is overwritten.
#pragma once

#include <cstdint>

#include "dos.h"

namespace common {

// What a user-given name denotes. The values are part of the interface:
// callers pick the statuses to complain about by their digits ("2345").
enum PathStatus : std::uint8_t {
  FileExists = 0,    // an existing entry that is not a directory
  FileNotFound = 1,  // drive and directory valid, no entry of that name
  IsDirectory = 2,   // an existing directory
  NoFileName = 3,    // a drive alone, a directory ending in "\", "." or ".."
  PathInvalid = 4,   // the directory part cannot be made current
  DriveInvalid = 5,  // the drive cannot be selected or its root not reached
  Undecided = 6,     // working value while the test runs; never returned
};

// Classifies `name` and rewrites it in place into a full path: for statuses
// 0 to 2 the entry's path, for NoFileName the directory reached (a drive
// prefix with at most an extension stays as it is), for 4 and 5 unchanged.
// The current drive and every drive's directory are put back before it
// returns; when the final return fails, the I/O error stop ends the program.
// With C:\WORK current: "OUT.BAT" => C:\WORK\OUT.BAT (1 or 0); "C:" => C: (3);
// ".." => C:\WORK (3); "\NOSUCH\X.BAT" => unchanged (4); "E:X.BAT" with no
// E: => unchanged (5). A drive without a medium is invalid, with no prompt.
PathStatus ClassifyPath(dos::Text& name);

// True when the digit of `status` occurs in `selection`; then the complaint
// "PROG: PATH: <message>" has been written for the statuses 1 to 5.
// (TIMEKEEP, C:\WORK, IsDirectory, "2345") => true, prints
// "TIMEKEEP: C:\WORK: Filename is a valid directory".
bool ReportPathStatus(const dos::Text& progName, const dos::Text& path,
                      PathStatus status, const dos::Text& selection);

// True when the caller may create the file `name` (rewritten to its full
// path): it does not exist, or it exists and the user answered Y. False,
// with the complaint printed, for the statuses 2 to 5. On the answer N it
// prints an empty line and "PROG: File exists" and ends the program with
// exit code 1.
bool ConfirmOverwrite(const dos::Text& progName, dos::Text& name);

}  // namespace common

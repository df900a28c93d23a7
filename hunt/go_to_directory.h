// The tested change of drive and directory that every step of HUNT uses.
#pragma once

#include "dos.h"

namespace hunt {

// Makes `path` the current directory of its drive and that drive current, when
// it names a reachable directory; true then. Otherwise writes one line where
// the cursor stands ("HUNT: Q:\: Drive not valid", "HUNT: C:\WORK\A.TXT: Path
// not valid"), waits for a key, ends the line and changes nothing; false then.
// A path deeper than DOS allows (a directory part of more than 67 characters)
// is not valid. A change that fails although the test passed ends in the I/O
// error stop.
// "C:\WORK\" => C:\WORK current, true.
bool GoToDirectory(const dos::Text& path);

}  // namespace hunt

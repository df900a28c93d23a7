// The run of HUNT from start to end.
#pragma once

namespace hunt {

// Sets up the lists and the state, reads the command line, scans the search
// drive, and, when the scan finds nothing more to offer, returns to
// InitialDir and ends with "Sorry, no (more) fitting entry found :(" and
// exit code 1. Never returns.
[[noreturn]] void RunHunt();

}  // namespace hunt

// The program-wide state of HUNT: set once at start, read by every step of the run.
#pragma once

#include "dos.h"
#include "stack_rec.h"

namespace hunt {

// The current drive and directory at start, as GetCurrentDir(0) gives it:
// "C:\WORK", or "C:\" at the root. Empty until the run has taken it.
extern dos::Text InitialDir;
// The program's own name, the head of every path complaint ("HUNT").
extern dos::Text ProgName;
// The drive to scan, letter and colon ("D:"), taken from the argument untested.
extern dos::Text SearchDrive;
// The directory-name pattern in upper case, without its drive prefix ("TOOLS").
extern dos::Text Pattern;

// Directories found but not yet read; its first entry is read next.
extern StackList PendingList;
// The subdirectories found so far in the directory being read, in DOS order.
extern StackList ChildList;

// Exit codes of the program's own endings. A stop (I/O error, memory, break)
// ends with its own code instead.
inline constexpr int kExitDone = 0;     // help asked for, G, Q
inline constexpr int kExitFailure = 1;  // wrong arguments, no memory, nothing chosen

}  // namespace hunt

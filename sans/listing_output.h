// What a listing writes to the screen: headings, entries, summaries and the
// pause of /P, with the counters of listState.
#pragma once

#include <cstdint>

#include "dos.h"

namespace sans {

// The empty line and " Data medium in drive C is LABEL"; without /S also
// " Directory of C:\WORK" and an empty line. Sets LineCount to 1, or 3.
void WriteDriveHeading();

// With /S: an empty line, "Directory of " and WalkDir, an empty line, each
// counted; nothing with /B.
void WriteDirHeading();

// Writes one chosen entry: a normal line, a wide cell, or a bare name (a full
// path with /S, nothing for "." and ".."), in lower case with /L. Counts the
// entry (not with /B) and its line.
void ShowEntry(const dos::FoundEntry& entry);

// The summary line of a directory or of a walk. A count of 0 without /S ends
// the program with "File not found"; with /S it writes nothing. Closes an
// unfinished row of wide cells first.
void WriteDirSummary(std::int32_t count, std::int64_t bytes);

// Without /S the free bytes of the drive; with /S the totals block, or, when
// nothing was shown, "Directory of " InitialDir and "File not found".
void WriteFinalSummary();

// With /P and LineCount at 23: "Press a key to continue", waits for a key,
// sets LineCount to 1 and writes "(Continue C:\WORK)" after an empty line.
void PageCheck();

}  // namespace sans

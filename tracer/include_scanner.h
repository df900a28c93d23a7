// Scans one source file for include lines and adds the new entries to the include list.
#pragma once

#include <string_view>

#include "run_state.h"

namespace tracer {

// Result of DateiLesen.
inline constexpr int kNotReadable = -1;  // the file could not be opened; nothing read
inline constexpr int kNoEntries = 0;     // no include line, or stopped at a faulty one
inline constexpr int kKnownEntries = 1;  // include lines, all entries known already
inline constexpr int kNewEntries = 2;    // at least one entry was appended

// Reads the file name (relative to the current folder) and appends each
// include entry not yet in run.includes; with run.verbose, echoes the new
// entries on run.report under "==> name <==". A faulty include line is
// reported on run.messages as "Fehler in Eintrag: <line>" and ends the scan
// of this file. Ends the program through FehlerMelden on an include line
// without line end ("Kein Newline") or when no buffer can be had. A folder or
// a name with a NUL byte counts as a file that cannot be opened.
int DateiLesen(RunState& run, std::string_view name);

}  // namespace tracer

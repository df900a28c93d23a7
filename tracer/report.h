// The sections of the headertracker report.
#pragma once

#include "run_state.h"

namespace tracer {

// Writes "Zu durchsuchende Pfade:" with its rule and the path list, sorted
// first when run.sort is set.
void WriteSearchPaths(RunState& run);

// Writes the include, location and not-found sections, each only when its
// list has an entry; a section after the first begins with an empty line.
void WriteResults(RunState& run);

}  // namespace tracer

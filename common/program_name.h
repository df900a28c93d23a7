// The running program's own name, for the head of its complaints.
#pragma once

#include "dos.h"

namespace common {

// The name part of the program's path, as the system delivers it:
// C:\TOOLS\TIMEKEEP.EXE => TIMEKEEP, C:\T.EXE => T; empty when the system
// gives no program path.
dos::Text ProgramName();

}  // namespace common

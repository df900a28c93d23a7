// HUNT, the directory finder: the tool's entry point on the DOS host.
#include "dos.h"
#include "hunt_run.h"

void DosMain() { hunt::RunHunt(); }

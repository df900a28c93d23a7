// The run of SANS: read the command line, list, return to the start.
#include "command_line.h"
#include "dos.h"
#include "run_end.h"
#include "walk.h"

void DosMain() {
  sans::ParseCommandLine();
  sans::ListDirectory();
  sans::ReturnToInitialDir();
}

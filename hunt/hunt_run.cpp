// The run of HUNT in its order: set-up, command line, scan, close.
#include "hunt_run.h"

#include "command_line.h"
#include "dos.h"
#include "go_to_directory.h"
#include "hunt_state.h"
#include "program_name.h"
#include "scan_drive.h"
#include "stack_rec.h"

namespace hunt {

namespace {

const dos::Text kNothingMoreFound = "Sorry, no (more) fitting entry found :(";

// Back to the start directory, the progress line erased, the closing message.
[[noreturn]] void CloseWithoutChoice() {
  GoToDirectory(InitialDir);
  dos::MoveCursor(1, dos::CursorRow());
  dos::ClearLineEnd();
  dos::ConsoleWriteLine();
  dos::ConsoleWriteLine(kNothingMoreFound);
  dos::EndProgram(kExitFailure);
}

}  // namespace

void RunHunt() {
  NewStackList(PendingList);
  NewStackList(ChildList);
  InitialDir = dos::GetCurrentDir(0);
  ProgName = common::ProgramName();
  ParseCommandLine();
  AppendPath(PendingList, SearchDrive + "\\");
  ScanDrive();
  CloseWithoutChoice();
}

}  // namespace hunt

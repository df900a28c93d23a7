// The ways a listing run ends by its own decision, and the return to the
// directory it started in.
#include "run_end.h"

#include "list_settings.h"
#include "messages.h"

namespace sans {

namespace {
dos::Text InitialDrive() { return InitialDir.substr(0, 2); }
}  // namespace

void ExitWithMessage(const dos::Text& message) {
  dos::ConsoleWriteLine(message);
  RestoreInitialDir();
  dos::EndProgram(kFailureExitCode);
}

void RestoreInitialDir() {
  if (dos::ChangeDir(InitialDrive()) != dos::kSuccess)
    dos::ConsoleWriteLine(kDriveNotValid + InitialDrive());
  if (dos::ChangeDir(InitialDir) != dos::kSuccess)
    dos::ConsoleWriteLine(kPathNotValid + InitialDir);
}

void ReturnToInitialDir() {
  if (dos::ChangeDir(InitialDrive()) != dos::kSuccess)
    ExitWithMessage(kDriveNotValid + InitialDrive());
  if (dos::ChangeDir(InitialDir) != dos::kSuccess)
    ExitWithMessage(kPathNotValid + InitialDir);
}

}  // namespace sans

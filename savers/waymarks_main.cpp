// WAYMARKS: writes a batch file that later makes each drive's directory and
// the current drive what they are now, and then deletes itself.
#include "batch_line.h"
#include "dos.h"
#include "path_status.h"
#include "program_name.h"
#include "saver_frame.h"

namespace {

constexpr const char* kTitle = "WAYMARKS - Saves current path in a batch-file";

// True when drive `letter` can be selected and its root reached; then that
// drive is current (its directory unchanged) and `path` is its directory,
// "C:\WORK" or "C:\". Drives without a medium are skipped without a prompt.
bool ReadDrivePath(char letter, dos::Text& path) {
  dos::Text probe{letter, ':'};
  if (common::ClassifyPath(probe) == common::DriveInvalid) return false;
  const dos::ResultCode selected = dos::ChangeDir(probe);
  if (selected != dos::kSuccess) dos::IoErrorStop(selected);
  path = dos::GetCurrentDir(0);
  return true;
}

void WritePathFile(const dos::Text& fullName) {
  dos::CreateTextFile(fullName);
  dos::FileWriteLine("@echo off");
  dos::FileWriteLine("REM Automatic created file by WayMarks");
  dos::FileWriteLine("REM Path saved to return after a finished action");
  dos::FileWriteLine("");
  const dos::Text savedPlace = dos::GetCurrentDir(0);
  dos::FileWriteLine("REM Go to every former current path for each drive");
  for (char letter = 'c'; letter <= 'z'; ++letter) {
    dos::Text path;
    if (ReadDrivePath(letter, path)) dos::FileWriteLine("cd " + savers::BatchQuoted(path));
  }
  dos::FileWriteLine("");

  const dos::ResultCode back = dos::ChangeDir(savedPlace);
  if (back != dos::kSuccess) dos::IoErrorStop(back);
  dos::FileWriteLine("REM Go to the former current drive");
  dos::FileWriteLine(savedPlace.substr(0, 2));
  dos::FileWriteLine("");
  savers::WriteSelfDelete(fullName);
  dos::CloseTextFile();
}

}  // namespace

void DosMain() {
  if (dos::ArgCount() != 1) {
    savers::ShowHelp(kTitle);
    dos::EndProgram(0);
  }
  const dos::Text progName = common::ProgramName();
  dos::Text outputName = dos::ArgText(1);
  if (!common::ConfirmOverwrite(progName, outputName)) savers::EndRefused();

  WritePathFile(outputName);
  dos::EndProgram(0);
}

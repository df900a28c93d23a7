// TIMEKEEP: writes a batch file that later sets the DOS date back to today's
// and then deletes itself.
#include <string>

#include "dos.h"
#include "path_status.h"
#include "program_name.h"
#include "saver_frame.h"

namespace {

constexpr const char* kTitle = "TIMEKEEP - Saves current date in a batch-file";

// "date 5.3.1997": day, month and full year, no leading zeros.
dos::Text DateLine(const dos::SystemDate& date) {
  return "date " + std::to_string(date.day) + "." + std::to_string(date.month) + "." +
         std::to_string(date.year);
}

void WriteDateFile(const dos::Text& fullName) {
  dos::CreateTextFile(fullName);
  dos::FileWriteLine("@echo off");
  dos::FileWriteLine("REM Automatic created file by TimeKeep");
  dos::FileWriteLine("REM Date saved to set back after a change");
  dos::FileWriteLine("");
  dos::FileWriteLine("REM Set date back to the former one");
  dos::FileWriteLine(DateLine(dos::GetSystemDate()));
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

  const common::PathStatus status = common::ClassifyPath(outputName);
  if (common::ReportPathStatus(progName, outputName, status, "2345")) savers::EndRefused();
  if (!common::ConfirmOverwrite(progName, outputName)) savers::EndRefused();

  WriteDateFile(outputName);
  dos::EndProgram(0);
}

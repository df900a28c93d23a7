// A DOS program for tests only: runs the file-name test and a few DOS state
// changes through the real host layer and prints what came out.
//
//   path_status_probe classify NAME [SELECTION]
//                                     status, rewritten name, complaint (for
//                                     the statuses in SELECTION, "2345" when
//                                     none is given), drives
//   path_status_probe confirm NAME    the overwrite question; prints its result
//   path_status_probe cd PATH...      ChangeDir to each in turn (state for a test)
//   path_status_probe date Y M D      sets the DOS date
//   path_status_probe dirs            the directories of C: to E:, the current one
//   path_status_probe today           the DOS date as Y-M-D
#include <string>

#include "dos.h"
#include "path_status.h"

namespace {

constexpr const char* kProgName = "TIMEKEEP";

int Number(const dos::Text& text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// One line per drive C: to E:, then the current drive's directory.
void PrintDrives() {
  for (int drive = 3; drive <= 5; ++drive) dos::ConsoleWriteLine("dir=" + dos::GetCurrentDir(drive));
  dos::ConsoleWriteLine("current=" + dos::GetCurrentDir(0));
}

void Classify(dos::Text name, const dos::Text& selection) {
  const common::PathStatus status = common::ClassifyPath(name);
  dos::ConsoleWriteLine("status=" + std::to_string(status));
  dos::ConsoleWriteLine("name=" + name);
  const bool reported = common::ReportPathStatus(kProgName, name, status, selection);
  dos::ConsoleWriteLine(std::string("reported=") + (reported ? "1" : "0"));
  PrintDrives();
}

void Confirm(dos::Text name) {
  const bool usable = common::ConfirmOverwrite(kProgName, name);
  dos::ConsoleWriteLine(std::string("usable=") + (usable ? "1" : "0"));
  dos::ConsoleWriteLine("name=" + name);
}

void ChangeDirs() {
  for (int i = 2; i <= dos::ArgCount(); ++i) {
    const dos::ResultCode result = dos::ChangeDir(dos::ArgText(i));
    if (result != dos::kSuccess) dos::EndProgram(result);
  }
}

void SetDate() {
  const int year = Number(dos::ArgText(2));
  const int month = Number(dos::ArgText(3));
  const int day = Number(dos::ArgText(4));
  if (year < 0 || month < 0 || day < 0) dos::EndProgram(2);
  dos::EndProgram(dos::SetSystemDate(static_cast<std::uint16_t>(year),
                                     static_cast<std::uint16_t>(month),
                                     static_cast<std::uint16_t>(day)));
}

}  // namespace

void DosMain() {
  const dos::Text mode = dos::ArgText(1);
  if (mode == "classify") {
    Classify(dos::ArgText(2), dos::ArgCount() >= 3 ? dos::ArgText(3) : "2345");
  } else if (mode == "confirm") {
    Confirm(dos::ArgText(2));
  } else if (mode == "cd") {
    ChangeDirs();
  } else if (mode == "date") {
    SetDate();
  } else if (mode == "dirs") {
    PrintDrives();
  } else if (mode == "today") {
    const dos::SystemDate today = dos::GetSystemDate();
    dos::ConsoleWriteLine("today=" + std::to_string(today.year) + "-" + std::to_string(today.month) +
                          "-" + std::to_string(today.day));
  } else {
    dos::ConsoleWriteLine("usage: path_status_probe classify|confirm|cd|date|dirs|today ...");
    dos::EndProgram(2);
  }
}

// runbat: the stand-in for the DOS command interpreter. It carries out a
// batch file line by line on the host layer, so the DOS state it leaves
// (date, every drive's directory, the current drive) outlasts the run.
//
// With echo on, each line that does not begin with "@" is shown before it
// runs, after the prompt of DOS's default "$P$G" ("C:\WORK>cd D:\").
#include <string>

#include "batch_line.h"
#include "batch_source.h"
#include "dos.h"

namespace {

constexpr const char* kUsage = "Usage: runbat NAME (a batch file; a name with \"/\" is a host path)";
constexpr const char* kBadCommand = "Bad command or file name";
constexpr const char* kInvalidDate = "Invalid date";
constexpr const char* kInvalidDrive = "Invalid drive specification";
constexpr const char* kInvalidDirectory = "Invalid directory";
constexpr const char* kFileNotFound = "File not found";
constexpr const char* kAccessDenied = "Access denied";
constexpr const char* kParameterMissing = "Required parameter missing";

struct Interpreter {
  dos::Text batchName;
  bool echoOn = true;
};

// The command's own output; gone when it was redirected to NUL.
void Say(const savers::BatchCommand& command, const dos::Text& text) {
  if (!command.outputToNul) dos::ConsoleWriteLine(dos::CutTo(text));
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

void RunEcho(Interpreter& interpreter, const savers::BatchCommand& command) {
  if (!command.hasArgument) {
    Say(command, interpreter.echoOn ? "ECHO is on" : "ECHO is off");
    return;
  }
  dos::Text setting;
  for (char c : command.argument) {
    if (c != ' ' && c != '\t') setting += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  }
  if (setting == "on" || setting == "off") {
    interpreter.echoOn = setting == "on";
    return;
  }
  Say(command, command.argument);
}

void RunDate(const savers::BatchCommand& command) {
  if (!command.hasArgument) {
    const dos::SystemDate today = dos::GetSystemDate();
    Say(command, "Current date is " + TwoDigits(today.day) + "." + TwoDigits(today.month) + "." +
                     std::to_string(today.year));
    return;
  }
  const auto date = savers::ParseBatchDate(command.argument);
  if (!date || date->year > 0xFFFF ||
      dos::SetSystemDate(static_cast<std::uint16_t>(date->year), static_cast<std::uint16_t>(date->month),
                         static_cast<std::uint16_t>(date->day)) != dos::kSuccess) {
    Say(command, kInvalidDate);
  }
}

// "cd D:\X" sets D:'s directory; the current drive stays what it was.
void RunChangeDir(const savers::BatchCommand& command) {
  const dos::Text& path = command.argument;
  if (!command.hasArgument) {
    Say(command, dos::GetCurrentDir(0));
    return;
  }
  if (path.size() == 2 && path[1] == ':' && IsLetter(path[0])) {
    const int letter = path[0] >= 'a' ? path[0] - 'a' : path[0] - 'A';
    Say(command, dos::GetCurrentDir(letter + 1));
    return;
  }
  const dos::Text currentDrive = dos::GetCurrentDir(0).substr(0, 2);
  const dos::ResultCode result = dos::ChangeDir(path);
  dos::ChangeDir(currentDrive);
  if (result == dos::kInvalidDrive) {
    Say(command, kInvalidDrive);
  } else if (result != dos::kSuccess) {
    Say(command, kInvalidDirectory);
  }
}

void RunSelectDrive(const savers::BatchCommand& command) {
  if (dos::ChangeDir(command.word) != dos::kSuccess) Say(command, kInvalidDrive);
}

void RunDelete(const savers::BatchCommand& command) {
  if (!command.hasArgument) {
    Say(command, kParameterMissing);
    return;
  }
  const dos::ResultCode result = dos::DeleteFile(command.argument);
  if (result == dos::kFileNotFound || result == dos::kPathNotFound) {
    Say(command, kFileNotFound);
  } else if (result != dos::kSuccess) {
    Say(command, kAccessDenied);
  }
}

void RunLine(Interpreter& interpreter, const dos::Text& rawLine) {
  const dos::Text line = savers::ExpandPercents(rawLine, interpreter.batchName);
  const savers::BatchCommand command = savers::ParseBatchLine(line);
  if (command.kind == savers::BatchCommandKind::Empty) return;
  if (interpreter.echoOn && !command.quiet) {
    dos::ConsoleWriteLine();
    dos::ConsoleWriteLine(dos::CutTo(dos::GetCurrentDir(0) + ">" + line));
  }
  // Output into a file is more than this stand-in does.
  if (!command.redirectTarget.empty()) {
    dos::ConsoleWriteLine(kBadCommand);
    return;
  }
  switch (command.kind) {
    case savers::BatchCommandKind::Echo: RunEcho(interpreter, command); break;
    case savers::BatchCommandKind::Date: RunDate(command); break;
    case savers::BatchCommandKind::ChangeDir: RunChangeDir(command); break;
    case savers::BatchCommandKind::SelectDrive: RunSelectDrive(command); break;
    case savers::BatchCommandKind::Delete: RunDelete(command); break;
    case savers::BatchCommandKind::Unknown: dos::ConsoleWriteLine(kBadCommand); break;
    case savers::BatchCommandKind::Remark:
    case savers::BatchCommandKind::Empty: break;
  }
}

}  // namespace

void DosMain() {
  if (dos::ArgCount() != 1) {
    dos::ConsoleWriteLine(kUsage);
    dos::EndProgram(1);
  }
  auto source = savers::FindBatchFile(dos::ArgText(1));
  if (!source) {
    dos::ConsoleWriteLine(kBadCommand);
    dos::EndProgram(1);
  }
  Interpreter interpreter;
  interpreter.batchName = source->dosName;
  // A file that deletes itself simply has no next line.
  while (const auto line = savers::ReadNextLine(*source)) RunLine(interpreter, *line);
  dos::EndProgram(0);
}

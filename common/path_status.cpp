// Classifies a user-given name by walking to it with the DOS directory
// operations, and puts every drive's directory back afterwards.
#include "path_status.h"

#include <array>

namespace common {

namespace {

constexpr std::size_t kMaxDirPart = 67;
constexpr std::uint8_t kAnyEntryMask = 0x3F;
// An ending of its own that refused what the user asked for is no success.
constexpr int kRefusedExitCode = 1;

constexpr std::array<const char*, 7> kStatusMessages = {
    "",
    ": Path valid, file not found",
    ": Filename is a valid directory",
    ": Path valid, no filename",
    ": Path not valid",
    ": Drive not valid",
    "",
};
constexpr const char* kOverwriteQuestion = " exists, should I overwrite it (Y/N) ? ";
constexpr const char* kFileExists = ": File exists";

// Selects the drive of `prefix` ("D:") and checks that its root can be
// reached; the drive's own directory is put back and the drive stays current.
// On success `workDir` is that drive's directory.
bool DriveTest(const dos::Text& prefix, dos::Text& workDir) {
  if (dos::ChangeDir(prefix) != dos::kSuccess) return false;
  workDir = dos::GetCurrentDir(0);
  if (dos::ChangeDir("\\") != dos::kSuccess) return false;
  // A failure here is retried, and ignored, by the final return.
  dos::ChangeDir(workDir);
  return true;
}

// "\" stays "\", "\SUB\" => "\SUB", "SUB\" => "SUB", "X:\" stays "X:\".
dos::Text WithoutTrailingBackslash(dos::Text dir) {
  const auto colon = dir.find(':');
  const std::size_t colonPosition = colon == dos::Text::npos ? 0 : colon + 1;
  if (dir.size() > colonPosition + 1 && dir.back() == '\\') dir.pop_back();
  return dos::CutTo(dir, kMaxDirPart);
}

// Changes to `dir` (empty: stays); on failure goes back to `workDir`.
bool EnterDirectory(const dos::Text& dir, const dos::Text& workDir) {
  if (dir.empty()) return true;
  if (dos::ChangeDir(dir) == dos::kSuccess) return true;
  const dos::ResultCode back = dos::ChangeDir(workDir);
  if (back != dos::kSuccess) dos::IoErrorStop(back);
  return false;
}

// Looks the leaf up in the current directory, whatever its attributes.
PathStatus LookUpLeaf(const dos::Text& leaf) {
  dos::FoundEntry entry;
  if (dos::FindFirstEntry(leaf, kAnyEntryMask, entry) != dos::kSuccess) return FileNotFound;
  return (entry.attribute & dos::kAttrDirectory) != 0 ? IsDirectory : FileExists;
}

dos::Text UpperLetter(std::uint8_t key) {
  if (key >= 'a' && key <= 'z') key = static_cast<std::uint8_t>(key - ('a' - 'A'));
  return dos::Text(1, static_cast<char>(key));
}

// Waits for Y or N (either case); other keys, and both halves of an
// extended key, are dropped without echo.
char ReadYesOrNo() {
  for (;;) {
    const std::uint8_t key = dos::ReadKeyPress();
    if (key == 0) {
      dos::ReadKeyPress();  // the scan code, which may look like a letter
      continue;
    }
    const dos::Text letter = UpperLetter(key);
    if (letter == "Y" || letter == "N") return letter[0];
  }
}

// Prints an empty line and `message`, then ends the program as refused.
[[noreturn]] void FailWith(const dos::Text& message) {
  dos::ConsoleWriteLine();
  dos::ConsoleWriteLine(dos::CutTo(message));
  dos::EndProgram(kRefusedExitCode);
}

}  // namespace

PathStatus ClassifyPath(dos::Text& name) {
  PathStatus status = Undecided;
  const dos::Text startDir = dos::GetCurrentDir(0);
  dos::Text workDir = startDir;
  const dos::SplitName parts = dos::SplitFileName(name);
  dos::Text dir = parts.directory;

  if (!dir.empty()) {
    if (dir.size() >= 2 && dir[1] == ':') {
      const dos::Text prefix = dir.substr(0, 2);
      dir = dos::CutTo(dir.substr(2), kMaxDirPart);
      if (!DriveTest(prefix, workDir)) status = DriveInvalid;
    }
    if (status == Undecided && dir.empty() && parts.name.empty()) status = NoFileName;
    if (status == Undecided) {
      workDir = dos::GetCurrentDir(0);
      if (!EnterDirectory(WithoutTrailingBackslash(dir), workDir)) status = PathInvalid;
    }
  }

  if (status == Undecided && parts.name.empty()) {
    name = dos::GetCurrentDir(0);
    status = NoFileName;
  }

  if (status == Undecided) {
    const dos::Text leaf = parts.name + parts.extension;
    dos::Text full = dos::GetCurrentDir(0);
    if (full.empty() || full.back() != '\\') full += '\\';
    name = dos::CutTo(full + leaf);
    status = LookUpLeaf(leaf);
  }

  dos::ChangeDir(workDir);  // its error, if any, does not matter here
  const dos::ResultCode back = dos::ChangeDir(startDir);
  if (back != dos::kSuccess) dos::IoErrorStop(back);
  return status;
}

bool ReportPathStatus(const dos::Text& progName, const dos::Text& path,
                      PathStatus status, const dos::Text& selection) {
  const char digit = static_cast<char>('0' + status);
  if (selection.find(digit) == dos::Text::npos) return false;
  const char* message = status < kStatusMessages.size() ? kStatusMessages[status] : "";
  if (*message != '\0') dos::ConsoleWriteLine(dos::CutTo(progName + ": " + path + message));
  return true;
}

bool ConfirmOverwrite(const dos::Text& progName, dos::Text& name) {
  const PathStatus status = ClassifyPath(name);
  ReportPathStatus(progName, name, status, "2345");
  const bool usable = status == FileExists || status == FileNotFound;
  if (status == FileExists) {
    dos::ConsoleWrite(dos::CutTo(progName + ": " + name + kOverwriteQuestion));
    const char answer = ReadYesOrNo();
    dos::ConsoleWriteLine(dos::Text(1, answer));
    if (answer == 'N') FailWith(progName + kFileExists);
  }
  return usable;
}

}  // namespace common

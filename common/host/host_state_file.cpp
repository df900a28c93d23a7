// Reading and writing the DOS state file, atomically, never failing a run.
#include "host/host_state_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace host {
namespace {

// Keeps the DOS state as text: a header line, a date line and a line for each drive with a known
// directory. ReadStateFile loads the bytes and hands them to ParseState, which accepts the whole
// text or gives an empty state. WriteStateFile sends the text from FormatState to a temporary file
// and renames it into place. File errors are not passed on to the caller.
constexpr std::string_view kHeader = "doskit-state 1";
constexpr std::string_view kDateKey = "date-offset ";
constexpr std::size_t kMaxStateFile = 64 * 1024;
constexpr std::int64_t kMaxOffsetDays = 200 * 366;

bool ParseDirectoryLine(std::string_view line, SavedState& state) {
  // The shortest valid line has three characters, such as "C \" for the root of C:.
  if (line.size() < 3 || line[0] < 'A' || line[0] > 'Z' || line[1] != ' ' || line[2] != '\\') return false;
  for (char c : line.substr(2)) {
    // Without the cast, a letter such as 0x9A would be negative where char is signed and be
    // refused as a control character.
    if (static_cast<unsigned char>(c) < 0x20) return false;
  }
  state.directories[line[0] - 'A'] = dos::Text(line.substr(2));
  return true;
}

bool ParseDateLine(std::string_view line, SavedState& state) {
  line.remove_prefix(kDateKey.size());
  std::int64_t days = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), days);
  // The number must fill the rest of the line: "12x" stops at the "x" and is refused.
  if (error != std::errc() || end != line.data() + line.size()) return false;
  if (days > kMaxOffsetDays || days < -kMaxOffsetDays) return false;
  state.dateOffsetDays = days;
  return true;
}

void MakeFolders(const std::string& path) {
  // The search starts at 1 to skip the leading slash, and the last component is left out:
  // "/a/b/state" makes "/a" and "/a/b". Failures are ignored, as a folder often exists already; a
  // real problem shows when the file is opened.
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    mkdir(path.substr(0, slash).c_str(), 0700);
  }
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(std::size_t(written));
  }
  return true;
}

}  // namespace

SavedState ParseState(std::string_view text) {
  SavedState state;
  bool first = true;
  while (!text.empty()) {
    const auto end = text.find('\n');
    if (end == std::string_view::npos) return {};  // cut short
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    bool good;
    if (first) good = line == kHeader;
    else if (line.substr(0, kDateKey.size()) == kDateKey) good = ParseDateLine(line, state);
    else good = ParseDirectoryLine(line, state);
    if (!good) return {};
    first = false;
  }
  // An empty text never enters the loop, so a missing header is caught here.
  return first ? SavedState{} : state;
}

std::string FormatState(const SavedState& state) {
  std::string text(kHeader);
  text += '\n';
  text += kDateKey;
  text += std::to_string(state.dateOffsetDays);
  text += '\n';
  for (int i = 0; i < 26; ++i) {
    if (!state.directories[i]) continue;
    text += char('A' + i);
    text += ' ';
    text += *state.directories[i];
    text += '\n';
  }
  return text;
}

SavedState ReadStateFile(const std::string& path) {
  if (path.empty()) return {};
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string text;
  char buffer[4096];
  ssize_t got;
  while ((got = read(fd, buffer, sizeof buffer)) > 0 && text.size() < kMaxStateFile) text.append(buffer, std::size_t(got));
  close(fd);
  if (got < 0 || text.size() >= kMaxStateFile) return {};
  return ParseState(text);
}

void WriteStateFile(const std::string& path, const SavedState& state) {
  if (path.empty()) return;
  MakeFolders(path);
  // The process number keeps two runs from writing the same temporary file, and staying beside
  // `path` keeps the rename within one folder.
  const std::string temporary = path + ".tmp." + std::to_string(getpid());
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const bool written = WriteAll(fd, FormatState(state));
  // The close comes first because it can still report a failed write; only a complete file may
  // replace the old one.
  if (close(fd) != 0 || !written || rename(temporary.c_str(), path.c_str()) != 0) unlink(temporary.c_str());
}

}  // namespace host

// Fuzzes the text work of ExpandFileName and SplitFileName: a full path of
// upper case with no "." or ".." components, stable when expanded again, and
// a split whose parts keep their limits and put the name back together.
#include <string>
#include <vector>

#include "dos.h"
#include "file_names.h"
#include "fuzz_support.h"

namespace {

// The current directory of each drive, as GetCurrentDir gives it: drives
// A..H at their root, the others in a directory two levels down.
dos::Text CurrentDirOf(char letter) {
  if (letter <= 'H') return dos::Text{letter, ':', '\\'};
  return dos::Text{letter, ':', '\\'} + "WORK\\SUB~1";
}

std::vector<std::string> ComponentsOf(const std::string& path) {
  std::vector<std::string> components;
  fuzz::SplitAt(std::string_view(path).substr(3), '\\', [&](std::string_view c) { components.emplace_back(c); });
  return components;
}

void CheckExpanded(const dos::Text& name, const std::function<dos::Text(int)>& currentDir, char currentDrive) {
  const dos::Text full = dos::ExpandFileNameWith(name, currentDir);
  FUZZ_CHECK(full.size() >= 3 && full.size() <= 79);
  FUZZ_CHECK(full[1] == ':' && full[2] == '\\');
  const bool hasDrive = name.size() >= 2 && name[1] == ':';
  const char drive = hasDrive ? name[0] : currentDrive;
  FUZZ_CHECK(full[0] == ((drive >= 'a' && drive <= 'z') ? char(drive - 'a' + 'A') : drive));
  for (char c : full) FUZZ_CHECK(!(c >= 'a' && c <= 'z'));

  // A path cut at 79 characters may end in a cut-off name such as ".".
  const bool cut = full.size() == 79;
  std::vector<std::string> components = ComponentsOf(full);
  if (cut) components.pop_back();
  for (const std::string& component : components) FUZZ_CHECK(component != "." && component != "..");

  // Expanding a full path again changes nothing (empty components aside,
  // which DOS rejects anyway and which lose their trailing backslash).
  if (!cut && full.find("\\\\") == std::string::npos) {
    FUZZ_CHECK(dos::ExpandFileNameWith(full, currentDir) == full);
  }

  // A plain relative name lands in the drive's current directory.
  if (!name.empty() && name.find_first_of("\\:.") == std::string::npos) {
    dos::Text want = currentDir(0);
    if (want.size() > 3) want += '\\';
    for (char c : name) want += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    FUZZ_CHECK(full == dos::CutTo(want, 79));
  }
}

void CheckSplit(const dos::Text& path) {
  const dos::SplitName parts = dos::SplitFileName(path);
  FUZZ_CHECK(parts.directory.size() <= 67 && parts.name.size() <= 8 && parts.extension.size() <= 4);
  FUZZ_CHECK(parts.name.find_first_of("\\:.") == std::string::npos);
  FUZZ_CHECK(parts.extension.empty() || parts.extension[0] == '.');
  FUZZ_CHECK(parts.extension.find_first_of("\\:") == std::string::npos);

  const auto last = path.find_last_of("\\:");
  const std::size_t start = last == std::string::npos ? 0 : last + 1;
  FUZZ_CHECK(path.compare(0, parts.directory.size(), parts.directory) == 0);
  if (start <= 67) FUZZ_CHECK(parts.directory.size() == start);
  FUZZ_CHECK(path.compare(start, parts.name.size(), parts.name) == 0);
  const dos::Text rest = path.substr(start);
  const auto dot = rest.find('.');
  const bool fits = start <= 67 && (dot == std::string::npos ? rest.size() : dot) <= 8 &&
                    (dot == std::string::npos || rest.size() - dot <= 4);
  if (fits) FUZZ_CHECK(parts.directory + parts.name + parts.extension == path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char currentDrive = char('A' + data[0] % 26);
  const dos::Text name = dos::CutTo(dos::Text(fuzz::BytesOf(data + 1, size - 1)));
  const auto currentDir = [currentDrive](int drive) {
    if (drive == 0) return CurrentDirOf(currentDrive);
    if (drive < 1 || drive > 26) return dos::Text("?:\\");
    return CurrentDirOf(char('A' + drive - 1));
  };
  CheckExpanded(name, currentDir, currentDrive);
  CheckSplit(name);
  return 0;
}

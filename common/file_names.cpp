// DOS path names as text: ExpandFileName and SplitFileName, pure apart from
// asking for the drives' current directories.
#include "file_names.h"

namespace dos {
namespace {

constexpr std::size_t kMaxFullPath = 79;
// Counts the separator that closes the directory part.
constexpr std::size_t kMaxDirectoryPart = 67;
constexpr std::size_t kMaxNamePart = 8;
// The dot is one of the four, which leaves three characters for the extension itself.
constexpr std::size_t kMaxExtensionPart = 4;

bool EndsWith(const Text& text, std::string_view tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The directory part of a drive's current directory, without drive and root:
// "C:\WORK" => "WORK", "C:\" => "".
Text DirectoryOf(const Text& currentDir) { return currentDir.size() > 3 ? currentDir.substr(3) : Text(); }

// Drops a trailing "\." or "\.." (with the name before it) from what was copied.
void ResolveDots(Text& path) {
  if (EndsWith(path, "\\.")) {
    path.resize(path.size() - 2);
  } else if (EndsWith(path, "\\..")) {
    path.resize(path.size() - 3);
    while (!path.empty() && path.back() != '\\' && path.back() != ':') path.pop_back();
    // Takes the separator before the removed name as well: "C:\WORK\.." => "C:". At the root the
    // loop above stops at the colon, so ".." cannot climb past the drive.
    if (!path.empty() && path.back() == '\\') path.pop_back();
  }
}

}  // namespace

Text ExpandFileNameWith(const Text& name, const std::function<Text(int drive)>& currentDir) {
  char drive;
  Text rest;
  if (name.size() >= 2 && name[1] == ':') {
    drive = (name[0] >= 'a' && name[0] <= 'z') ? char(name[0] - 'a' + 'A') : name[0];
    rest = name.substr(2);
  } else {
    const Text current = currentDir(0);
    drive = current.empty() ? 'C' : current[0];
    rest = name;
  }
  Text path{drive, ':'};
  if (rest.empty() || rest[0] != '\\') {
    const bool isLetter = drive >= 'A' && drive <= 'Z';
    // Asks for the named drive's own directory, C being 3. A drive that is no letter has no such
    // number and starts at its root.
    const Text directory = isLetter ? DirectoryOf(currentDir(drive - 'A' + 1)) : Text();
    path += '\\';
    path += directory;
    if (!directory.empty()) path += '\\';
  }
  path += rest;

  Text result;
  for (char c : path) {
    // A backslash completes the component before it, so dots are resolved before it is appended;
    // the last component has none after it and is resolved below the loop.
    if (c == '\\') ResolveDots(result);
    result += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
  }
  ResolveDots(result);
  while (result.size() > 3 && result.back() == '\\') result.pop_back();
  // Resolving dots can leave a bare "C:", which gets its root back here.
  if (result.back() == ':') result += '\\';
  // Cutting last lets ".." shorten an overlong path first.
  return CutTo(result, kMaxFullPath);
}

Text ExpandFileName(const Text& name) { return ExpandFileNameWith(name, GetCurrentDir); }

SplitName SplitFileName(const Text& path) {
  const auto cut = path.find_last_of("\\:");
  const std::size_t start = cut == Text::npos ? 0 : cut + 1;
  // Searching from the start of the name keeps a dot in a directory out of it: "C:\A.B\C" has no
  // extension.
  const auto dot = path.find('.', start);
  SplitName parts;
  parts.directory = CutTo(path.substr(0, start), kMaxDirectoryPart);
  parts.name = CutTo(path.substr(start, dot == Text::npos ? Text::npos : dot - start), kMaxNamePart);
  if (dot != Text::npos) parts.extension = CutTo(path.substr(dot), kMaxExtensionPart);
  return parts;
}

}  // namespace dos

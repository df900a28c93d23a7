// The pattern argument turned into a current drive and directory plus a bare
// file pattern.
#include "pattern.h"

#include "dos.h"
#include "list_settings.h"
#include "messages.h"
#include "name_matching.h"
#include "run_end.h"

namespace sans {

namespace {

// True when `pattern` is the name of a subdirectory of the current directory.
bool NamesDirectory(const dos::Text& pattern) {
  if (pattern == "." || pattern == "..") return true;
  dos::FoundEntry entry;
  if (dos::FindFirstEntry(pattern, dos::kAttrDirectory, entry) != dos::kSuccess) return false;
  return common::UpperName(pattern) == entry.name && (entry.attribute & dos::kAttrDirectory);
}

}  // namespace

void ResolvePattern() {
  dos::Text& pattern = listSettings.Pattern;
  if (pattern.size() >= 2 && pattern[1] == ':') {
    dos::Text drive = pattern.substr(0, 2);
    if (dos::ChangeDir(drive) != dos::kSuccess) ExitWithMessage(kDriveNotValid + drive);
    pattern.erase(0, 2);
  }
  if (!pattern.empty() && pattern[0] == '\\') {
    dos::ResultCode result = dos::ChangeDir("\\");
    if (result != dos::kSuccess) dos::IoErrorStop(result);
    pattern.erase(0, 1);
  }
  if (pattern.empty()) pattern = "*.*";
  std::size_t lastBackslash = pattern.rfind('\\');
  if (lastBackslash != dos::Text::npos) {
    dos::Text directory = pattern.substr(0, lastBackslash);
    if (dos::ChangeDir(directory) != dos::kSuccess) ExitWithMessage(kPathNotFound + directory);
    // A pattern ending in "\" stays empty and matches nothing.
    pattern.erase(0, lastBackslash + 1);
  }
  if (NamesDirectory(pattern)) {
    if (dos::ChangeDir(pattern) != dos::kSuccess) ExitWithMessage(kPathNotFound + pattern);
    pattern = "*.*";
  }
}

}  // namespace sans

// The names of host folders as DOS sees them, read once and kept until the folder changes.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dos.h"

namespace host {

struct FolderEntry {
  std::string hostName;
  dos::Text dosName;
  bool isDirectory = false;  // a real folder; a link to one is not
};

// One folder's entries without "." and "..", in listing order: directories,
// then files, each by DOS name. Immutable once made, so a search may keep it.
struct FolderNames {
  std::vector<FolderEntry> entries;
  std::size_t directoryCount = 0;  // the directories come first
  dev_t device = 0;                // the folder's own device, mode and time,
  mode_t mode = 0;                 // current while the listing is
  time_t modified = 0;

  // The entry with that DOS name (upper case), or nullptr.
  const FolderEntry* FindDos(const dos::Text& dosName) const;
  // The entry with that host name, or nullptr.
  const FolderEntry* FindHost(const std::string& hostName) const;
};

// The names of the folder at `hostPath`, from the cache when the folder's
// identity and change times are what they were, or when it was found so a
// moment ago with nothing read from the host since. Nothing, with `error` set
// to the errno, when it cannot be read.
// With `folderFd` (the folder freshly opened), the folder is checked and read
// through it, from its current position.
std::shared_ptr<const FolderNames> ReadFolderNames(const std::string& hostPath, int& error, int folderFd = -1);

// The names of the folder at `hostPath` as last read, without asking the host
// whether they are still current: for a folder on the way to one that is then
// checked, whose host path resolving proves this one is still there. Nothing
// when none are cached or they were read while the folder was still changing.
std::shared_ptr<const FolderNames> CachedFolderNames(const std::string& hostPath);

// Drops what is cached for a folder this process has just changed.
void ForgetFolder(const std::string& hostPath);

// Grows whenever a cached listing is replaced or dropped: while it stays the
// same, every listing CachedFolderNames gave is still the one it gives.
std::uint64_t FolderCacheGeneration();

// Something was read from the host (an entry described): folders checked
// before are checked again when next used.
void NoteHostNews();

}  // namespace host

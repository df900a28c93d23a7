// The names of host folders as DOS sees them, read once and kept until the folder changes.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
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
  std::unordered_map<dos::Text, std::size_t> byDosName;
  std::unordered_map<std::string, std::size_t> byHostName;
};

// The names of the folder at `hostPath`, from the cache when the folder's
// identity and change times are what they were. Nothing, with `error` set to
// the errno, when it cannot be read.
std::shared_ptr<const FolderNames> ReadFolderNames(const std::string& hostPath, int& error);

// Drops what is cached for a folder this process has just changed.
void ForgetFolder(const std::string& hostPath);

}  // namespace host

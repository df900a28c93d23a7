// The DOS path of a host path, for programs given host paths on their command line.
#include "host/host_paths.h"

#include <unistd.h>

#include "dos_names.h"
#include "host/host_folders.h"
#include "host/host_resolve.h"
#include "settings_values.h"

namespace host {

std::optional<dos::Text> DosPathOfHostPath(const std::string& hostPath) {
  std::string absolute = hostPath;
  if (absolute.empty() || absolute.front() != '/') {
    char folder[4096];
    // Fails when the folder was removed or its path is longer than the buffer.
    if (!getcwd(folder, sizeof folder)) return std::nullopt;
    absolute = JoinHostPath(folder, hostPath);
  }
  const auto clean = dos::CleanRootPath(absolute);
  if (!clean) return std::nullopt;
  return DosPathOfHost(*clean);
}

std::optional<std::string> HostPathOfDosPath(const dos::Text& dosPath) {
  // Only the folder part is resolved as a directory, so the last name may be a file:
  // "D:\TOOLS\RUN.BAT" splits into "D:\TOOLS\" and "RUN.BAT".
  const FolderAndName parts = SplitLastName(dosPath);
  DosLocation folder;
  if (ResolveDirectory(parts.folder, folder) != dos::kSuccess) return std::nullopt;
  const std::string hostFolder = HostPathOf(State().drives[folder.drive], folder.steps);
  // A path ending in a backslash or colon names the folder itself.
  if (parts.name.empty()) return hostFolder;
  const auto key = dos::LookupKey(parts.name);
  if (!key) return std::nullopt;
  int error = 0;
  const auto names = ReadFolderNames(hostFolder, error);
  if (!names) return std::nullopt;
  const FolderEntry* found = names->FindDos(*key);
  if (!found) return std::nullopt;
  // The result carries the host's spelling of the entry, not the caller's.
  return JoinHostPath(hostFolder, found->hostName);
}

}  // namespace host

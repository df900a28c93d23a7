// DOS paths to host folders: drive prefix, current directory, and each component
// looked up without regard to case among the folder's DOS names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dos.h"
#include "host/host_state.h"

namespace host {

// A folder as DOS names it: its drive (0 = A:) and the path from the root.
struct DosLocation {
  int drive = 0;
  std::vector<PathStep> steps;
};

// The drive a DOS path names ("D:..." => 3, else the current drive) and the rest
// after the colon. 15 for a drive that does not exist.
dos::ResultCode SplitDrive(std::string_view dosPath, int& drive, std::string_view& rest);

// Resolves a DOS directory path ("D:\X\Y", "\X", "X\..", "D:", "" for the
// current directory; a trailing "\" is allowed). Fails with 15 for a missing
// drive, 152 for a drive without a medium, 3 for a component that is not there,
// not a folder (a link to a folder counts as one) or not a DOS name. Without
// `verify`, a folder reached without a lookup (the current one, "..", the root)
// is not checked, for callers that read it at once anyway. The folder the last
// lookup is made in is checked against the host; on a path without ".." after a
// lookup, the folders above it are taken from the name cache when it holds them
// (that folder's host path still leading to it proves them there).
dos::ResultCode ResolveDirectory(std::string_view dosPath, DosLocation& out, bool verify = true);

// A DOS path split into its folder part (up to the last "\" or ":") and the
// final name: "C:\X\A.TXT" => {"C:\X\", "A.TXT"}, "A.TXT" => {"", "A.TXT"}.
struct FolderAndName {
  std::string_view folder;
  std::string_view name;
};
FolderAndName SplitLastName(std::string_view dosPath);

// The DOS path of a host file or folder: "X:\DIR\NAME.EXT" on the drive whose
// root is the longest prefix; nothing when no drive holds it or a component
// cannot be read.
std::optional<dos::Text> DosPathOfHost(const std::string& hostPath);

// The drive whose root holds `hostPath` (longest prefix), or -1, with the rest
// of the path after the root split into host names.
int DriveOfHostPath(const std::string& hostPath, std::vector<std::string>& names);

// The DOS steps of host names below a drive's root; false when a folder cannot be read.
bool StepsOfHostNames(const Drive& drive, const std::vector<std::string>& names, std::vector<PathStep>& steps);

}  // namespace host

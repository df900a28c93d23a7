// The DOS machine state of one run: drives, current directories, date, memory, arguments.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dos.h"

namespace host {

// One component of a directory path: its DOS name and the host name behind it.
struct PathStep {
  dos::Text dosName;
  std::string hostName;
};

struct Drive {
  bool exists = false;
  bool hasMedium = false;
  std::string root;      // the host folder, lexically clean ("/" or "/srv/dos")
  std::string realRoot;  // the same with links resolved, to place physical paths
  std::optional<dos::Text> label;  // from the settings; else read from the root
  std::vector<PathStep> directory;  // the drive's current directory
};

inline constexpr int kDriveCount = 26;

struct HostState {
  std::array<Drive, kDriveCount> drives;
  int currentDrive = 2;  // 0 = A:
  std::string startFolder;  // host folder of the current directory at start
  std::string statePath;    // empty: no state file is kept
  std::string cdFile;       // empty: none is written
  std::int64_t dateOffsetDays = 0;
  std::uint64_t memoryLimit = 0;
  std::uint64_t memoryUsed = 0;
  std::vector<std::string> arguments;  // argv as given
};

// The one state of this process.
HostState& State();

// The host folder of a drive's path: root joined with the steps' host names.
std::string HostPathOf(const Drive& drive, const std::vector<PathStep>& steps);
// Joins a host folder and a name: ("/", "a") => "/a", ("/x", "a") => "/x/a".
std::string JoinHostPath(const std::string& folder, const std::string& name);
// The drive's letter: 0 => 'A'.
inline char DriveLetter(int index) { return char('A' + index); }

}  // namespace host

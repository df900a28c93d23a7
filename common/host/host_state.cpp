// The process's DOS state and the host paths it leads to.
#include "host/host_state.h"

namespace host {

// Holds the single state of the process, built on the first call, and turns a drive's root and
// path steps into a host path.
HostState& State() {
  static HostState state;
  return state;
}

std::string JoinHostPath(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + '/' + name;
}

std::string HostPathOf(const Drive& drive, const std::vector<PathStep>& steps) {
  std::size_t length = drive.root.size();
  for (const PathStep& step : steps) length += step.hostName.size() + 1;
  std::string path;
  path.reserve(length);
  path = drive.root;
  for (const PathStep& step : steps) {
    // The root "/" already ends in a slash, so the step "a" gives "/a" and not "//a".
    if (path.empty() || path.back() != '/') path += '/';
    path += step.hostName;
  }
  return path;
}

}  // namespace host

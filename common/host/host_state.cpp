// The process's DOS state and the host paths it leads to.
#include "host/host_state.h"

namespace host {

HostState& State() {
  static HostState state;
  return state;
}

std::string JoinHostPath(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + '/' + name;
}

std::string HostPathOf(const Drive& drive, const std::vector<PathStep>& steps) {
  std::string path = drive.root;
  for (const PathStep& step : steps) path = JoinHostPath(path, step.hostName);
  return path;
}

}  // namespace host

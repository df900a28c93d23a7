// The DOS path of a host path, for programs given host paths on their command line.
#include "host/host_paths.h"

#include <unistd.h>

#include "host/host_resolve.h"
#include "settings_values.h"

namespace host {

std::optional<dos::Text> DosPathOfHostPath(const std::string& hostPath) {
  std::string absolute = hostPath;
  if (absolute.empty() || absolute.front() != '/') {
    char folder[4096];
    if (!getcwd(folder, sizeof folder)) return std::nullopt;
    absolute = JoinHostPath(folder, hostPath);
  }
  const auto clean = dos::CleanRootPath(absolute);
  if (!clean) return std::nullopt;
  return DosPathOfHost(*clean);
}

}  // namespace host

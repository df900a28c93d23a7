// Host paths as DOS sees them, for programs that are given host paths.
#pragma once

#include <optional>
#include <string>

#include "dos.h"

namespace host {

// The DOS path of a host file or folder ("/srv/dos/Tools/run.bat" with D: at
// /srv/dos => "D:\TOOLS\RUN.BAT"); a relative path counts from the process's
// folder. Nothing when no drive holds it or a folder on the way cannot be read.
std::optional<dos::Text> DosPathOfHostPath(const std::string& hostPath);

// The host file or folder behind a DOS path, found as DOS finds it (the
// folder part resolved, the last name looked up case-blind among the folder's
// DOS names): "D:\TOOLS\RUN.BAT" => "/srv/dos/Tools/run.bat". Nothing when
// it is not there.
std::optional<std::string> HostPathOfDosPath(const dos::Text& dosPath);

}  // namespace host

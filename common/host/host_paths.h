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

}  // namespace host

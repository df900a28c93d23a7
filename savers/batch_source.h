// The batch file as the command interpreter reads it: one line at a time,
// the file opened afresh for each, so a file that deletes itself just ends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dos.h"

namespace savers {

struct BatchSource {
  dos::Text dosName;     // full DOS path, for %0 and the messages
  std::string hostPath;  // where the host layer keeps it
  std::uint64_t offset = 0;
  bool ended = false;    // an end-of-file character was met
};

// Finds the batch file `name`: a DOS name (".BAT" added when it has no
// extension), or a host path when it holds a "/". Nothing when it is not there.
std::optional<BatchSource> FindBatchFile(const dos::Text& name);

// The next line without its CR LF or LF; nothing at the end of the file, at
// an end-of-file character (26), or when the file is gone.
std::optional<dos::Text> ReadNextLine(BatchSource& source);

}  // namespace savers

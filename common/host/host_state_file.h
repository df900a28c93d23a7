// The file that keeps the DOS state between runs: each drive's directory and the date setting.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dos.h"

namespace host {

struct SavedState {
  std::int64_t dateOffsetDays = 0;
  std::array<std::optional<dos::Text>, 26> directories;  // "\WORK\SUB", "\" at the root
};

// The state in the file's text; a text that is damaged in any way gives the empty state.
SavedState ParseState(std::string_view text);
// The file's text for a state; ParseState reads it back unchanged.
std::string FormatState(const SavedState& state);

// The state kept at `path`; empty when the file is missing, unreadable or damaged.
SavedState ReadStateFile(const std::string& path);
// Writes the state through a temporary file beside `path` and a rename, making
// the folder when needed. A failure leaves the old file and is not reported.
void WriteStateFile(const std::string& path, const SavedState& state);

}  // namespace host

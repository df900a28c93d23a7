// The volume label of a drive: from its setting or from a .windows-label file in its root.
#pragma once

#include <cstdint>
#include <optional>

#include "dos.h"
#include "host/host_state.h"

namespace host {

struct VolumeLabel {
  dos::Text name;  // as a search gives it: a dot after the eighth character
  std::uint32_t timeStamp = 0;
};

// The drive's label, or nothing when it has none.
std::optional<VolumeLabel> LabelOf(const Drive& drive);

}  // namespace host

// Which directory entries a listing shows.
#pragma once

#include <cstdint>

#include "dos.h"
#include "list_settings.h"

namespace sans {

// True when an entry with `attribute` passes the /A options of `settings`:
//   no /A:      neither hidden nor system
//   /A:         at least one of the five bits;   /AH: hidden;   /ADS: d or s
//   /A-H:       not hidden (a negation admits everything not negated)
bool PassesAttributeFilter(const ListSettings& settings, std::uint8_t attribute);

// True when `entry` is shown: it passes the filter, and whether its name
// matches the pattern differs from /I.
bool IsShown(const ListSettings& settings, const dos::FoundEntry& entry);

}  // namespace sans

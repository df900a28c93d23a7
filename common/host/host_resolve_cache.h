// Absolute DOS paths resolved before, kept with what their walk relied on, so a
// path met again is not walked again while none of that has changed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_folders.h"
#include "host/host_state.h"

namespace host {

// What a walk from a drive's root found: its steps, and the folder the last
// lookup was made in with the listing it was made in.
struct ResolvedPath {
  std::vector<PathStep> steps;
  std::string lastFolder;
  std::shared_ptr<const FolderNames> lastNames;
};

// The steps `rest` (a path from the root of `drive`: "\A\B", "\A\B\") led to when
// it was last kept, when no listing has left the folder cache since and the
// last folder is unchanged now (checked as a walk checks it); false otherwise.
bool RecallResolvedPath(int drive, std::string_view rest, std::vector<PathStep>& steps);

// Keeps what the walk of `rest` found. Only for a walk that took its listings
// from the cache, settled ones, through no link, ending in a lookup.
void KeepResolvedPath(int drive, std::string_view rest, ResolvedPath path);

}  // namespace host

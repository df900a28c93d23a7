// GoToDirectory: test the path, complain and wait, or change to it.
#include "go_to_directory.h"

#include "hunt_state.h"
#include "key_press.h"
#include "path_status.h"

namespace hunt {

namespace {

// Only the path complaints: a file or a missing name is no directory to enter.
const dos::Text kReportedStatuses = "45";

// The file-name test holds at most this much of a directory part; a longer one
// is cut and names another directory (an ancestor, on a deep host tree), which
// the scan would then read again and again.
constexpr std::size_t kMaxDirectoryPart = 67;

// True when the directory part of `path`, its closing "\" aside, fits whole.
bool DirectoryPartFits(const dos::Text& path) {
  const auto last = path.find_last_of("\\:");
  return last == dos::Text::npos || last <= kMaxDirectoryPart;
}

}  // namespace

bool GoToDirectory(const dos::Text& path) {
  dos::Text target = dos::CutTo(path);
  common::PathStatus status = DirectoryPartFits(target) ? common::ClassifyPath(target) : common::PathInvalid;
  if (status == common::FileExists || status == common::FileNotFound) {
    status = common::PathInvalid;
  }
  if (common::ReportPathStatus(ProgName, target, status, kReportedStatuses)) {
    ReadKeyCharacter();
    dos::ConsoleWriteLine();
    return false;
  }
  const dos::ResultCode result = dos::ChangeDir(target);
  if (result != dos::kSuccess) dos::IoErrorStop(result);
  return true;
}

}  // namespace hunt

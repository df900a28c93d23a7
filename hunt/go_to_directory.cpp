// GoToDirectory: test the path, complain and wait, or change to it.
#include "go_to_directory.h"

#include "hunt_state.h"
#include "key_press.h"
#include "path_status.h"

namespace hunt {

namespace {

// Only the path complaints: a file or a missing name is no directory to enter.
const dos::Text kReportedStatuses = "45";

}  // namespace

bool GoToDirectory(const dos::Text& path) {
  dos::Text target = dos::CutTo(path);
  common::PathStatus status = common::ClassifyPath(target);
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

// The walk over the directory, or with /S the tree below it, that hands each
// shown entry to the output.
#include "walk.h"

#include "dir_stack.h"
#include "dos.h"
#include "list_settings.h"
#include "list_state.h"
#include "listing_output.h"
#include "messages.h"
#include "run_end.h"
#include "selection.h"

namespace sans {

namespace {

// Every entry but the volume label.
constexpr std::uint8_t kAllEntries = 0x37;

void ListOneDirectory() {
  dos::FoundEntry entry;
  dos::ResultCode result = dos::FindFirstEntry("*.*", kAllEntries, entry);
  listState.ShownCount = 0;
  listState.ShownBytes = 0;
  for (; result == dos::kSuccess; result = dos::FindNextEntry(entry))
    if (IsShown(listSettings, entry)) ShowEntry(entry);
  if (listSettings.BareFormat) return;
  WriteDirSummary(listState.ShownCount, listState.ShownBytes);
  WriteFinalSummary();
}

bool IsSubdirectory(const dos::FoundEntry& entry) {
  return (entry.attribute & dos::kAttrDirectory) && entry.name != "." && entry.name != "..";
}

// Lists WalkDir, the current directory, and puts its subdirectories on
// `found` in the order they come.
void ListWalkDir(DirStack& found) {
  dos::FoundEntry entry;
  dos::ResultCode result = dos::FindFirstEntry("*.*", kAllEntries, entry);
  listState.ShownCount = 0;
  listState.ShownBytes = 0;
  listState.WideColumn = 0;
  for (; result == dos::kSuccess; result = dos::FindNextEntry(entry)) {
    // Hidden and unmatched subdirectories are entered all the same.
    if (IsSubdirectory(entry)) PushDir(found, dos::ExpandFileName(entry.name));
    if (!IsShown(listSettings, entry)) continue;
    if (listState.ShownCount == 0) WriteDirHeading();
    ShowEntry(entry);
  }
}

void ListTree() {
  listState.TotalShownCount = 0;
  listState.TotalShownBytes = 0;
  DirStack pending = CreateDirStack();
  DirStack found = CreateDirStack();
  PushDir(pending, dos::GetCurrentDir(0));
  while (!DirStackEmpty(pending)) {
    listState.WalkDir = PopDir(pending);
    if (dos::ChangeDir(listState.WalkDir) != dos::kSuccess)
      ExitWithMessage(kDriveNotValid + listState.WalkDir);
    ListWalkDir(found);
    // Reversed onto the pending stack, the first subdirectory comes next.
    while (!DirStackEmpty(found)) PushDir(pending, PopDir(found));
    if (!listSettings.BareFormat) WriteDirSummary(listState.ShownCount, listState.ShownBytes);
    listState.TotalShownCount += listState.ShownCount;
    listState.TotalShownBytes += listState.ShownBytes;
  }
  if (!listSettings.BareFormat) WriteFinalSummary();
}

}  // namespace

void ListDirectory() {
  listState.WideColumn = 0;
  listState.LineCount = 0;
  if (!listSettings.BareFormat) WriteDriveHeading();
  if (listSettings.Recurse) ListTree();
  else ListOneDirectory();
}

}  // namespace sans

// ScanDrive: depth-first pre-order walk of one drive, offering every hit.
#include "scan_drive.h"

#include <cstdint>

#include "command_line.h"
#include "dos.h"
#include "go_to_directory.h"
#include "hunt_state.h"
#include "key_press.h"
#include "name_matching.h"
#include "stack_rec.h"

namespace hunt {

namespace {

const dos::Text kProgress = "Scanning ...";
const dos::Text kHitPrompt = "C)ontinue Search, G)o to Directory, Q)uit  > ";
const dos::Text kAllEntries = "*.*";
// Directories and hidden entries besides the plain ones; system entries and
// the volume label stay out, so nothing below a system directory is read.
constexpr std::uint8_t kScanMask = dos::kAttrDirectory | dos::kAttrHidden;

// Writes the progress text where the cursor stands and clears the rest of the line.
void ShowProgress() {
  dos::ConsoleWrite(kProgress);
  dos::ClearLineEnd();
}

// Erases the line the cursor is on and puts the cursor at its start.
void ClearCurrentLine() {
  dos::MoveCursor(1, dos::CursorRow());
  dos::ClearLineEnd();
}

// Waits for C, G or Q in either case; every other key is dropped unseen.
char ReadHitAnswer() {
  for (;;) {
    std::uint8_t key = ReadKeyCharacter();
    if (key >= 'a' && key <= 'z') key = static_cast<std::uint8_t>(key - ('a' - 'A'));
    if (key == 'C' || key == 'G' || key == 'Q') return static_cast<char>(key);
  }
}

// The hit dialogue. Returns on C, with the prompt line turned back into the
// progress line; G and Q end the program.
void OfferHit(const dos::Text& hitPath) {
  ClearCurrentLine();
  dos::ConsoleWriteLine(hitPath);
  dos::ConsoleWrite(kHitPrompt);
  const char answer = ReadHitAnswer();
  dos::ConsoleWrite(dos::Text(1, answer));
  if (answer == 'G') {
    dos::ConsoleWriteLine();
    GoToDirectory(hitPath);
    dos::EndProgram(kExitDone);
  }
  if (answer == 'Q') {
    dos::ConsoleWriteLine();
    GoToDirectory(InitialDir);
    dos::EndProgram(kExitDone);
  }
  dos::MoveCursor(1, dos::CursorRow());
  ShowProgress();
}

bool IsSubdirectory(const dos::FoundEntry& entry) {
  return (entry.attribute & dos::kAttrDirectory) != 0 && entry.name != "." && entry.name != "..";
}

// Reads the current directory: every subdirectory into the child list, each
// hit offered as it is met.
void ReadCurrentDirectory() {
  dos::FoundEntry entry;
  dos::ResultCode result = dos::FindFirstEntry(kAllEntries, kScanMask, entry);
  while (result == dos::kSuccess) {
    if (IsSubdirectory(entry)) {
      const dos::Text path = dos::ExpandFileName(entry.name);
      AppendPath(ChildList, path);
      if (common::NameMatches(Pattern, entry.name)) OfferHit(path);
    }
    result = dos::FindNextEntry(entry);
  }
}

}  // namespace

void ScanDrive() {
  WriteBanner();
  ShowProgress();
  while (HasEntries(PendingList)) {
    dos::Text directory = PopPath(PendingList);
    if (directory.empty() || directory.back() != '\\') directory = dos::CutTo(directory + '\\');
    if (!GoToDirectory(directory)) continue;
    ReadCurrentDirectory();
    SpliceChildren(PendingList, ChildList);
  }
  dos::ClearLineEnd();
}

}  // namespace hunt

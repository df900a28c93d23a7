// What a listing writes to the screen: headings, entries, summaries and the
// pause of /P, with the counters of listState.
#include "listing_output.h"

#include "entry_text.h"
#include "list_settings.h"
#include "list_state.h"
#include "messages.h"
#include "name_matching.h"
#include "run_end.h"

namespace sans {

namespace {

constexpr std::uint16_t kLinesPerPage = 23;
constexpr std::uint16_t kCellsPerRow = 5;

// The volume label of the current drive, without the dot DOS puts after its
// eighth character; empty when there is none.
dos::Text VolumeLabel() {
  dos::FoundEntry entry;
  if (dos::FindFirstEntry("*.*", dos::kAttrVolumeLabel, entry) != dos::kSuccess) return {};
  dos::Text label = entry.name;
  if (label.size() > 8) label.erase(8, 1);
  return label;
}

// Writes a counted line with its line end.
void WriteCountedLine(const dos::Text& text) {
  dos::ConsoleWriteLine(text);
  ++listState.LineCount;
  PageCheck();
}

// The bare text of an entry: its name, or with /S its full path ("" for "."
// and ".."), with LF CR after it.
dos::Text BareText(const dos::FoundEntry& entry) {
  dos::Text text = entry.name;
  if (listSettings.Recurse)
    text = (entry.name == "." || entry.name == "..") ? dos::Text{} : dos::ExpandFileName(entry.name);
  if (text.empty()) return text;
  ++listState.LineCount;
  return text + "\n\r";
}

dos::Text WideText(const dos::FoundEntry& entry) {
  ++listState.ShownCount;
  listState.ShownBytes += std::int64_t(entry.size);
  if (++listState.WideColumn == kCellsPerRow) {
    listState.WideColumn = 0;
    ++listState.LineCount;
  }
  return WideCell(entry);
}

dos::Text NormalText(const dos::FoundEntry& entry) {
  ++listState.ShownCount;
  if (!(entry.attribute & dos::kAttrDirectory)) listState.ShownBytes += std::int64_t(entry.size);
  ++listState.LineCount;
  return NormalLine(entry);
}

}  // namespace

void WriteDriveHeading() {
  dos::Text directory = dos::GetCurrentDir(0);
  listState.LineCount = 1;
  dos::Text label = VolumeLabel();
  dos::ConsoleWriteLine();
  dos::ConsoleWriteLine(kDataMedium + common::UpperName(directory.substr(0, 1)) + kLabelIs + label);
  if (listSettings.Recurse) return;
  dos::ConsoleWriteLine(std::string(" ") + kDirectoryOf + directory);
  dos::ConsoleWriteLine();
  listState.LineCount += 2;
}

void WriteDirHeading() {
  if (listSettings.BareFormat) return;
  WriteCountedLine({});
  WriteCountedLine(kDirectoryOf + listState.WalkDir);
  WriteCountedLine({});
}

void ShowEntry(const dos::FoundEntry& entry) {
  dos::Text text = listSettings.WideFormat   ? WideText(entry)
                   : listSettings.BareFormat ? BareText(entry)
                                             : NormalText(entry);
  if (listSettings.LowerCaseOutput) common::LowerName(text);
  if (!text.empty()) dos::ConsoleWrite(text);
  PageCheck();
}

void WriteDirSummary(std::int32_t count, std::int64_t bytes) {
  if (count == 0 && !listSettings.Recurse) ExitWithMessage(kFileNotFound);
  if (count <= 0) return;
  if (listSettings.WideFormat && listState.WideColumn > 0) WriteCountedLine({});
  WriteCountedLine(DirSummaryLine(count, bytes));
}

void WriteFinalSummary() {
  if (!listSettings.Recurse) {
    dos::ConsoleWriteLine(FreeBytesLine(dos::DiskFreeBytes(0)));
    return;
  }
  if (listState.TotalShownCount == 0) {
    dos::ConsoleWriteLine();
    dos::ConsoleWriteLine(kDirectoryOf + InitialDir);
    dos::ConsoleWriteLine();
    dos::ConsoleWriteLine(kFileNotFound);
    return;
  }
  WriteCountedLine({});
  WriteCountedLine(kShownTotal);
  listState.WideColumn = 0;
  WriteDirSummary(listState.TotalShownCount, listState.TotalShownBytes);
}

void PageCheck() {
  if (listState.LineCount != kLinesPerPage || !listSettings.PauseEachScreen) return;
  dos::ConsoleWriteLine(kPressAKey);
  dos::ReadKeyPress();
  listState.LineCount = 1;
  dos::ConsoleWriteLine();
  dos::ConsoleWriteLine(kContinue + dos::GetCurrentDir(0) + ")");
}

}  // namespace sans

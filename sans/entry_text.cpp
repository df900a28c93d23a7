// The texts of the listing lines: an entry in the normal and the wide
// format, and the summary lines.
#include "entry_text.h"

#include <algorithm>
#include <string>

#include "messages.h"
#include "text_ops.h"

namespace sans {

namespace {

constexpr int kNameField = 9;        // name part and its blank
constexpr int kDirMarkerColumn = 13; // "<DIR>" follows this many characters
constexpr int kSizeEnd = 26;         // the last column of the size
constexpr int kDateColumn = 27;      // characters before the date
constexpr int kWideCell = 16;
constexpr int kCountEnd = 9;
constexpr int kByteSumWidth = 15;
constexpr int kFreeBytesEnd = 34;

bool IsDirectory(const dos::FoundEntry& entry) {
  return (entry.attribute & dos::kAttrDirectory) != 0;
}

// "COMMAND  COM", or "." and ".." as they are.
dos::Text NameColumns(const dos::Text& name) {
  if (name == "." || name == "..") return name;
  dos::SplitName parts = dos::SplitFileName(name);
  dos::Text text = parts.name;
  FillTo(text, kNameField);
  if (!parts.extension.empty()) text += parts.extension.substr(1, 3);
  return text;
}

// "09.04.94   06:20" from a packed date (high half) and time (low half).
dos::Text StampColumns(std::uint32_t stamp) {
  unsigned time = stamp & 0xFFFF;
  unsigned date = stamp >> 16;
  return TwoDigits(date & 0x1F) + "." + TwoDigits((date >> 5) & 0x0F) + "." +
         TwoDigits(1980 + (date >> 9)) + "   " + TwoDigits(time >> 11) + ":" +
         TwoDigits((time >> 5) & 0x3F);
}

}  // namespace

dos::Text NormalLine(const dos::FoundEntry& entry) {
  dos::Text text = NameColumns(entry.name);
  FillTo(text, kDirMarkerColumn);
  if (IsDirectory(entry)) text += kDirMarker;
  FillTo(text, kDateColumn);
  if (!IsDirectory(entry)) {
    dos::Text size = GroupThousands(std::to_string(entry.size));
    // The size may take the columns of "<DIR>" but never those of the name.
    int keep = std::max(kSizeEnd - int(size.size()), kDirMarkerColumn);
    text.resize(std::size_t(keep));
    text += size;
    text += ' ';
  }
  text += StampColumns(entry.timeStamp);
  text += "\r\n";
  return text;
}

dos::Text WideCell(const dos::FoundEntry& entry) {
  dos::Text text = IsDirectory(entry) ? "[" + entry.name + "]" : entry.name;
  FillTo(text, kWideCell);
  return text;
}

dos::Text DirSummaryLine(std::int32_t count, std::int64_t bytes) {
  dos::Text countText = std::to_string(count);
  dos::Text bytesText = GroupedNumber(bytes);
  dos::Text line;
  AddBlanks(line, kCountEnd - int(countText.size()));
  line += countText;
  line += kFiles;
  AddBlanks(line, kByteSumWidth - int(bytesText.size()));
  line += bytesText;
  line += kBytes;
  return line;
}

dos::Text FreeBytesLine(std::int64_t freeBytes) {
  dos::Text number = GroupedNumber(freeBytes);
  dos::Text line;
  AddBlanks(line, kFreeBytesEnd - int(number.size()));
  line += number;
  line += kBytesFree;
  return line;
}

}  // namespace sans

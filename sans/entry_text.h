// The texts of the listing lines: an entry in the normal and the wide
// format, and the summary lines.
#pragma once

#include <cstdint>

#include "dos.h"

namespace sans {

// The normal line of an entry, with its CR LF: name in columns 1-8, extension
// in 10-12, "<DIR>" in 14-18 or the grouped size ending in column 26, date
// (day.month.year) in 28-35, time (hour:minute) in 39-43. A size of more than
// 13 characters moves the date and time right instead of cutting the name.
//   COMMAND.COM, 54645 bytes, 9.4.1994 6:20 =>
//   "COMMAND  COM       54.645 09.04.94   06:20\r\n"
dos::Text NormalLine(const dos::FoundEntry& entry);

// The wide cell of an entry: its name, "[DOS]" for a directory, filled to 16.
dos::Text WideCell(const dos::FoundEntry& entry);

// A summary line without line end: the count ending in column 9, the byte sum
// grouped and ending in column 34 (longer numbers move right).
// (3, 1234) => "        3 Datei(en)          1.234 Byte"
dos::Text DirSummaryLine(std::int32_t count, std::int64_t bytes);

// The free-bytes line without line end, the number ending in column 34.
// 1234567 => "                         1.234.567 Byte frei"
dos::Text FreeBytesLine(std::int64_t freeBytes);

}  // namespace sans

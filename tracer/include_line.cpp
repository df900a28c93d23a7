// Finding and checking the name on an include line.
#include "include_line.h"

namespace tracer {

namespace {
// The trailing blank is part of the comparison, which is why "#include<a.h>" and a tab behind the
// word are no include lines.
constexpr std::string_view kDirective = "#include ";
constexpr std::string_view kBlank = " ";
}  // namespace

int ZeichenPosition(std::string_view text, std::string_view set) {
  const std::size_t found = text.find_first_of(set);
  return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

LineCheck CheckIncludeLine(std::string_view line, std::string_view delimiters) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos || line.substr(start, kDirective.size()) != kDirective) {
    return {LineKind::kNoInclude, {}};
  }
  // Starts on the directive's own blank, so the loop passes one or many alike: in "#include <a.h>"
  // it goes from 8 to 9.
  std::size_t opening = start + kDirective.size() - 1;
  while (opening < line.size() && line[opening] == ' ') ++opening;

  // When only blanks follow, opening equals the line length; the rest is then empty and the check
  // below finds it faulty.
  const std::string_view from_opening = line.substr(opening);
  if (ZeichenPosition(from_opening, delimiters) != 0) return {LineKind::kFaulty, {}};
  const std::string_view behind = from_opening.substr(1);
  const int closing = ZeichenPosition(behind, delimiters);
  if (closing == -1) return {LineKind::kFaulty, {}};
  const int blank = ZeichenPosition(behind, kBlank);
  if (blank != -1 && blank < closing) return {LineKind::kFaulty, {}};

  // Comes after the delimiter checks, so "#include <a.h" is faulty rather than a missing line end.
  if (from_opening.find('\n') == std::string_view::npos) return {LineKind::kNoNewline, {}};
  // closing counts from behind the opening delimiter, so both delimiters add 2: "<a.h>" has
  // closing 3 and length 5.
  return {LineKind::kEntry, from_opening.substr(0, static_cast<std::size_t>(closing) + 2)};
}

}  // namespace tracer

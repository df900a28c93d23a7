// Fuzzes the batch runner's reading of a batch file: the lines it reads back,
// the percent rules, the split of any line into its command, and the lines
// the savers write, which must come back as the commands they were meant as.
#include <string>
#include <vector>

#include "batch_line.h"
#include "batch_source.h"
#include "dos_names.h"
#include "fuzz_support.h"

namespace {

using savers::BatchCommandKind;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

dos::Text Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return dos::Text(text);
}

// The lines of a file read by the interpreter's rule: LF or CR LF ends a
// line, a last line needs no line end, an end-of-file character (26) ends
// the file. A CR before the end-of-file character ends its line, too.
std::vector<dos::Text> ReferenceLines(std::string_view bytes) {
  std::vector<dos::Text> lines;
  const auto end = bytes.find('\x1a');
  bytes = bytes.substr(0, end);
  while (!bytes.empty()) {
    const auto lineEnd = bytes.find('\n');
    dos::Text line(bytes.substr(0, lineEnd));
    const bool last = lineEnd == std::string_view::npos;
    bytes.remove_prefix(last ? bytes.size() : lineEnd + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<dos::Text> ReadLines(const std::string& path) {
  savers::BatchSource source;
  source.hostPath = path;
  std::vector<dos::Text> lines;
  while (const auto line = savers::ReadNextLine(source)) lines.push_back(*line);
  return lines;
}

void CheckAnyLine(const dos::Text& line) {
  const savers::BatchCommand command = savers::ParseBatchLine(line);
  dos::Text rest = Trimmed(line);
  const bool quiet = !rest.empty() && rest[0] == '@';
  FUZZ_CHECK(command.quiet == quiet);
  if (quiet) rest = Trimmed(std::string_view(rest).substr(1));
  FUZZ_CHECK((command.kind == BatchCommandKind::Empty) == rest.empty());
  if (command.kind != BatchCommandKind::Echo && command.kind != BatchCommandKind::Remark) {
    FUZZ_CHECK(Trimmed(command.argument) == command.argument);
  }
  if (command.outputToNul || !command.redirectTarget.empty()) FUZZ_CHECK(line.find('>') != std::string::npos);
  FUZZ_CHECK(savers::ExpandPercents(savers::BatchQuoted(line), "X.BAT") == line);
  (void)savers::ParseBatchDate(line);
}

// A DOS path of the bytes a DOS name may hold, "%" among them.
dos::Text DosPathFrom(std::string_view bytes) {
  dos::Text path = "C:\\";
  for (char c : bytes) {
    if (c == '\\' || (!dos::IsForbiddenNameChar(c) && c != ' ')) path += c;
  }
  return dos::CutTo(path, 67);
}

// What WAYMARKS and TIMEKEEP write, read back as the runner reads it.
void CheckWrittenLines(std::string_view bytes) {
  const dos::Text path = DosPathFrom(bytes);
  const auto parse = [](const dos::Text& written) {
    return savers::ParseBatchLine(savers::ExpandPercents(written, "X.BAT"));
  };
  const savers::BatchCommand cd = parse("cd " + savers::BatchQuoted(path));
  FUZZ_CHECK(cd.kind == BatchCommandKind::ChangeDir && cd.argument == path && !cd.outputToNul);
  FUZZ_CHECK(cd.redirectTarget.empty());
  const savers::BatchCommand del = parse("del " + savers::BatchQuoted(path) + " >nul");
  FUZZ_CHECK(del.kind == BatchCommandKind::Delete && del.argument == path && del.outputToNul);
  FUZZ_CHECK(parse(path.substr(0, 2)).kind == BatchCommandKind::SelectDrive);

  if (bytes.size() < 3) return;
  const int day = 1 + static_cast<unsigned char>(bytes[0]) % 31;
  const int month = 1 + static_cast<unsigned char>(bytes[1]) % 12;
  const int year = 1980 + static_cast<unsigned char>(bytes[2]) % 120;
  const savers::BatchCommand date =
      parse("date " + std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year));
  FUZZ_CHECK(date.kind == BatchCommandKind::Date);
  const auto parsed = savers::ParseBatchDate(date.argument);
  FUZZ_CHECK(parsed && parsed->day == day && parsed->month == month && parsed->year == year);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::ScratchFile scratch;
  const std::string_view bytes = fuzz::BytesOf(data, size);

  const std::vector<dos::Text> lines = ReadLines(scratch.Write(bytes));
  FUZZ_CHECK(lines == ReferenceLines(bytes));
  for (const dos::Text& line : lines) {
    FUZZ_CHECK(line.find('\n') == std::string::npos);
    CheckAnyLine(line);
  }
  CheckWrittenLines(bytes);
  return 0;
}

// Fuzzes headertracker's reading of a source file: the pieces the text reader
// gives, the check of each line against an independent reading of the rules,
// and DateiLesen's result and include list.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "include_line.h"
#include "include_scanner.h"
#include "name_list.h"
#include "run_state.h"
#include "text_file.h"
#include "tracer_reference.h"

namespace {

using tracer::LineCheck;
using tracer::LineKind;

// The include line rules read straight from their description, kept apart
// from the scanner's code so that the two can be compared.
LineCheck ReferenceCheck(std::string_view line, std::string_view delimiters) {
  std::size_t at = 0;
  while (at < line.size() && line[at] == ' ') ++at;
  if (line.substr(at, 9) != "#include ") return {LineKind::kNoInclude, {}};
  at += 8;
  while (at < line.size() && line[at] == ' ') ++at;
  if (at >= line.size() || delimiters.find(line[at]) == std::string_view::npos) return {LineKind::kFaulty, {}};
  const std::string_view behind = line.substr(at + 1);
  const auto close = behind.find_first_of(delimiters);
  if (close == std::string_view::npos) return {LineKind::kFaulty, {}};
  const auto blank = behind.find(' ');
  if (blank != std::string_view::npos && blank < close) return {LineKind::kFaulty, {}};
  if (line.find('\n', at) == std::string_view::npos) return {LineKind::kNoNewline, {}};
  return {LineKind::kEntry, line.substr(at, close + 2)};
}

struct Expected {
  bool endsProgram = false;  // an include line without line end is met
  int result = tracer::kNoEntries;
  std::vector<std::string> entries;
};

Expected Predict(const std::vector<std::string>& pieces) {
  Expected expected;
  std::set<std::string> seen;
  for (const std::string& piece : pieces) {
    const LineCheck check = ReferenceCheck(piece, tracer::kDelimiters);
    if (check.kind == LineKind::kNoInclude) continue;
    if (check.kind == LineKind::kFaulty) {
      expected.result = tracer::kNoEntries;
      return expected;
    }
    if (check.kind == LineKind::kNoNewline) {
      expected.endsProgram = true;
      return expected;
    }
    if (expected.result == tracer::kNoEntries) expected.result = tracer::kKnownEntries;
    if (seen.insert(std::string(check.entry)).second) {
      expected.result = tracer::kNewEntries;
      expected.entries.emplace_back(check.entry);
    }
  }
  return expected;
}

std::vector<std::string> EntriesOf(const tracer::NameList& list) {
  std::vector<std::string> entries;
  for (const tracer::NameNode* node = list.first; tracer::IsEntry(node); node = node->next) {
    entries.emplace_back(node->Text());
  }
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::ScratchFile scratch;
  static std::FILE* sink = std::fopen("/dev/null", "w");
  const std::string_view bytes = fuzz::BytesOf(data, size);
  const std::string& path = scratch.Write(bytes);

  // The pieces follow the reading rule, whatever the size of the read buffer.
  const std::vector<std::string> pieces = fuzz::ReadPieces(path, tracer::TextFile::kDefaultBuffer);
  FUZZ_CHECK(pieces == fuzz::ReferencePieces(bytes));
  FUZZ_CHECK(fuzz::ReadPieces(path, 2 + size % 37) == pieces);

  for (const std::string& piece : pieces) {
    const LineCheck got = tracer::CheckIncludeLine(piece, tracer::kDelimiters);
    const LineCheck want = ReferenceCheck(piece, tracer::kDelimiters);
    FUZZ_CHECK(got.kind == want.kind);
    if (got.kind == LineKind::kEntry) FUZZ_CHECK(got.entry == want.entry);
  }

  // DateiLesen ends the program on an include line without line end; such
  // inputs stop after the checks above.
  const Expected expected = Predict(pieces);
  if (expected.endsProgram) return 0;
  tracer::RunState run;
  run.verbose = size % 2 == 1;
  run.report = sink;
  run.messages = sink;
  tracer::InitList(run.paths);
  tracer::InitList(run.includes);
  tracer::InitList(run.locations);
  tracer::InitList(run.not_found);
  FUZZ_CHECK(tracer::DateiLesen(run, path) == expected.result);
  FUZZ_CHECK(EntriesOf(run.includes) == expected.entries);
  // A second scan of the same file finds nothing new.
  const int again = tracer::DateiLesen(run, path);
  FUZZ_CHECK(again != tracer::kNewEntries && again != tracer::kNotReadable);
  FUZZ_CHECK(EntriesOf(run.includes) == expected.entries);
  return 0;
}

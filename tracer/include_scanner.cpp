// The scan of one source file: its include lines, their checks, and the include list.
#include "include_scanner.h"

#include <cstdio>

#include "error_exit.h"
#include "include_line.h"
#include "messages.h"
#include "text_file.h"

namespace tracer {

namespace {

void ReportFaultyLine(RunState& run, std::string_view line) {
  std::fputs(kFaultyEntry, run.messages);
  std::fwrite(line.data(), 1, line.size(), run.messages);
  std::fputc('\n', run.messages);
}

void EchoNewEntry(RunState& run, std::string_view file, std::string_view entry, bool& header_pending) {
  if (header_pending) {
    std::fputs(kFileHeaderOpen, run.report);
    std::fwrite(file.data(), 1, file.size(), run.report);
    std::fputs(kFileHeaderClose, run.report);
    header_pending = false;
  }
  std::fwrite(entry.data(), 1, entry.size(), run.report);
  std::fputc('\n', run.report);
}

}  // namespace

int DateiLesen(RunState& run, std::string_view name) {
  TextFile& file = run.source;
  if (!file.HasBuffer()) FehlerMelden("DateiLesen", true);
  // One open serves both as the test whether the file is there and for the
  // scan: a file that vanishes between a test and a second open cannot make
  // the scan fail, and a large tree costs half the opens.
  if (!file.Open(name)) return kNotReadable;
  // Closed on every way out, so the next call finds the reader free.
  struct Closer {
    TextFile& file;
    ~Closer() { file.Close(); }
  } closer{file};

  int result = kNoEntries;
  bool header_pending = true;
  std::string_view line;
  while (file.ReadPiece(line)) {
    const LineCheck check = CheckIncludeLine(line, run.delimiters);
    if (check.kind == LineKind::kNoInclude) continue;
    if (check.kind == LineKind::kFaulty) {
      ReportFaultyLine(run, line);
      return kNoEntries;
    }
    if (result == kNoEntries) result = kKnownEntries;
    if (check.kind == LineKind::kNoNewline) FehlerMelden(kNoNewline, false);
    if (Contains(run.includes, check.entry)) continue;
    result = kNewEntries;
    if (run.verbose) EchoNewEntry(run, name, check.entry, header_pending);
    Append(run.includes, check.entry);
  }
  return result;
}

}  // namespace tracer

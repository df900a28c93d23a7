// headertracker: traces the include structure of a source file and reports it.
#include <cstdio>
#include <new>

#include "command_line.h"
#include "error_exit.h"
#include "file_test.h"
#include "messages.h"
#include "report.h"
#include "run_state.h"
#include "search_driver.h"

namespace tracer {

namespace {

// A new handler takes no arguments, so the run state has to be reachable from here. Main sets it
// before it installs the handler.
RunState* g_run = nullptr;

// Any allocation outside the named routines that cannot be served ends the
// run with the program's name in the memory message.
void OnNoMemory() {
  // FehlerMelden does not return, which matters here: operator new calls its handler again and
  // again as long as the handler returns.
  FehlerMelden(g_run != nullptr ? g_run->program_name : "headertracker", true);
}

std::FILE* OpenReport(RunState& run) {
  if (run.output_name == nullptr) return stdout;
  // Mode "w" empties an existing file at once, so the overwrite question has to be answered before
  // this.
  std::FILE* file = std::fopen(run.output_name, "w");
  if (file == nullptr) {
    std::fprintf(run.messages, kErrDestCreate, run.output_name);
    EndProgram(kExitNoFile);
  }
  return file;
}

int CloseReport(std::FILE* report) {
  // The error flag must be read before fclose, after which the stream is gone. fclose can still
  // fail on its own when it writes out the buffer, so both results count.
  const bool written = std::ferror(report) == 0;
  const bool closed = std::fclose(report) == 0;
  return written && closed ? kExitOk : kExitCloseFailed;
}

}  // namespace

int Main(int count, char** arguments) {
  static RunState run;
  g_run = &run;
  std::set_new_handler(OnNoMemory);
  InitList(run.paths);
  InitList(run.includes);
  InitList(run.locations);
  InitList(run.not_found);
  run.program_name = ExtrahiereProgrammname(count > 0 ? arguments[0] : nullptr);

  Parse(run, count, arguments);
  // The input is tested first, so a wrong input name ends the run before any question about the
  // output file.
  FileTest(run, run.input_name, FileMode::kRead, true, true);
  if (run.output_name != nullptr) FileTest(run, run.output_name, FileMode::kWrite, true, true);
  // From here on the output file is emptied, even if the path file below turns out to be missing.
  run.report = OpenReport(run);
  if (run.path_name != nullptr) {
    FileTest(run, run.path_name, FileMode::kRead, true, true);
    PfadeLesen(run);
    if (run.verbose) WriteSearchPaths(run);
  }
  Suchen(run);
  // The sorting follows the search, so the verbose echo shows the entries in the order they were
  // found and just the closing lists are sorted.
  if (run.sort) {
    Sortieren(run.includes);
    Sortieren(run.not_found);
    Sortieren(run.locations);
  }
  if (run.verbose) std::fputs("\n\n", run.report);
  WriteResults(run);
  return CloseReport(run.report);
}

}  // namespace tracer

int main(int count, char** arguments) {
  return tracer::Main(count, arguments);
}

// Writing the search folders and the result lists on the report stream.
#include "report.h"

#include <cstdio>

#include "messages.h"

namespace tracer {

namespace {

void WriteSection(RunState& run, const char* heading, const NameList& list) {
  if (!IsEntry(list.first)) return;
  std::fputs(heading, run.report);
  ListeAusgeben(list.first, run.report);
}

}  // namespace

void WriteSearchPaths(RunState& run) {
  std::fputs(kPathsHeading, run.report);
  if (run.sort) Sortieren(run.paths);
  ListeAusgeben(run.paths.first, run.report);
}

void WriteResults(RunState& run) {
  WriteSection(run, kIncludesHeading, run.includes);
  WriteSection(run, kLocationsHeading, run.locations);
  WriteSection(run, kNotFoundHeading, run.not_found);
}

}  // namespace tracer

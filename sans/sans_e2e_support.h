// Helpers for the end-to-end tests of SANS: one run on a terminal, its screen
// and exit code, and the entry names read back from a listing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_drives.h"
#include "terminal_harness.h"

namespace sans_e2e {

using testing_support::BuiltProgram;
using testing_support::FixtureDrives;
using testing_support::LaunchOptions;
using testing_support::LocalTime;
using testing_support::TerminalSession;

// Tall enough for every listing of these tests to stay on the screen.
inline constexpr int kTallScreen = 70;

struct SansRun {
  int exitCode = -1;
  std::vector<std::string> rows;  // every row of the screen, from row 1
  // Row `n` counted from 1, "" beyond the screen.
  const std::string& Row(std::size_t n) const {
    static const std::string kNone;
    return n >= 1 && n <= rows.size() ? rows[n - 1] : kNone;
  }
};

// The folder of the fixture's drive `letter` named by `relative`, as a start
// folder for a run.
inline std::string StartIn(const FixtureDrives& drives, char letter, const std::string& relative) {
  return drives.HostPath(letter, relative).string();
}

// Runs sans with `args` in `workingDirectory` ("" => the root of C:) until it
// ends, and takes the screen.
inline SansRun RunSans(const FixtureDrives& drives, std::vector<std::string> args,
                       const std::string& workingDirectory = "", int rows = kTallScreen) {
  LaunchOptions options;
  options.args = std::move(args);
  options.workingDirectory = workingDirectory;
  options.rows = rows;
  TerminalSession session(drives, BuiltProgram("sans"), options);
  SansRun run;
  run.exitCode = session.WaitExit();
  run.rows = session.Screen();
  return run;
}

// The screen rows up to the last one with text.
inline std::vector<std::string> UsedRows(const SansRun& run) {
  std::vector<std::string> rows = run.rows;
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

// The entries of a listing without /S in the normal format, as NAME.EXT:
// the rows after the four heading rows, up to the summary line.
inline std::vector<std::string> ListedNames(const SansRun& run) {
  std::vector<std::string> names;
  for (std::size_t n = 5; n <= run.rows.size(); ++n) {
    const std::string& row = run.Row(n);
    if (row.empty() || row.find(" Datei(en)") != std::string::npos) break;
    auto trim = [](std::string s) {
      while (!s.empty() && s.back() == ' ') s.pop_back();
      return s;
    };
    std::string name = trim(row.substr(0, 8));
    std::string extension = row.size() > 9 ? trim(row.substr(9, 3)) : "";
    names.push_back(extension.empty() ? name : name + "." + extension);
  }
  return names;
}

}  // namespace sans_e2e

// What the end-to-end tests of the savers share: the standard drives, the
// tools installed on drive C:, and reading what a run left behind.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fixture_drives.h"
#include "output_text.h"
#include "terminal_harness.h"

namespace savers_e2e {

using testing_support::FixtureDrives;
using testing_support::LaunchOptions;
using testing_support::Lines;
using testing_support::ReadBytes;
using testing_support::PipeResult;



// Copies the built program `name` to C:\TOOLS\<NAME>.EXE, so the program has
// a DOS path of its own (the build folder lies on no drive); returns its host path.
inline std::string InstallTool(FixtureDrives& drives, const std::string& name) {
  std::string upper;
  for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::filesystem::path target = drives.HostPath('C', "TOOLS/" + upper + ".EXE");
  std::filesystem::create_directories(target.parent_path());
  std::filesystem::copy_file(testing_support::BuiltProgram(name), target,
                             std::filesystem::copy_options::overwrite_existing);
  return target.string();
}

// The probe, a DOS program of the tests, run on pipes from `folder`.
inline PipeResult Probe(const FixtureDrives& drives, const std::vector<std::string>& args,
                        const std::filesystem::path& folder, const std::string& input = "") {
  LaunchOptions options;
  options.args = args;
  options.workingDirectory = folder.string();
  return testing_support::RunWithoutTerminal(drives, testing_support::BuiltProgram("path_status_probe"),
                                             options, input);
}

// Runs `program` on pipes in `folder` with `args` and `input` as the keys.
inline PipeResult RunProgram(const FixtureDrives& drives, const std::string& program,
                      const std::vector<std::string>& args, const std::filesystem::path& folder,
                      const std::string& input = "") {
  LaunchOptions options;
  options.args = args;
  options.workingDirectory = folder.string();
  return testing_support::RunWithoutTerminal(drives, program, options, input);
}

// Removes the cd file, so a check sees only what the next program writes.
inline void ForgetCdFile(const FixtureDrives& drives) {
  std::error_code ignored;
  std::filesystem::remove(drives.CdFilePath(), ignored);
}

// C: with \WORK (where the programs start), D: whose directory is `dDir`.
inline void MakeStandardDrives(FixtureDrives& drives, const std::string& dDir = "DATA") {
  drives.MakeDrive('C');
  drives.AddFolder('C', "WORK");
  drives.MakeDrive('D');
  drives.AddFolder('D', dDir);
  std::string dosDir = "D:\\" + dDir;
  for (char& c : dosDir) {
    if (c == '/') c = '\\';
  }
  const PipeResult set = Probe(drives, {"cd", dosDir}, drives.HostPath('C', "WORK"));
  ASSERT_EQ(set.exitCode, 0) << set.output << set.errors;
  ForgetCdFile(drives);
}

// The directories of C:, D:, E: and the current directory, as a DOS program
// started in `folder` sees them.
inline std::vector<std::string> DosDirs(const FixtureDrives& drives,
                                        const std::filesystem::path& folder) {
  const PipeResult dirs = Probe(drives, {"dirs"}, folder);
  EXPECT_EQ(dirs.exitCode, 0) << dirs.errors;
  return Lines(dirs.output);
}

}  // namespace savers_e2e

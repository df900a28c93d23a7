// What the hostile end-to-end tests share: the tools installed on drive C:,
// runs on pipes, the lines of an output, and the check of the state file.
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
#include "host/host_state_file.h"
#include "terminal_harness.h"

namespace hostile {

using testing_support::FixtureDrives;
using testing_support::LaunchOptions;
using testing_support::Lines;
using testing_support::ReadBytes;
using testing_support::PipeResult;
using testing_support::TerminalSession;

inline constexpr char kHuntNothingFound[] = "Sorry, no (more) fitting entry found :(";

// Copies the built program `name` to C:\TOOLS\<NAME>.EXE, so that it has a
// DOS path and its own name in its messages; returns the host path.
inline std::string InstallTool(FixtureDrives& drives, const std::string& name) {
  std::string upper;
  for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::filesystem::path target = drives.HostPath('C', "TOOLS/" + upper + ".EXE");
  std::filesystem::create_directories(target.parent_path());
  std::filesystem::copy_file(testing_support::BuiltProgram(name), target,
                             std::filesystem::copy_options::overwrite_existing);
  return target.string();
}

// Runs `program` with `args` on pipes, started in the host folder `folder`;
// `keys` are what the user has typed ahead.
inline PipeResult RunOnPipes(const FixtureDrives& drives, const std::string& program,
                             std::vector<std::string> args, const std::filesystem::path& folder,
                             const std::string& keys = "") {
  LaunchOptions options;
  options.args = std::move(args);
  options.workingDirectory = folder.string();
  return testing_support::RunWithoutTerminal(drives, program, options, keys);
}



// True when the state file holds a whole state in the form the host layer
// writes it (a file cut short or mixed from two writers reads differently).
inline bool StateFileComplete(const std::filesystem::path& path, std::string* text = nullptr) {
  const std::string bytes = ReadBytes(path);
  if (text != nullptr) *text = bytes;
  return !bytes.empty() && host::FormatState(host::ParseState(bytes)) == bytes;
}

// The directory the state file keeps for drive `letter`, "" when none.
inline std::string SavedDirectory(const std::filesystem::path& path, char letter) {
  const host::SavedState state = host::ParseState(ReadBytes(path));
  const auto& directory = state.directories[letter - 'A'];
  return directory ? *directory : "";
}

// Files the atomic write of the state may leave beside it.
inline std::vector<std::string> StrayStateFiles(const std::filesystem::path& path) {
  std::vector<std::string> stray;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(path.filename().string() + ".", 0) == 0) stray.push_back(name);
  }
  return stray;
}

}  // namespace hostile

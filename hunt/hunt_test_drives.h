// Fixture drives for HUNT's end-to-end tests: C: with C:\WORK current and the
// program stored as C:\TOOLS\HUNT.EXE, the example tree on a drive, and a
// look at the DOS state a run left behind.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fixture_drives.h"
#include "output_text.h"
#include "terminal_harness.h"

namespace hunt_test {

using testing_support::FixtureDrives;
using testing_support::LaunchOptions;
using testing_support::TerminalSession;

inline const std::string kRule(60, '-');
inline const std::vector<std::string> kBanner = {
    kRule,
    "HUNT - Find & Change Drive & Directory    by the doskit crew",
    "Freeware.  Questions and bugs go to the doskit issue tracker",
    kRule,
};
inline const std::string kPrompt = "C)ontinue Search, G)o to Directory, Q)uit  >";  // as shown: trailing blank gone
inline const std::string kNothingFound = "Sorry, no (more) fitting entry found :(";

// The help text as it shows for a program stored as C:\TOOLS\HUNT.EXE.
inline std::vector<std::string> HelpLines() {
  std::vector<std::string> lines = kBanner;
  for (const char* line : {"C:\\TOOLS\\HUNT.EXE", " [<Drive>:] <Path>", "", " <Drive>: Single letter",
                           " <Path >: Single directory", "", "Wildcards are welcome."}) {
    lines.push_back(line);
  }
  lines.push_back(kRule);
  return lines;
}

// `head` followed by `tail`.
inline std::vector<std::string> Joined(std::vector<std::string> head,
                                       const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

class HuntDrives {
 public:
  // C: holds WORK (with the file A.TXT) and TOOLS\HUNT.EXE, the built program
  // (linked, or copied across file systems), so that the program's path and
  // name are the DOS ones.
  // E: is an empty drive where the probe starts, so that neither C: nor D:
  // takes its directory from the probe's host folder.
  HuntDrives() {
    drives.MakeDrive('C');
    drives.AddFolder('C', "WORK");
    drives.AddFile('C', "WORK/A.TXT", 10);
    drives.MakeDrive('E');
    program_ = drives.AddFolder('C', "TOOLS") / "HUNT.EXE";
    const std::filesystem::path built = testing_support::BuiltProgram("hunt");
    std::error_code linkError;
    std::filesystem::create_hard_link(built, program_, linkError);
    if (linkError) std::filesystem::copy_file(built, program_);
  }

  // The example tree on `letter`: GAMES, WORK, TOOLS in the root; GAMES holds
  // TOOLS and SAVE; SAVE holds TOOLS; TOOLS holds OLD. Files lie beside them.
  void MakeExampleTree(char letter = 'D') {
    drives.MakeDrive(letter);
    for (const char* folder : {"GAMES/TOOLS", "GAMES/SAVE/TOOLS", "WORK", "TOOLS/OLD"}) {
      drives.AddFolder(letter, folder);
    }
    drives.AddFile(letter, "GAMES/SAVE/slot1.sav", 100);
    drives.AddFile(letter, "WORK/readme.txt", 5);
  }

  // Options for a start in C:\WORK with these arguments.
  LaunchOptions Options(std::vector<std::string> args) const {
    LaunchOptions options;
    options.args = std::move(args);
    options.workingDirectory = drives.HostPath('C', "WORK").string();
    return options;
  }

  const std::filesystem::path& Program() const { return program_; }

  // Starts HUNT in C:\WORK.
  std::unique_ptr<TerminalSession> Start(std::vector<std::string> args) const {
    return std::make_unique<TerminalSession>(drives, program_, Options(std::move(args)));
  }

  // The current directory DOS now keeps for each drive letter in `letters`.
  std::vector<std::string> CurrentDirs(const std::string& letters) const {
    LaunchOptions options;
    for (char letter : letters) options.args.push_back(std::string(1, letter));
    options.workingDirectory = drives.HostPath('E').string();
    const auto result = testing_support::RunWithoutTerminal(
        drives, testing_support::BuiltProgram("hunt_dirs_probe"), options);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    return testing_support::Lines(result.output);
  }

  // The host folder the shell functions would change to ("" for none).
  std::string CdTarget() const {
    std::string target = drives.ReadCdFile();
    while (!target.empty() && (target.back() == '\n' || target.back() == '\r')) target.pop_back();
    return target;
  }

  FixtureDrives drives;

 private:
  std::filesystem::path program_;
};

// How often `text` occurs in `output`.
inline std::size_t Occurrences(const std::string& output, const std::string& text) {
  std::size_t count = 0;
  for (auto at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) ++count;
  return count;
}

// The screen rows from the first to the last one with text.
inline std::vector<std::string> ScreenLines(TerminalSession& session) {
  std::vector<std::string> rows = session.Screen();
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

}  // namespace hunt_test

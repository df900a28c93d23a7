// Ctrl-C at every place where a DOS tool waits for a key, and in the middle
// of its output, and the signals a terminal session can send: every one ends
// the run (a break with exit code 255), gives the terminal back in the mode
// it had, and leaves a complete DOS state file.
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "hostile_support.h"

namespace hostile {
namespace {

struct Wait {
  const char* name;
  const char* tool;
  std::vector<std::string> args;
  const char* waitText;  // on the screen once the program waits (or while it writes)
  std::function<void(FixtureDrives&)> prepare;
};

void TwoScreensOfFiles(FixtureDrives& drives) {
  for (int f = 1; f <= 60; ++f) drives.AddFile('C', "WORK/F" + std::to_string(f) + ".TXT", 1);
}

void HuntTree(FixtureDrives& drives) {
  drives.MakeDrive('D');
  drives.AddFolder('D', "GAMES/TOOLS");
}

void ExistingBatchFile(FixtureDrives& drives) { drives.AddFile('C', "WORK/SAVE.BAT", 10); }

// Long enough that the listing is still being written when the break comes,
// also on a slow machine (the console does not wait for the terminal).
void LongTree(FixtureDrives& drives) {
  for (int d = 1; d <= 200; ++d) {
    for (int f = 1; f <= 100; ++f) drives.AddFile('C', "WORK/D" + std::to_string(d) + "/F" + std::to_string(f) + ".TXT", 1);
  }
}

void PrintTo(const Wait& wait, std::ostream* out) { *out << wait.name; }

std::vector<Wait> Waits() {
  return {
      {"SansPause", "sans", {"/P"}, "Press a key to continue", TwoScreensOfFiles},
      {"SansMidListing", "sans", {"/S"}, "TXT", LongTree},
      {"HuntHitPrompt", "hunt", {"D:TOOLS"}, "Q)uit  >", HuntTree},
      {"HuntReportKeyWait", "hunt", {"Q:TOOLS"}, "Drive not valid",
       [](FixtureDrives& drives) { drives.MakeDriveWithoutMedium('Q'); }},
      {"TimekeepOverwriteQuestion", "timekeep", {"SAVE.BAT"}, "(Y/N) ?", ExistingBatchFile},
      {"WaymarksOverwriteQuestion", "waymarks", {"SAVE.BAT"}, "(Y/N) ?", ExistingBatchFile},
  };
}

class BreakAt : public ::testing::TestWithParam<Wait> {
 protected:
  // C:\WORK current, the tool on C:\TOOLS, and a state to keep (C:\WORK).
  std::unique_ptr<TerminalSession> Start(const Wait& wait) {
    if (tool_.empty()) {
      drives_.MakeDrive('C');
      drives_.AddFolder('C', "WORK");
      wait.prepare(drives_);
      tool_ = InstallTool(drives_, wait.tool);
    }
    const std::string& tool = tool_;
    LaunchOptions options;
    options.args = wait.args;
    options.workingDirectory = drives_.HostPath('C', "WORK").string();
    auto session = std::make_unique<TerminalSession>(drives_, tool, options);
    EXPECT_TRUE(session->WaitForText(wait.waitText)) << session->ScreenText();
    return session;
  }
  FixtureDrives drives_;
  std::string tool_;
};

TEST_P(BreakAt, EndsWith255AndGivesEverythingBack) {
  auto session = Start(GetParam());
  session->PressCtrlC();
  EXPECT_EQ(session->WaitExit(), 255) << session->ScreenText();
  EXPECT_NE(session->ScreenText().find("^C"), std::string::npos) << session->ScreenText();
  EXPECT_TRUE(session->TerminalModeRestored());
  std::string state;
  EXPECT_TRUE(StateFileComplete(drives_.StatePath(), &state)) << state;
  EXPECT_TRUE(StrayStateFiles(drives_.StatePath()).empty());
}

// A hangup or a kill request at the same places ends the run as well, and
// never as a success; the terminal is given back all the same.
TEST_P(BreakAt, SignalsEndTheRunAndRestoreTheTerminal) {
  for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signalNumber);
    auto session = Start(GetParam());
    session->Signal(signalNumber);
    const int code = session->WaitExit();
    EXPECT_NE(code, 0);
    EXPECT_NE(code, -1) << "still running";
    EXPECT_TRUE(session->TerminalModeRestored());
    if (std::filesystem::exists(drives_.StatePath())) {
      EXPECT_TRUE(StateFileComplete(drives_.StatePath()));
    }
    EXPECT_TRUE(StrayStateFiles(drives_.StatePath()).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWait, BreakAt, ::testing::ValuesIn(Waits()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hostile

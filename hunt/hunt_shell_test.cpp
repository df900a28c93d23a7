// End to end through a real bash with the shell functions loaded: G leaves
// the shell in the hit, Q and a scan without a choice leave it where it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "hunt_test_drives.h"

namespace hunt_test {
namespace {

// Waits until `text` shows at least `count` times on the screen.
bool WaitForShown(TerminalSession& shell, const std::string& text, std::size_t count) {
  for (int tries = 0; tries < 500; ++tries) {
    if (Occurrences(shell.ScreenText(), text) >= count) return true;
    if (!shell.Running()) return false;
    shell.WaitSettled(testing_support::Milliseconds{20});
  }
  return false;
}

class ShellSession {
 public:
  explicit ShellSession(HuntDrives& fixture) : fixture_(fixture) {
    LaunchOptions options = fixture.Options({"--norc", "--noprofile", "-i"});
    options.environment = {
        {"PS1", "$ "},
        {"HISTFILE", "/dev/null"},
        {"DOSKIT_BIN", std::filesystem::path(testing_support::BuiltProgram("hunt")).parent_path()},
    };
    shell = std::make_unique<TerminalSession>(fixture.drives, "/bin/bash", options);
    shell->Type(std::string(". ") + DOSKIT_SHELL_FUNCTIONS + "\n");
  }

  // The shell's folder as `pwd` tells it.
  std::string Pwd() {
    const std::string file = (fixture_.drives.Root() / "pwd.txt").string();
    const std::string done = "pwd-done-" + std::to_string(++asked_);
    // The shell computes the marker, so the typed line itself does not show it.
    shell->Type("pwd >" + file + "; echo pwd-done-$((" + std::to_string(asked_) + "))\n");
    if (!WaitForShown(*shell, done, 1)) return "(no answer)";
    std::ifstream in(file);
    std::string folder;
    std::getline(in, folder);
    return folder;
  }

  std::unique_ptr<TerminalSession> shell;

 private:
  HuntDrives& fixture_;
  int asked_ = 0;
};

TEST(HuntShellTest, GoLeavesTheShellInTheHitAndQuitLeavesItWhereItWas) {
  HuntDrives fixture;
  fixture.MakeExampleTree();
  ShellSession session(fixture);
  TerminalSession& shell = *session.shell;
  const std::string work = fixture.drives.HostPath('C', "WORK").string();

  shell.Type("hunt d:tools\n");
  ASSERT_TRUE(WaitForShown(shell, kPrompt, 1));
  shell.Type("q");
  ASSERT_TRUE(WaitForShown(shell, kPrompt + " Q", 1));
  EXPECT_EQ(session.Pwd(), work);

  shell.Type("hunt d:tools\n");
  ASSERT_TRUE(WaitForShown(shell, kPrompt, 2));
  shell.Type("g");
  ASSERT_TRUE(WaitForShown(shell, kPrompt + " G", 1));
  const std::string hit = fixture.drives.HostPath('D', "TOOLS").string();
  EXPECT_EQ(session.Pwd(), hit);

  shell.Type("hunt d:nothing\n");
  ASSERT_TRUE(WaitForShown(shell, kNothingFound, 1));
  EXPECT_EQ(session.Pwd(), hit);

  shell.Type("exit\n");
  EXPECT_EQ(shell.WaitExit(), 0);
}

}  // namespace
}  // namespace hunt_test

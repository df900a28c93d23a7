// End-to-end tests of HUNT's command line: every argument form, what it shows,
// which drive it scans, and the exit code it ends with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hunt_test_drives.h"

namespace hunt_test {
namespace {

// "HUNT d: tools", for the trace of a case.
std::string CommandLine(const std::vector<std::string>& args) {
  std::string line = "HUNT";
  for (const std::string& arg : args) line += " " + arg;
  return line;
}

struct HelpCase {
  std::vector<std::string> args;
  std::vector<std::string> before;  // the lines above the help text
  int exitCode;
};

TEST(HuntCommandLineTest, EndingsThroughTheHelp) {
  const HelpCase cases[] = {
      {{}, {}, 0},
      {{"/?"}, {}, 0},
      {{"/h"}, {}, 0},
      {{"/H"}, {}, 0},
      {{"D:"}, {}, 0},
      {{"D:", "E:"}, {}, 0},
      {{"/x"}, {"", "Unknown option - /X"}, 1},
      {{"tools", "/x"}, {"", "Unknown option - /X"}, 1},
      {{"tools", "extra"}, {"", "Wrong parameter - EXTRA"}, 1},
      {{"tools", "C:\\X"}, {"", "Wrong parameter - C:\\X"}, 1},
      {{"tools", "D:"}, {"", "Wrong parameter - D:"}, 1},
      {{"C:\\TOOLS"}, {"", "Please enter only a single directory name."}, 1},
      {{"sub\\dir"}, {"", "Please enter only a single directory name."}, 1},
      {{"/?", "sub\\dir"}, {}, 0},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(CommandLine(c.args));
    HuntDrives fixture;
    fixture.MakeExampleTree();
    auto hunt = fixture.Start(c.args);
    EXPECT_EQ(hunt->WaitExit(), c.exitCode);
    EXPECT_EQ(ScreenLines(*hunt), Joined(c.before, HelpLines()));
    EXPECT_EQ(fixture.CdTarget(), "");
    EXPECT_EQ(fixture.CurrentDirs("CD"), (std::vector<std::string>{"C:\\WORK", "D:\\"}));
  }
}

struct ScanCase {
  std::vector<std::string> args;
  std::string firstHit;  // "" when nothing matches
};

TEST(HuntCommandLineTest, FormsThatStartAScan) {
  const ScanCase cases[] = {
      {{"d:tools"}, "D:\\TOOLS"},
      {{"D:", "tools"}, "D:\\TOOLS"},
      {{"tools"}, "C:\\TOOLS"},     // the start drive
      {{"c:x:y"}, ""},               // pattern X:Y on C:, which nothing matches
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(CommandLine(c.args));
    HuntDrives fixture;
    fixture.MakeExampleTree();
    auto hunt = fixture.Start(c.args);
    if (c.firstHit.empty()) {
      EXPECT_EQ(hunt->WaitExit(), 1);
      EXPECT_EQ(ScreenLines(*hunt), Joined(kBanner, {"", kNothingFound}));
      continue;
    }
    ASSERT_TRUE(hunt->WaitForRow(6, kPrompt));
    EXPECT_EQ(ScreenLines(*hunt), Joined(kBanner, {c.firstHit, kPrompt}));
    hunt->Type("q");
    EXPECT_EQ(hunt->WaitExit(), 0);
  }
}

}  // namespace
}  // namespace hunt_test

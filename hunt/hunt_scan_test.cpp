// End-to-end tests of HUNT's scan: the order of the hits, the hit dialogue
// and its keys, the DOS state each ending leaves, attributes, and the
// directories that cannot be entered.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hunt_test_drives.h"

namespace hunt_test {
namespace {

using testing_support::Key;

// Answers C at every hit and collects the hit lines in the order offered,
// until the program ends; its exit code goes to `exitCode`.
std::vector<std::string> ContinueToTheEnd(TerminalSession& hunt, int& exitCode) {
  std::vector<std::string> hits;
  while (hunt.WaitSettled() && hunt.Running()) {
    const int row = hunt.CursorRow();
    if (hunt.Row(row).rfind(kPrompt, 0) != 0) break;
    hits.push_back(hunt.Row(row - 1));
    // C turns the prompt line back into the progress line; wait for that
    // before looking at the screen again.
    const std::size_t shown = Occurrences(hunt.RawOutput(), "Scanning ...");
    hunt.Type("c");
    for (int tries = 0; tries < 500 && Occurrences(hunt.RawOutput(), "Scanning ...") == shown; ++tries) {
      hunt.WaitSettled(testing_support::Milliseconds{10});
    }
  }
  exitCode = hunt.WaitExit();
  return hits;
}

struct OrderCase {
  const char* pattern;
  std::vector<std::string> hits;
};

TEST(HuntScanTest, OffersEveryHitInDepthFirstPreOrderAndLeavesTheHitLines) {
  // The host lists a folder's directories by DOS name: GAMES, TOOLS, WORK in
  // the root, SAVE before TOOLS in GAMES.
  const OrderCase cases[] = {
      {"D:TOOLS", {"D:\\TOOLS", "D:\\GAMES\\TOOLS", "D:\\GAMES\\SAVE\\TOOLS"}},
      {"d:t*", {"D:\\TOOLS", "D:\\GAMES\\TOOLS", "D:\\GAMES\\SAVE\\TOOLS"}},
      {"D:*.*",
       {"D:\\GAMES", "D:\\TOOLS", "D:\\WORK", "D:\\GAMES\\SAVE", "D:\\GAMES\\TOOLS",
        "D:\\GAMES\\SAVE\\TOOLS", "D:\\TOOLS\\OLD"}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.pattern);
    HuntDrives fixture;
    fixture.MakeExampleTree();
    auto hunt = fixture.Start({c.pattern});
    int exitCode = -1;
    EXPECT_EQ(ContinueToTheEnd(*hunt, exitCode), c.hits);
    EXPECT_EQ(exitCode, 1);
    std::vector<std::string> screen = Joined(kBanner, c.hits);
    screen.push_back("");
    screen.push_back(kNothingFound);
    EXPECT_EQ(ScreenLines(*hunt), screen);
    // The start drive is back at its directory; D: keeps the last one read.
    EXPECT_EQ(fixture.CurrentDirs("CD"), (std::vector<std::string>{"C:\\WORK", "D:\\WORK"}));
    EXPECT_EQ(fixture.CdTarget(), "");
  }
}

TEST(HuntScanTest, GoLeavesTheHitCurrentOnItsDrive) {
  for (const char* key : {"g", "G"}) {
    SCOPED_TRACE(key);
    HuntDrives fixture;
    fixture.MakeExampleTree();
    auto hunt = fixture.Start({"D:TOOLS"});
    ASSERT_TRUE(hunt->WaitForRow(6, kPrompt));
    hunt->Type("c");
    ASSERT_TRUE(hunt->WaitForRow(6, "D:\\GAMES\\TOOLS"));
    ASSERT_TRUE(hunt->WaitForRow(7, kPrompt));
    hunt->Type(key);
    EXPECT_EQ(hunt->WaitExit(), 0);
    EXPECT_EQ(hunt->Row(7), kPrompt + " G");
    EXPECT_EQ(ScreenLines(*hunt).size(), 7u);
    EXPECT_EQ(fixture.CurrentDirs("CD"),
              (std::vector<std::string>{"C:\\WORK", "D:\\GAMES\\TOOLS"}));
    EXPECT_EQ(fixture.CdTarget(), fixture.drives.HostPath('D', "GAMES/TOOLS").string());
  }
}

TEST(HuntScanTest, QuitReturnsToTheStartDirectory) {
  for (const char* key : {"q", "Q"}) {
    SCOPED_TRACE(key);
    HuntDrives fixture;
    fixture.MakeExampleTree();
    auto hunt = fixture.Start({"D:TOOLS"});
    ASSERT_TRUE(hunt->WaitForRow(6, kPrompt));
    hunt->Type("C");
    ASSERT_TRUE(hunt->WaitForRow(7, kPrompt));
    hunt->Type(key);
    EXPECT_EQ(hunt->WaitExit(), 0);
    EXPECT_EQ(hunt->Row(7), kPrompt + " Q");
    EXPECT_FALSE(hunt->WaitForText(kNothingFound, testing_support::Milliseconds{0}));
    // D: keeps the directory that was being read at the hit.
    EXPECT_EQ(fixture.CurrentDirs("CD"), (std::vector<std::string>{"C:\\WORK", "D:\\GAMES"}));
    EXPECT_EQ(fixture.CdTarget(), "");
  }
}

TEST(HuntScanTest, ABreakAtThePromptStopsWithoutPuttingAnythingBack) {
  HuntDrives fixture;
  fixture.MakeExampleTree();
  auto hunt = fixture.Start({"D:TOOLS"});
  ASSERT_TRUE(hunt->WaitForRow(6, kPrompt));
  hunt->Type("c");
  ASSERT_TRUE(hunt->WaitForRow(7, kPrompt));
  hunt->PressCtrlC();
  EXPECT_EQ(hunt->WaitExit(), 255);
  EXPECT_TRUE(hunt->WaitForText("^C"));
  // D: stays current, at the directory that was being read.
  EXPECT_EQ(fixture.CurrentDirs("CD"), (std::vector<std::string>{"C:\\WORK", "D:\\GAMES"}));
  EXPECT_EQ(fixture.CdTarget(), fixture.drives.HostPath('D', "GAMES").string());
}

TEST(HuntScanTest, ABreakDuringASilentScanStopsIt) {
  HuntDrives fixture;
  fixture.drives.MakeDrive('D');
  for (int i = 0; i < 10000; ++i) fixture.drives.AddFolder('D', "DIR" + std::to_string(i));
  auto hunt = fixture.Start({"D:NOMATCH"});
  ASSERT_TRUE(hunt->WaitForText("Scanning ..."));
  hunt->PressCtrlC();
  // No hit and no output: the break is noticed by the directory search itself.
  EXPECT_EQ(hunt->WaitExit(), 255);
  EXPECT_TRUE(hunt->WaitForText("^C"));
  EXPECT_FALSE(hunt->WaitForText(kNothingFound, testing_support::Milliseconds{0}));
  EXPECT_TRUE(hunt->TerminalModeRestored());
  // Stopped inside the walk: D: is still current, at a folder of the walk.
  const std::string dFolder = fixture.drives.HostPath('D').string();
  EXPECT_EQ(fixture.CdTarget().substr(0, dFolder.size()), dFolder);
}

TEST(HuntScanTest, OtherKeysAtThePromptChangeNothing) {
  HuntDrives fixture;
  fixture.MakeExampleTree();
  auto hunt = fixture.Start({"D:TOOLS"});
  ASSERT_TRUE(hunt->WaitForRow(6, kPrompt));
  // Home and F9 arrive as 0 and a scan code that equals 'G' and 'C'.
  hunt->Type("x");
  hunt->Type("1");
  for (Key key : {Key::Enter, Key::Escape, Key::Home, Key::F9, Key::PageDown, Key::Up}) {
    hunt->Press(key);
  }
  ASSERT_TRUE(hunt->WaitSettled());
  EXPECT_TRUE(hunt->Running());
  EXPECT_EQ(ScreenLines(*hunt), Joined(kBanner, {"D:\\TOOLS", kPrompt}));
  EXPECT_EQ(hunt->CursorColumn(), 46);
  hunt->Type("q");
  EXPECT_EQ(hunt->WaitExit(), 0);
}

TEST(HuntScanTest, OffersHiddenDirectoriesButNeverEntersSystemOnes) {
  HuntDrives fixture;
  fixture.drives.MakeDrive('D');
  fixture.drives.AddFolder('D', "TOOLS");
  fixture.drives.SetDosAttributes('D', "TOOLS", 0x02);  // hidden
  fixture.drives.AddFolder('D', "TOOLS.OLD");           // an extension still matches
  fixture.drives.AddFile('D', "FILES/TOOLS", 3);        // a file is never offered
  fixture.drives.AddFolder('D', "X/TOOLS/TOOLS");
  fixture.drives.SetDosAttributes('D', "X/TOOLS", 0x14);  // system
  auto hunt = fixture.Start({"D:TOOLS"});
  int exitCode = -1;
  EXPECT_EQ(ContinueToTheEnd(*hunt, exitCode),
            (std::vector<std::string>{"D:\\TOOLS", "D:\\TOOLS.OLD"}));
  EXPECT_EQ(exitCode, 1);
  // X was the last directory read: nothing below the system directory was.
  EXPECT_EQ(fixture.CurrentDirs("D"), (std::vector<std::string>{"D:\\X"}));
}

TEST(HuntScanTest, ADriveThatCannotBeReadIsReportedThenTheScanEnds) {
  struct DriveCase {
    const char* argument;
    const char* report;
  };
  const DriveCase cases[] = {
      {"Q:TOOLS", "Scanning ...HUNT: Q:\\: Drive not valid"},  // no such drive
      {"a:tools", "Scanning ...HUNT: A:\\: Drive not valid"},  // no medium
  };
  for (const DriveCase& c : cases) {
    SCOPED_TRACE(c.argument);
    HuntDrives fixture;
    fixture.drives.MakeDriveWithoutMedium('A');
    auto hunt = fixture.Start({c.argument});
    ASSERT_TRUE(hunt->WaitForText("Drive not valid"));
    ASSERT_TRUE(hunt->WaitSettled());
    EXPECT_TRUE(hunt->Running()) << "the report waits for a key";
    EXPECT_EQ(ScreenLines(*hunt), Joined(kBanner, {c.report}));
    hunt->Type("x");
    EXPECT_EQ(hunt->WaitExit(), 1);
    // The report ends its line, the key wait adds an empty one, and the
    // closing message leaves one more.
    EXPECT_EQ(ScreenLines(*hunt), Joined(kBanner, {c.report, "", "", kNothingFound}));
    EXPECT_EQ(fixture.CurrentDirs("C"), (std::vector<std::string>{"C:\\WORK"}));
  }
}

TEST(HuntScanTest, AFolderThatVanishesMidScanIsReportedOnceAndSkipped) {
  HuntDrives fixture;
  fixture.MakeExampleTree();
  auto hunt = fixture.Start({"D:TOOLS"});
  // At the first hit the root is half read: GAMES is pending, not yet entered.
  ASSERT_TRUE(hunt->WaitForRow(6, kPrompt));
  std::filesystem::remove_all(fixture.drives.HostPath('D', "GAMES"));
  hunt->Type("c");
  ASSERT_TRUE(hunt->WaitForText("Path not valid"));
  ASSERT_TRUE(hunt->WaitSettled());
  EXPECT_EQ(hunt->Row(6), "Scanning ...HUNT: D:\\GAMES\\: Path not valid");
  hunt->Press(Key::Enter);
  EXPECT_EQ(hunt->WaitExit(), 1);
  // Nothing below GAMES was offered; TOOLS and WORK were still read.
  EXPECT_EQ(ScreenLines(*hunt),
            Joined(kBanner, {"D:\\TOOLS", "Scanning ...HUNT: D:\\GAMES\\: Path not valid", "", "",
                             kNothingFound}));
  EXPECT_EQ(fixture.CurrentDirs("CD"), (std::vector<std::string>{"C:\\WORK", "D:\\WORK"}));
}

TEST(HuntScanTest, ARootWithoutSubdirectoriesEndsAtOnce) {
  HuntDrives fixture;
  fixture.drives.MakeDrive('D');
  fixture.drives.AddFile('D', "TOOLS", 1);
  auto hunt = fixture.Start({"D:TOOLS"});
  EXPECT_EQ(hunt->WaitExit(), 1);
  EXPECT_EQ(ScreenLines(*hunt), Joined(kBanner, {"", kNothingFound}));
}

TEST(HuntScanTest, RunningOutOfMemoryForARecordEndsWithTheMessage) {
  {
    SCOPED_TRACE("before the scan");
    HuntDrives fixture;
    fixture.MakeExampleTree();
    fixture.drives.SetVariable("DOSKIT_MEMORY", "100");
    auto hunt = fixture.Start({"D:TOOLS"});
    EXPECT_EQ(hunt->WaitExit(), 1);
    EXPECT_EQ(ScreenLines(*hunt), Joined({"", "Not enough memory for StackRec"}, HelpLines()));
  }
  {
    SCOPED_TRACE("in the middle of the scan");
    HuntDrives fixture;
    fixture.drives.MakeDrive('D');
    for (int i = 0; i < 40; ++i) fixture.drives.AddFolder('D', "DIR" + std::to_string(i));
    fixture.drives.SetVariable("DOSKIT_MEMORY", "2K");
    auto hunt = fixture.Start({"D:TOOLS"});
    EXPECT_EQ(hunt->WaitExit(), 1);
    EXPECT_EQ(ScreenLines(*hunt),
              Joined(Joined(kBanner, {"Scanning ...", "Not enough memory for StackRec"}),
                     HelpLines()));
    EXPECT_EQ(fixture.CurrentDirs("CD"), (std::vector<std::string>{"C:\\WORK", "D:\\"}));
    EXPECT_EQ(fixture.CdTarget(), "");
  }
}

}  // namespace
}  // namespace hunt_test

// SANS /S and HUNT over trees a DOS disk never holds: link loops, a folder
// removed while the walk is in it, a folder of 20,000 entries, names that DOS
// cannot show as they are, and a path deeper than DOS allows. Every run ends,
// with the listing or hits it should give and its documented exit code.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "hostile_support.h"

namespace hostile {
namespace {

const std::string kPrompt = "C)ontinue Search, G)o to Directory, Q)uit  > ";

class HostileTree : public ::testing::Test {
 protected:
  void SetUp() override {
    drives_.MakeDrive('C');
    drives_.AddFolder('C', "WORK");
    drives_.MakeDrive('D');
    sans_ = InstallTool(drives_, "sans");
    hunt_ = InstallTool(drives_, "hunt");
  }
  std::filesystem::path Work() const { return drives_.HostPath('C', "WORK"); }

  PipeResult Sans(std::vector<std::string> args, const std::string& start = "") {
    return RunOnPipes(drives_, sans_, std::move(args), drives_.HostPath('D', start));
  }
  // HUNT from C:\WORK, answering C at every hit (more answers than hits).
  PipeResult HuntToTheEnd(const std::string& pattern, std::size_t answers = 60) {
    return RunOnPipes(drives_, hunt_, {pattern}, Work(), std::string(answers, 'c'));
  }

  FixtureDrives drives_;
  std::string sans_;
  std::string hunt_;
};

// The hits of a HUNT run on pipes: each is the line before a prompt, after
// the progress text that the hit line overwrote.
std::vector<std::string> Hits(const std::string& output) {
  const std::vector<std::string> lines = Lines(output);
  std::vector<std::string> hits;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i + 1].rfind(kPrompt, 0) != 0) continue;
    const std::string& line = lines[i];
    const auto erased = line.rfind("\x1b[K");
    hits.push_back(erased == std::string::npos ? line : line.substr(erased + 3));
  }
  return hits;
}

// The "Directory of" headings of a SANS /S listing, in order.
std::vector<std::string> Headings(const std::string& output) {
  std::vector<std::string> headings;
  for (const std::string& line : Lines(output)) {
    if (line.rfind("Directory of ", 0) == 0) headings.push_back(line.substr(13));
  }
  return headings;
}

// The listing row of entry `name` (NAME, blanks to column 10, EXT); "" when absent.
std::string RowOf(const std::string& output, const std::string& name) {
  for (const std::string& line : Lines(output)) {
    if (line.rfind(name + " ", 0) == 0) return line;
  }
  return "";
}

void SplitLines(const std::string& output, const std::string& end, std::vector<std::string>& lines) {
  std::size_t start = 0;
  for (auto at = output.find(end); at != std::string::npos; at = output.find(end, start)) {
    lines.push_back(output.substr(start, at - start));
    start = at + end.size();
  }
  if (start < output.size()) lines.push_back(output.substr(start));
}

std::string LastLine(const std::string& output) {
  std::vector<std::string> lines = Lines(output);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines.empty() ? "" : lines.back();
}

TEST_F(HostileTree, LinkLoopsAreListedAsFilesAndEveryFolderIsWalkedOnce) {
  drives_.AddFile('D', "T/B/INNER/X.TXT", 3);
  drives_.AddFolder('D', "T/A");
  const std::filesystem::path t = drives_.HostPath('D', "T");
  std::filesystem::create_directory_symlink("..", t / "A" / "UP");
  std::filesystem::create_directory_symlink(".", t / "A" / "SELF");
  std::filesystem::create_directory_symlink(t, t / "A" / "ABS");
  std::filesystem::create_directory_symlink("../..", t / "B" / "LOOP");
  std::filesystem::create_symlink("nowhere", t / "A" / "DANGLING");

  const PipeResult sans = Sans({"/S"}, "T");
  EXPECT_EQ(sans.exitCode, 0) << sans.output << sans.errors;
  EXPECT_EQ(Headings(sans.output),
            (std::vector<std::string>{"D:\\T", "D:\\T\\A", "D:\\T\\B", "D:\\T\\B\\INNER"}));
  for (const char* link : {"UP", "SELF", "ABS", "LOOP", "DANGLING"}) {
    SCOPED_TRACE(link);
    const std::string row = RowOf(sans.output, link);
    ASSERT_FALSE(row.empty()) << sans.output;
    EXPECT_EQ(row.find("<DIR>"), std::string::npos) << row;
    EXPECT_NE(row.find(" 0 "), std::string::npos) << row;
  }

  const PipeResult hunt = HuntToTheEnd("D:*");
  EXPECT_EQ(hunt.exitCode, 1) << hunt.output;
  EXPECT_EQ(Hits(hunt.output), (std::vector<std::string>{"D:\\T", "D:\\T\\A", "D:\\T\\B", "D:\\T\\B\\INNER"}));
  EXPECT_EQ(LastLine(hunt.output), kHuntNothingFound);
}

// Host names of every kind DOS cannot show as they are, each a folder with
// one file, and the DOS name each gets. "longfo~1" is a valid 8.3 name and
// keeps it, so the long names that share its stem take ~2 and ~3.
struct OddName {
  const char* host;
  const char* dos;  // in UTF-8, as the screen shows it
};
const OddName kOddNames[] = {
    {"My Folder", "MYFOLD~1"},
    {"100%", "100%"},
    {"Gr\xC3\xBC\xC3\x9F" "e", "GR\xC3\x9C\xC3\x9F" "E"},
    {"bad\xFF\xFE", "BAD__~1"},
    {"longfo~1", "LONGFO~1"},
    {"Long Folder Name A", "LONGFO~2"},
    {"Long Folder Name B", "LONGFO~3"},
    {"two.dots.here", "TWODOT~1.HER"},
};

TEST_F(HostileTree, OddNamesGetStableDosNamesThatLeadBackToTheirFolders) {
  for (const OddName& name : kOddNames) drives_.AddFile('D', std::string(name.host) + "/x.txt", 1);

  std::set<std::string> expected;
  for (const OddName& name : kOddNames) expected.insert(std::string("D:\\") + name.dos);
  const PipeResult hunt = HuntToTheEnd("D:*.*");
  EXPECT_EQ(hunt.exitCode, 1) << hunt.output;
  const std::vector<std::string> hits = Hits(hunt.output);
  EXPECT_EQ(std::set<std::string>(hits.begin(), hits.end()), expected) << hunt.output;
  EXPECT_EQ(hits.size(), expected.size());
  // The same folder gives the same names the second time.
  EXPECT_EQ(Hits(HuntToTheEnd("D:*.*").output), hits);

  const PipeResult sans = Sans({"/S"});
  EXPECT_EQ(sans.exitCode, 0) << sans.output;
  const std::vector<std::string> headings = Headings(sans.output);
  EXPECT_EQ(std::set<std::string>(headings.begin() + 1, headings.end()), expected);
  EXPECT_EQ(headings.size(), expected.size() + 1);

  // G on each DOS name makes its own host folder current.
  for (const OddName& name : kOddNames) {
    SCOPED_TRACE(name.dos);
    std::error_code ignored;
    std::filesystem::remove(drives_.CdFilePath(), ignored);
    const PipeResult go = RunOnPipes(drives_, hunt_, {std::string("D:") + name.dos}, Work(), "g");
    EXPECT_EQ(go.exitCode, 0) << go.output;
    std::string target = drives_.ReadCdFile();
    while (!target.empty() && target.back() == '\n') target.pop_back();
    EXPECT_EQ(std::filesystem::path(target), drives_.HostPath('D', name.host)) << go.output;
  }
}

TEST_F(HostileTree, AFolderOfTwentyThousandEntriesIsListedWholeWithUniqueNames) {
  constexpr int kFiles = 20000;
  const std::filesystem::path big = drives_.AddFolder('D', "BIG");
  for (int i = 0; i < kFiles; ++i) {
    const std::string number = std::to_string(100000 + i).substr(1);
    std::ofstream(big / ("file " + number + ".txt")).put('x');
  }
  for (const char* sub : {"SUB1/A.TXT", "SUB2/B.TXT", "SUB3/C.TXT"}) drives_.AddFile('D', std::string("BIG/") + sub, 1);

  const PipeResult sans = Sans({"/S", "/B"}, "BIG");
  EXPECT_EQ(sans.exitCode, 0) << sans.errors;
  // The bare format ends each full path with LF CR.
  std::vector<std::string> lines;
  SplitLines(sans.output, "\n\r", lines);
  std::set<std::string> files;
  for (const std::string& line : lines) {
    if (line.rfind("D:\\BIG\\FI", 0) == 0) files.insert(line);
  }
  EXPECT_EQ(files.size(), std::size_t(kFiles));
  for (const char* path : {"D:\\BIG\\SUB1\\A.TXT", "D:\\BIG\\SUB2\\B.TXT", "D:\\BIG\\SUB3\\C.TXT"}) {
    EXPECT_EQ(std::count(lines.begin(), lines.end(), path), 1) << path;
  }
  EXPECT_EQ(lines.size(), std::size_t(kFiles + 6));  // and the three folders with their files

  const PipeResult hunt = HuntToTheEnd("D:SUB*");
  EXPECT_EQ(hunt.exitCode, 1) << hunt.output;
  EXPECT_EQ(Hits(hunt.output), (std::vector<std::string>{"D:\\BIG\\SUB1", "D:\\BIG\\SUB2", "D:\\BIG\\SUB3"}));
}

TEST_F(HostileTree, SansGoesOnWhenTheFolderItIsListingIsRemoved) {
  for (int f = 1; f <= 40; ++f) drives_.AddFile('D', "R/A/F" + std::to_string(f) + ".TXT", 1);
  drives_.AddFile('D', "R/B/G.TXT", 1);
  LaunchOptions options;
  options.args = {"/S", "/P"};
  options.workingDirectory = drives_.HostPath('D', "R").string();
  TerminalSession sans(drives_, sans_, options);
  ASSERT_TRUE(sans.WaitForText("Press a key to continue"));
  ASSERT_NE(sans.ScreenText().find("Directory of D:\\R\\A"), std::string::npos) << sans.ScreenText();
  std::filesystem::remove_all(drives_.HostPath('D', "R/A"));
  // Every further pause is answered until the run ends.
  int exitCode = -1;
  for (int pauses = 0; pauses < 20 && exitCode < 0; ++pauses) {
    sans.Type(" ");
    exitCode = sans.WaitExit(testing_support::Milliseconds{300});
    if (exitCode == -1 && !sans.Running()) break;
  }
  EXPECT_EQ(exitCode, 0) << sans.ScreenText();
  const std::vector<std::string> history = sans.History();
  // A's listing ends where the folder went; B and the summary follow.
  EXPECT_NE(std::find(history.begin(), history.end(), "Directory of D:\\R\\B"), history.end()) << sans.ScreenText();
  EXPECT_NE(std::find(history.begin(), history.end(), "Anzahl angezeigter Dateien:"), history.end()) << sans.ScreenText();
  EXPECT_TRUE(sans.TerminalModeRestored());
}

// DOS never lets the current directory go away; on the host it can. HUNT's
// test of the next directory then cannot return to the one it started from,
// which is the I/O error stop for a change of directory that must not fail.
TEST_F(HostileTree, HuntStopsWithPathNotFoundWhenTheFolderItIsReadingIsRemoved) {
  for (const char* folder : {"GAMES/SAVE/TOOLS", "GAMES/TOOLS", "WORK/TOOLS"}) drives_.AddFolder('D', folder);
  LaunchOptions options;
  options.args = {"D:TOOLS"};
  options.workingDirectory = Work().string();
  TerminalSession hunt(drives_, hunt_, options);
  // The first hit comes while D:\GAMES is read.
  ASSERT_TRUE(hunt.WaitForText(kPrompt.substr(0, 20)));
  ASSERT_NE(hunt.ScreenText().find("D:\\GAMES\\TOOLS"), std::string::npos) << hunt.ScreenText();
  std::filesystem::remove_all(drives_.HostPath('D', "GAMES"));
  hunt.Type("c");
  EXPECT_EQ(hunt.WaitExit(), 3) << hunt.ScreenText();
  EXPECT_NE(hunt.ScreenText().find("Scanning ...Runtime error 003 at "), std::string::npos) << hunt.ScreenText();
  EXPECT_TRUE(hunt.TerminalModeRestored());
  EXPECT_TRUE(StateFileComplete(drives_.StatePath()));
}

// A chain of 40 folders below D:\D whose host path is far longer than 255
// characters. DOS names them D:\D\SUB_DI~1\SUB_DI~1\...: level n is 9n + 4
// characters, so level 7 ends exactly at the 67 characters that a directory
// part holds: cut there, level 8's name looks like level 7's.
class DeepTree : public HostileTree {
 protected:
  void SetUp() override {
    HostileTree::SetUp();
    std::string path = "D/";
    for (int level = 1; level <= kLevels; ++level) path += "sub_directory_" + std::to_string(level) + "/";
    drives_.AddFile('D', path + "deep.txt", 1);
    ASSERT_GT(drives_.HostPath('D', path).string().size(), 255u);
  }
  static std::string Level(int n) {
    std::string path = "D:\\D";
    for (int i = 0; i < n; ++i) path += "\\SUB_DI~1";
    return path;
  }
  static constexpr int kLevels = 40;
};

TEST_F(DeepTree, SansListsWhatDosCanNameAndStopsAtTheFirstFolderItCannot) {
  const PipeResult sans = Sans({"/S"}, "D");
  EXPECT_EQ(sans.exitCode, 1) << sans.output;
  std::vector<std::string> reachable;
  for (int n = 0; n <= 8; ++n) reachable.push_back(Level(n));
  EXPECT_EQ(Headings(sans.output), reachable);
  // Level 9 is longer than the 79 characters of a full DOS path: its cut
  // name is no folder.
  EXPECT_EQ(LastLine(sans.output), "Drive not valid - " + Level(9).substr(0, 79));
}

TEST_F(DeepTree, HuntOffersEachLevelOnceAndReportsTheFirstItCannotEnter) {
  const PipeResult hunt = HuntToTheEnd("D:SUB*");
  EXPECT_EQ(hunt.exitCode, 1) << hunt.output;
  std::vector<std::string> offered;
  for (int n = 1; n <= 8; ++n) offered.push_back(Level(n));
  EXPECT_EQ(Hits(hunt.output), offered);
  // Level 8's directory part is longer than the 67 characters DOS allows.
  // Cut to 67, it named level 7, which was then read again and again.
  const std::string report = "HUNT: " + Level(8) + "\\: Path not valid";
  std::size_t reports = 0;
  for (auto at = hunt.output.find(report); at != std::string::npos; at = hunt.output.find(report, at + 1)) ++reports;
  EXPECT_EQ(reports, 1u) << hunt.output;
  EXPECT_EQ(LastLine(hunt.output), kHuntNothingFound);
}

}  // namespace
}  // namespace hostile

// runbat, the batch runner: its lines, and the round trips through the files
// that TIMEKEEP and WAYMARKS write.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "saver_e2e_support.h"

namespace savers_e2e {
namespace {

namespace fs = std::filesystem;

// Runs the batch runner as a process of its own on fixture drives and checks what it prints and
// what it leaves behind: each drive's directory, the date, the cd file and the files on disk. The
// fixture is built anew for each test. The round trips share one order that must be kept: set a
// state through the probe, let a saver record it, move the state away, run the saved file, then
// read the state back in a fresh probe process.
class RunbatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeStandardDrives(drives_);
    runbat_ = testing_support::BuiltProgram("runbat");
  }
  fs::path Work(const std::string& relative = "") const {
    return drives_.HostPath('C', relative.empty() ? "WORK" : "WORK/" + relative);
  }
  // An empty output yields "", so a failed probe shows up as a failed comparison instead of an
  // index past the end.
  std::string Today(const fs::path& folder) const {
    const auto lines = Lines(Probe(drives_, {"today"}, folder).output);
    return lines.empty() ? "" : lines[0];
  }
  // The cd file names this folder (the shell functions go there).
  void ExpectCdFileNames(const fs::path& folder) const {
    // Line ends are stripped because the rest is used as a path; a trailing "\n" would name
    // another folder.
    std::string cd = drives_.ReadCdFile();
    while (!cd.empty() && (cd.back() == '\n' || cd.back() == '\r')) cd.pop_back();
    // The stop is needed before the comparison: fs::equivalent throws on a path that does not
    // exist, and an empty cd file gives none.
    ASSERT_FALSE(cd.empty());
    EXPECT_TRUE(fs::equivalent(cd, folder)) << cd;
  }
  FixtureDrives drives_;
  std::string runbat_;
};

TEST_F(RunbatTest, CarriesOutTheLinesItKnowsAndRefusesTheRest) {
  drives_.AddTextFile('C', "WORK/lines.bat",
                      "echo hello\n"
                      "rem nothing\n"
                      "format c:\n"
                      "\n"
                      "@echo off\n"
                      "echo 100%% done\n"
                      "cd D:\\NOSUCH\n"
                      "del C:\\WORK\\NOFILE.TXT\n"
                      "del C:\\WORK\\NOFILE.TXT >nul\n"
                      "Q:\n"
                      "date 31.2.1999\n"
                      "echo.\n"
                      "echo\n");
  const PipeResult run = RunProgram(drives_, runbat_, {"lines.bat"}, Work());
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // While echo is on, a shown line comes after an empty one, hence the "" before each prompt. The
  // blank batch line leaves no trace, "@echo off" is not shown, and after it only output remains.
  // Two del lines give one "File not found", since the second goes to nul. "echo." prints an empty
  // line, a bare "echo" the state.
  EXPECT_EQ(Lines(run.output),
            (std::vector<std::string>{"", "C:\\WORK>echo hello", "hello", "", "C:\\WORK>rem nothing", "",
                                      "C:\\WORK>format c:", "Bad command or file name", "100% done",
                                      "Invalid directory", "File not found", "Invalid drive specification",
                                      "Invalid date", "", "ECHO is off"}));
  // The failed cd left D: and the current drive as they were.
  EXPECT_EQ(drives_.ReadCdFile(), "");
  EXPECT_EQ(DosDirs(drives_, Work()),
            (std::vector<std::string>{"dir=C:\\WORK", "dir=D:\\DATA", "dir=E:\\", "current=C:\\WORK"}));
}

TEST_F(RunbatTest, CdSetsThatDrivesDirectoryAndTheDriveLineSelects) {
  drives_.AddFolder('D', "DATA/SUB");
  // The first bare cd still prints C:\WORK, because "cd D:\..." sets only D:'s directory. "cd d:"
  // prints that directory without selecting the drive; only the line "D:" does that.
  drives_.AddTextFile('C', "WORK/go.bat", "@echo off\r\ncd D:\\DATA\\SUB\r\ncd\r\ncd d:\r\nD:\r\ncd\r\n");
  const PipeResult run = RunProgram(drives_, runbat_, {"GO"}, Work());
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(Lines(run.output), (std::vector<std::string>{"C:\\WORK", "D:\\DATA\\SUB", "D:\\DATA\\SUB"}));
  ExpectCdFileNames(drives_.HostPath('D', "DATA/SUB"));
}

TEST_F(RunbatTest, ABatchFileThatDeletesItselfEndsQuietly) {
  // Once the file is gone there is no next line to read, so "after" must not appear and the run
  // still ends with 0.
  drives_.AddTextFile('C', "WORK/self.bat", "@echo off\r\ndel self.bat\r\necho after\r\n");
  const PipeResult run = RunProgram(drives_, runbat_, {"self.bat"}, Work());
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.output, "");
  EXPECT_FALSE(fs::exists(Work("self.bat")));
}

TEST_F(RunbatTest, MissingFileOrNoName) {
  const PipeResult missing = RunProgram(drives_, runbat_, {"nosuch.bat"}, Work());
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(Lines(missing.output), std::vector<std::string>{"Bad command or file name"});
  // A folder can bear a batch file's name; it has to be refused just like a missing file.
  drives_.AddFolder('C', "WORK/DIR.BAT");
  const PipeResult folder = RunProgram(drives_, runbat_, {"DIR.BAT"}, Work());
  EXPECT_EQ(folder.exitCode, 1);
  EXPECT_EQ(Lines(folder.output), std::vector<std::string>{"Bad command or file name"});
  const PipeResult none = RunProgram(drives_, runbat_, {}, Work());
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(Lines(none.output).size(), 1u);
}

TEST_F(RunbatTest, WaymarksRoundTrip) {
  drives_.MakeDriveWithoutMedium('E');
  drives_.AddFolder('D', "DATA/GAMES");
  ASSERT_EQ(Probe(drives_, {"cd", "D:\\DATA\\GAMES"}, Work()).exitCode, 0);
  const std::string waymarks = InstallTool(drives_, "waymarks");
  ASSERT_EQ(RunProgram(drives_, waymarks, {"back.bat"}, Work()).exitCode, 0);

  // Elsewhere on two drives, and on another drive: the shell follows to D:\.
  ASSERT_EQ(Probe(drives_, {"cd", "C:\\", "D:\\", "D:"}, Work()).exitCode, 0);
  ExpectCdFileNames(drives_.HostPath('D'));
  // Proves that the state really moved away; otherwise the last comparison would pass even if the
  // batch file did nothing.
  ASSERT_EQ(DosDirs(drives_, drives_.HostPath('D')),
            (std::vector<std::string>{"dir=C:\\", "dir=D:\\", "dir=E:\\", "current=D:\\"}));

  // Started on D:, so the name needs its drive. The del line inside holds a full path too and does
  // not depend on where the run starts.
  const PipeResult run = RunProgram(drives_, runbat_, {"C:\\WORK\\back.bat"}, drives_.HostPath('D'));
  EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
  EXPECT_EQ(run.output, "");
  EXPECT_FALSE(fs::exists(Work("back.bat")));
  ExpectCdFileNames(Work());
  EXPECT_EQ(DosDirs(drives_, Work()),
            (std::vector<std::string>{"dir=C:\\WORK", "dir=D:\\DATA\\GAMES", "dir=E:\\", "current=C:\\WORK"}));
}

TEST_F(RunbatTest, TimekeepRoundTripWithAHostPath) {
  const std::string timekeep = InstallTool(drives_, "timekeep");
  ASSERT_EQ(Probe(drives_, {"date", "1997", "3", "5"}, Work()).exitCode, 0);
  ASSERT_EQ(RunProgram(drives_, timekeep, {"save.bat"}, Work()).exitCode, 0);
  ASSERT_EQ(Probe(drives_, {"date", "2001", "1", "1"}, Work()).exitCode, 0);
  // Without this check the final date could be right merely because it had never changed.
  ASSERT_EQ(Today(Work()), "today=2001-1-1");

  const PipeResult run = RunProgram(drives_, runbat_, {Work("save.bat").string()}, Work());
  EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(Today(Work()), "today=1997-3-5");
  EXPECT_FALSE(fs::exists(Work("save.bat")));
}

TEST_F(RunbatTest, PercentNamesRoundTripDeleteTheRightFile) {
  drives_.AddFolder('D', "100%");
  ASSERT_EQ(Probe(drives_, {"cd", "D:\\100%"}, Work()).exitCode, 0);
  drives_.AddTextFile('C', "WORK/save.bat", "keep me\r\n");  // what a lone "%" would delete
  const std::string waymarks = InstallTool(drives_, "waymarks");
  // The del line is written with "sa%%ve.bat", which runbat turns back into "sa%ve.bat". Written
  // undoubled, the lone "%" would drop out and save.bat would be deleted.
  ASSERT_EQ(RunProgram(drives_, waymarks, {"sa%ve.bat"}, Work()).exitCode, 0);
  ASSERT_EQ(Probe(drives_, {"cd", "D:\\"}, Work()).exitCode, 0);

  const PipeResult run = RunProgram(drives_, runbat_, {"sa%ve.bat"}, Work());
  EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
  EXPECT_EQ(run.output, "");
  EXPECT_FALSE(fs::exists(Work("sa%ve.bat")));
  EXPECT_EQ(ReadBytes(Work("save.bat")), "keep me\r\n");
  // Index 1 is D:, as the probe lists C:, D:, E: and then the current directory.
  EXPECT_EQ(DosDirs(drives_, Work())[1], "dir=D:\\100%");
}

}  // namespace
}  // namespace savers_e2e

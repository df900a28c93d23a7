// TIMEKEEP and WAYMARKS run as a user runs them, on drives made for each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "saver_e2e_support.h"

namespace savers_e2e {
namespace {

using testing_support::TerminalSession;

// Runs both savers as separate processes and compares console output, exit codes and the written
// files, mostly byte for byte. The expected texts are spelled out here rather than taken from the
// savers, so a change of wording has to be made in both places. The probe sets dates and
// directories before a saver starts and reads directories afterwards, each time in a process of
// its own, so the tests rely on state that outlasts a program. Exit code 0 stands for help or a
// written file, 1 for a refusal, 5 for the failed write.
const std::string kRule(65, '-');

std::vector<std::string> HelpLines(const std::string& title, const std::string& programPath) {
  return {"",
          kRule,
          title + "  (c) 2026 the doskit developers",
          "Questions and bugs: the doskit issue tracker",
          kRule,
          programPath + " <file.bat>",
          "",
          "<file.bat> stands for output-file",
          kRule};
}

// Takes year, month, day in the probe's order, whereas the batch line puts the day first. It
// returns void because ASSERT_EQ needs that, and a failure ends only this helper, not the calling
// test.
void SetDosDate(const FixtureDrives& drives, const std::string& year, const std::string& month,
                const std::string& day) {
  const PipeResult set = Probe(drives, {"date", year, month, day}, drives.HostPath('C', "WORK"));
  ASSERT_EQ(set.exitCode, 0) << set.output << set.errors;
}

// `fullName` goes in unchanged, so a caller must pass it as the batch file spells it, with every
// "%" doubled.
std::string DateFile(const std::string& dateLine, const std::string& fullName) {
  return "@echo off\r\n"
         "REM Automatic created file by TimeKeep\r\n"
         "REM Date saved to set back after a change\r\n"
         "\r\n"
         "REM Set date back to the former one\r\n" +
         dateLine + "\r\n\r\nREM Delete this file\r\ndel " + fullName + " >nul\r\n\r\n";
}

// The savers are installed in C:\TOOLS, outside the folder they run in, so C:\WORK starts empty
// and a check for emptiness sees only what a saver wrote there.
class SaverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The drives come first, since InstallTool copies into C:.
    MakeStandardDrives(drives_);
    timekeep_ = InstallTool(drives_, "timekeep");
    waymarks_ = InstallTool(drives_, "waymarks");
  }
  std::filesystem::path Work(const std::string& relative = "") const {
    return drives_.HostPath('C', relative.empty() ? "WORK" : "WORK/" + relative);
  }
  FixtureDrives drives_;
  std::string timekeep_;
  std::string waymarks_;
};

TEST_F(SaverTest, HelpOnNoneOrTwoArguments) {
  // Any count of arguments but one leads to the help, which counts as success and writes no file.
  for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{"a.bat", "b.bat"}}) {
    SCOPED_TRACE(args.size());
    const PipeResult timekeep = RunProgram(drives_, timekeep_, args, Work());
    EXPECT_EQ(timekeep.exitCode, 0) << timekeep.errors;
    EXPECT_EQ(Lines(timekeep.output),
              HelpLines("TIMEKEEP - Saves current date in a batch-file", "C:\\TOOLS\\TIMEKEEP.EXE"));
    const PipeResult waymarks = RunProgram(drives_, waymarks_, args, Work());
    EXPECT_EQ(waymarks.exitCode, 0) << waymarks.errors;
    EXPECT_EQ(Lines(waymarks.output),
              HelpLines("WAYMARKS - Saves current path in a batch-file", "C:\\TOOLS\\WAYMARKS.EXE"));
    EXPECT_TRUE(std::filesystem::is_empty(Work()));
  }
}

TEST_F(SaverTest, TimekeepWorkedExample) {
  SetDosDate(drives_, "1997", "3", "5");
  const PipeResult run = RunProgram(drives_, timekeep_, {"save.bat"}, Work());
  EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
  EXPECT_EQ(run.output, "");  // no question, no message
  const std::string written = ReadBytes(Work("save.bat"));
  EXPECT_EQ(written, DateFile("date 5.3.1997", "C:\\WORK\\save.bat"));
  // 172 fixed bytes, 13 for "date 5.3.1997" and 16 for "C:\WORK\save.bat" make 201; the count
  // covers the "\r\n" of each line.
  EXPECT_EQ(written.size(), 201u);
}

TEST_F(SaverTest, TimekeepDateLineOfTwoDigitDayAndMonth) {
  SetDosDate(drives_, "1999", "12", "24");
  ASSERT_EQ(RunProgram(drives_, timekeep_, {"save.bat"}, Work()).exitCode, 0);
  EXPECT_EQ(ReadBytes(Work("save.bat")), DateFile("date 24.12.1999", "C:\\WORK\\save.bat"));
}

TEST_F(SaverTest, NameGivenRelativeBecomesTheFullPath) {
  drives_.AddFolder('C', "WORK/SUB");
  SetDosDate(drives_, "1997", "3", "5");
  // From C:\WORK\SUB the name "..\save.bat" resolves to C:\WORK\save.bat. The del line must hold
  // that full path, or the file could delete itself only when run from the same folder.
  const PipeResult run = RunProgram(drives_, timekeep_, {"..\\save.bat"}, Work("SUB"));
  EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
  EXPECT_EQ(ReadBytes(Work("save.bat")), DateFile("date 5.3.1997", "C:\\WORK\\save.bat"));

  const PipeResult marks = RunProgram(drives_, waymarks_, {"..\\back.bat"}, Work("SUB"));
  EXPECT_EQ(marks.exitCode, 0) << marks.output << marks.errors;
  EXPECT_NE(ReadBytes(Work("back.bat")).find("\r\ndel C:\\WORK\\back.bat >nul\r\n"), std::string::npos);
}

TEST_F(SaverTest, ExistingDirectoryIsRefused) {
  const PipeResult timekeep = RunProgram(drives_, timekeep_, {"\\WORK"}, Work());
  EXPECT_EQ(timekeep.exitCode, 1);
  // The complaint shows the resolved name: "\WORK" was given without a drive and C: was current.
  EXPECT_EQ(Lines(timekeep.output),
            std::vector<std::string>{"TIMEKEEP: C:\\WORK: Filename is a valid directory"});
  const PipeResult waymarks = RunProgram(drives_, waymarks_, {"\\WORK"}, Work());
  EXPECT_EQ(waymarks.exitCode, 1);
  EXPECT_EQ(Lines(waymarks.output),
            std::vector<std::string>{"WAYMARKS: C:\\WORK: Filename is a valid directory"});
}

TEST_F(SaverTest, ComplaintsBeginWithTheNameTheProgramWasStartedUnder) {
  // The name in complaints comes from the path of the running program, so T.EXE complains as "T".
  const std::filesystem::path renamed = drives_.HostPath('C', "TOOLS/T.EXE");
  std::filesystem::copy_file(timekeep_, renamed);
  const PipeResult run = RunProgram(drives_, renamed.string(), {"\\WORK"}, Work());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(Lines(run.output), std::vector<std::string>{"T: C:\\WORK: Filename is a valid directory"});
  // Started from a folder that no drive holds, the program has no DOS path.
  const PipeResult nameless =
      RunProgram(drives_, testing_support::BuiltProgram("timekeep"), {"\\WORK"}, Work());
  EXPECT_EQ(Lines(nameless.output), std::vector<std::string>{": C:\\WORK: Filename is a valid directory"});
}

TEST_F(SaverTest, OtherRejectedNamesEndAsRefused) {
  // A trailing backslash, a folder that does not exist, and a drive that was not made.
  for (const char* name : {"C:\\WORK\\", "\\NOSUCH\\X.BAT", "E:X.BAT"}) {
    SCOPED_TRACE(name);
    const PipeResult timekeep = RunProgram(drives_, timekeep_, {name}, Work());
    EXPECT_EQ(timekeep.exitCode, 1);
    // Only the number of lines is checked, so the wording of these complaints may change freely.
    EXPECT_EQ(Lines(timekeep.output).size(), 1u) << timekeep.output;
    const PipeResult waymarks = RunProgram(drives_, waymarks_, {name}, Work());
    EXPECT_EQ(waymarks.exitCode, 1);
    EXPECT_EQ(Lines(waymarks.output).size(), 1u) << waymarks.output;
  }
  EXPECT_TRUE(std::filesystem::is_empty(Work()));
}

TEST_F(SaverTest, ExistingFileOverwrittenOnY) {
  // More than 300 bytes of old text against 201 new ones: if the file were not cut off on
  // overwriting, the old tail would remain and the comparison fail.
  drives_.AddTextFile('C', "WORK/save.bat", "old contents, longer than the new file would be ... " +
                                                std::string(300, 'x'));
  SetDosDate(drives_, "1997", "3", "5");
  LaunchOptions options;
  options.args = {"save.bat"};
  options.workingDirectory = Work().string();
  TerminalSession timekeep(drives_, timekeep_, options);
  // The key is typed only once the question is on the screen, and the row is compared before the
  // answer changes it.
  ASSERT_TRUE(timekeep.WaitForText("(Y/N) ?"));
  EXPECT_EQ(timekeep.Row(1), "TIMEKEEP: C:\\WORK\\save.bat exists, should I overwrite it (Y/N) ?");
  timekeep.Type("y");
  EXPECT_EQ(timekeep.WaitExit(), 0);
  // The lower-case "y" is accepted and shown as "Y".
  EXPECT_EQ(timekeep.Row(1), "TIMEKEEP: C:\\WORK\\save.bat exists, should I overwrite it (Y/N) ? Y");
  EXPECT_EQ(ReadBytes(Work("save.bat")), DateFile("date 5.3.1997", "C:\\WORK\\save.bat"));
  EXPECT_TRUE(timekeep.TerminalModeRestored());
}

TEST_F(SaverTest, ExistingFileKeptOnN) {
  const std::string old = "old contents\r\n";
  // Pointers to the members, so that the address alone tells below which program's name to expect.
  for (const std::string* program : {&timekeep_, &waymarks_}) {
    drives_.AddTextFile('C', "WORK/save.bat", old);
    const PipeResult run = RunProgram(drives_, *program, {"save.bat"}, Work(), "n");
    EXPECT_EQ(run.exitCode, 1) << run.output << run.errors;
    const std::string prog = program == &timekeep_ ? "TIMEKEEP" : "WAYMARKS";
    // The empty line stands between the answered question and the complaint that follows a "no".
    EXPECT_EQ(Lines(run.output),
              (std::vector<std::string>{
                  prog + ": C:\\WORK\\save.bat exists, should I overwrite it (Y/N) ? N", "",
                  prog + ": File exists"}));
    EXPECT_EQ(ReadBytes(Work("save.bat")), old);
  }
}

TEST_F(SaverTest, ReadOnlyFileAfterYIsTheIoErrorStop) {
  drives_.AddTextFile('C', "WORK/save.bat", "old\r\n");
  drives_.SetDosAttributes('C', "WORK/save.bat", 0x21);
  for (const std::string* program : {&timekeep_, &waymarks_}) {
    const PipeResult run = RunProgram(drives_, *program, {"save.bat"}, Work(), "y");
    // "y" gets past the question, so this is no refusal with 1: the write itself fails, and exit
    // code and message carry the same error number 5.
    EXPECT_EQ(run.exitCode, 5) << run.output << run.errors;
    const auto lines = Lines(run.output);
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 tests for a prefix; what follows "at " is left open.
    EXPECT_EQ(lines.back().rfind("Runtime error 005 at ", 0), 0u) << run.output;
    EXPECT_EQ(ReadBytes(Work("save.bat")), "old\r\n");
  }
}

TEST_F(SaverTest, WaymarksWorkedExample) {
  // A: is never visited, E: has no disc, F: to Z: do not exist.
  drives_.MakeDrive('A');
  drives_.MakeDriveWithoutMedium('E');
  drives_.AddFolder('D', "DATA/GAMES");
  ASSERT_EQ(Probe(drives_, {"cd", "D:\\DATA\\GAMES"}, Work()).exitCode, 0);
  // The probe's cd may have left a cd file; with it gone, the empty cd file checked below speaks
  // for WAYMARKS alone.
  ForgetCdFile(drives_);

  const PipeResult run = RunProgram(drives_, waymarks_, {"back.bat"}, Work());
  EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
  EXPECT_EQ(run.output, "");
  const std::string written = ReadBytes(Work("back.bat"));
  // The cd lines follow the letters from C: upwards, and E: is skipped for want of a medium. The
  // drive line comes after them, as a cd line does not select a drive.
  EXPECT_EQ(written,
            "@echo off\r\n"
            "REM Automatic created file by WayMarks\r\n"
            "REM Path saved to return after a finished action\r\n"
            "\r\n"
            "REM Go to every former current path for each drive\r\n"
            "cd C:\\WORK\r\n"
            "cd D:\\DATA\\GAMES\r\n"
            "\r\n"
            "REM Go to the former current drive\r\n"
            "C:\r\n"
            "\r\n"
            "REM Delete this file\r\n"
            "del C:\\WORK\\back.bat >nul\r\n"
            "\r\n");
  // The length depends on the drives: "cd C:\WORK" takes 12 bytes with its line end, "cd
  // D:\DATA\GAMES" 18.
  EXPECT_EQ(written.size(), 280u);
  // The walk left every drive where it was, and the current drive too.
  EXPECT_EQ(drives_.ReadCdFile(), "");
  EXPECT_EQ(DosDirs(drives_, Work()),
            (std::vector<std::string>{"dir=C:\\WORK", "dir=D:\\DATA\\GAMES", "dir=E:\\", "current=C:\\WORK"}));
}

TEST_F(SaverTest, WaymarksStartedOnAGetsNoCdLineForA) {
  drives_.MakeDrive('A');
  const PipeResult run = RunProgram(drives_, waymarks_, {"C:\\back.bat"}, drives_.HostPath('A'));
  EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
  const std::string written = ReadBytes(drives_.HostPath('C', "back.bat"));
  // The walk over the drives begins at C:, so for A: only the drive line is written; its directory
  // is not recorded.
  EXPECT_NE(written.find("each drive\r\ncd C:\\WORK\r\ncd D:\\DATA\r\n\r\n"
                         "REM Go to the former current drive\r\nA:\r\n"),
            std::string::npos)
      << written;
  EXPECT_NE(written.find("\r\ndel C:\\back.bat >nul\r\n"), std::string::npos);
  EXPECT_EQ(drives_.ReadCdFile(), "");  // A: is current again at the end
}

TEST_F(SaverTest, WaymarksDriveAtItsRoot) {
  ASSERT_EQ(Probe(drives_, {"cd", "D:\\"}, Work()).exitCode, 0);
  ASSERT_EQ(RunProgram(drives_, waymarks_, {"back.bat"}, drives_.HostPath('D')).exitCode, 0);
  const std::string written = ReadBytes(drives_.HostPath('D', "back.bat"));
  // A root keeps its backslash: "cd D:\" sets the root, whereas "cd D:" would only print the
  // directory.
  EXPECT_NE(written.find("\r\ncd C:\\WORK\r\ncd D:\\\r\n\r\nREM Go to the former current drive\r\nD:\r\n"),
            std::string::npos)
      << written;
  EXPECT_NE(written.find("\r\ndel D:\\back.bat >nul\r\n"), std::string::npos);
}

TEST_F(SaverTest, PercentSignsAreDoubledInTheFiles) {
  drives_.AddFolder('D', "100%");
  ASSERT_EQ(Probe(drives_, {"cd", "D:\\100%"}, Work()).exitCode, 0);
  SetDosDate(drives_, "1997", "3", "5");
  ASSERT_EQ(RunProgram(drives_, timekeep_, {"sa%ve.bat"}, Work()).exitCode, 0);
  // Only the text inside the file is doubled; the file on disk keeps the single "%" of the name
  // given.
  EXPECT_EQ(ReadBytes(Work("sa%ve.bat")), DateFile("date 5.3.1997", "C:\\WORK\\sa%%ve.bat"));
  // Two signs in one name are the harder case: undoubled, "%a%" would read as a variable in a
  // batch line.
  ASSERT_EQ(RunProgram(drives_, waymarks_, {"b%a%ck.bat"}, Work()).exitCode, 0);
  const std::string written = ReadBytes(Work("b%a%ck.bat"));
  EXPECT_NE(written.find("\r\ncd D:\\100%%\r\n"), std::string::npos) << written;
  EXPECT_NE(written.find("\r\ndel C:\\WORK\\b%%a%%ck.bat >nul\r\n"), std::string::npos) << written;
}

}  // namespace
}  // namespace savers_e2e

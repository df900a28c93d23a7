// The file-name test and the overwrite question through the real host layer,
// on drives made for each test: C: current with \WORK, D: at \DATA, no E:.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "saver_e2e_support.h"

namespace savers_e2e {
namespace {

using testing_support::Milliseconds;
using testing_support::TerminalSession;

// Runs the path_status_probe program on drives built afresh for each case and compares what it
// prints. Classification and reporting go through Probe, which yields the output and exit code of
// a finished run. The overwrite question needs keys, so those tests drive a TerminalSession and
// check screen rows, exit code and terminal mode. The table rows pair a setup function with the
// status, rewritten name and complaint expected from it.
struct ClassifyCase {
  const char* name;
  std::function<void(FixtureDrives&)> setup;
  int status;
  const char* after;
  const char* complaint;  // "" when ReportPathStatus with "2345" prints nothing
};

void NoSetup(FixtureDrives&) {}
void OutBatExists(FixtureDrives& drives) { drives.AddFile('C', "WORK/OUT.BAT", 10); }

TEST(ClassifyPathE2eTest, StatusesNamesAndComplaints) {
  // Statuses 4 and 5 leave the name as typed, since there is no valid directory to complete it
  // from. Status 1 is a free name and 0 an existing one; a wildcard that matches a file also gives
  // 0.
  const ClassifyCase cases[] = {
      {"OUT.BAT", NoSetup, 1, "C:\\WORK\\OUT.BAT", ""},
      {"OUT.BAT", OutBatExists, 0, "C:\\WORK\\OUT.BAT", ""},
      {"d:new.bat", NoSetup, 1, "D:\\DATA\\new.bat", ""},
      {"C:\\WORK\\", NoSetup, 3, "C:\\WORK", "TIMEKEEP: C:\\WORK: Path valid, no filename"},
      {"C:", NoSetup, 3, "C:", "TIMEKEEP: C:: Path valid, no filename"},
      {".", NoSetup, 3, "C:\\WORK", "TIMEKEEP: C:\\WORK: Path valid, no filename"},
      {"..", NoSetup, 3, "C:\\WORK", "TIMEKEEP: C:\\WORK: Path valid, no filename"},
      {"\\WORK", NoSetup, 2, "C:\\WORK", "TIMEKEEP: C:\\WORK: Filename is a valid directory"},
      {"\\NOSUCH\\X.BAT", NoSetup, 4, "\\NOSUCH\\X.BAT", "TIMEKEEP: \\NOSUCH\\X.BAT: Path not valid"},
      {"E:X.BAT", NoSetup, 5, "E:X.BAT", "TIMEKEEP: E:X.BAT: Drive not valid"},
      {"LONGFILENAME.TEXT", NoSetup, 1, "C:\\WORK\\LONGFILE.TEX", ""},
      {"D:\\NOSUCH\\X.BAT", NoSetup, 4, "D:\\NOSUCH\\X.BAT", "TIMEKEEP: D:\\NOSUCH\\X.BAT: Path not valid"},
      {"D:\\X.BAT", NoSetup, 1, "D:\\X.BAT", ""},
      {"..\\OUT.BAT", NoSetup, 1, "C:\\OUT.BAT", ""},
      {"D:\\DATA\\", NoSetup, 3, "D:\\DATA", "TIMEKEEP: D:\\DATA: Path valid, no filename"},
      {"*.BAT", OutBatExists, 0, "C:\\WORK\\*.BAT", ""},
  };
  for (const ClassifyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // New drives for every row keep a file added by one setup from changing the status in the
    // next.
    FixtureDrives drives;
    MakeStandardDrives(drives);
    c.setup(drives);
    const PipeResult run = Probe(drives, {"classify", c.name}, drives.HostPath('C', "WORK"));
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    // The expected lines follow the probe's printing order: status, name, the complaint if there
    // is one, the reported flag, then the drives.
    std::vector<std::string> expected = {"status=" + std::to_string(c.status),
                                         std::string("name=") + c.after};
    if (*c.complaint != '\0') expected.push_back(c.complaint);
    // Without a selection the probe uses "2345", so exactly the statuses from 2 up count as
    // reported.
    expected.push_back(std::string("reported=") + (c.status >= 2 ? "1" : "0"));
    // Classifying must leave every current directory as it was, even when the name points to
    // another drive or directory.
    for (const char* dir : {"dir=C:\\WORK", "dir=D:\\DATA", "dir=E:\\", "current=C:\\WORK"}) {
      expected.push_back(dir);
    }
    EXPECT_EQ(Lines(run.output), expected);
    // Nothing moved for the next program either: the same drives, no cd.
    EXPECT_EQ(drives.ReadCdFile(), "");
    EXPECT_EQ(DosDirs(drives, drives.HostPath('C', "WORK")),
              (std::vector<std::string>{"dir=C:\\WORK", "dir=D:\\DATA", "dir=E:\\", "current=C:\\WORK"}));
  }
}

TEST(ClassifyPathE2eTest, HiddenSystemAndReadOnlyFilesExist) {
  // The values are the DOS attribute bits hidden, system and read-only, and last all three
  // together. None may make an existing file look like a free name.
  for (const std::uint8_t attributes : {0x02, 0x04, 0x01, 0x07}) {
    SCOPED_TRACE(attributes);
    FixtureDrives drives;
    MakeStandardDrives(drives);
    drives.AddFile('C', "WORK/OUT.BAT", 3);
    drives.SetDosAttributes('C', "WORK/OUT.BAT", attributes);
    const PipeResult run = Probe(drives, {"classify", "OUT.BAT"}, drives.HostPath('C', "WORK"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto lines = Lines(run.output);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "status=0");
    EXPECT_EQ(lines[1], "name=C:\\WORK\\OUT.BAT");
  }
}

TEST(ClassifyPathE2eTest, DriveWithoutMediumIsInvalidWithoutAPrompt) {
  FixtureDrives drives;
  MakeStandardDrives(drives);
  drives.MakeDriveWithoutMedium('F');
  // No keys at all: a question would meet the end of the input instead.
  const PipeResult run = Probe(drives, {"classify", "F:\\X.BAT"}, drives.HostPath('C', "WORK"));
  ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
  // A drive without a medium gets the same status as a missing one. F: has no "dir=" line because
  // the probe lists only C: to E:.
  EXPECT_EQ(Lines(run.output),
            (std::vector<std::string>{"status=5", "name=F:\\X.BAT", "TIMEKEEP: F:\\X.BAT: Drive not valid",
                                      "reported=1", "dir=C:\\WORK", "dir=D:\\DATA", "dir=E:\\",
                                      "current=C:\\WORK"}));
}

TEST(ReportPathStatusE2eTest, SelectionDecides) {
  // The selection is a set of status digits. "0" reports an existing file without a complaint
  // line, and "345" leaves out status 2, so the directory \WORK passes unreported.
  struct Case {
    const char* name;
    const char* selection;
    std::vector<std::string> lines;  // from the complaint line to "reported="
  } cases[] = {
      {"OUT.BAT", "0", {"reported=1"}},
      {"NEW.BAT", "1", {"TIMEKEEP: C:\\WORK\\NEW.BAT: Path valid, file not found", "reported=1"}},
      {"NEW.BAT", "0", {"reported=0"}},
      {"\\WORK", "345", {"reported=0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " with " + c.selection);
    FixtureDrives drives;
    MakeStandardDrives(drives);
    OutBatExists(drives);
    const PipeResult run = Probe(drives, {"classify", c.name, c.selection}, drives.HostPath('C', "WORK"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto lines = Lines(run.output);
    // This guards the slice below, which skips the status and name lines and takes as many lines
    // as the row expects.
    ASSERT_GE(lines.size(), 2 + c.lines.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 2 + c.lines.size()), c.lines);
  }
}

constexpr const char* kQuestion =
    "TIMEKEEP: C:\\WORK\\OUT.BAT exists, should I overwrite it (Y/N) ? ";

TEST(ConfirmOverwriteE2eTest, OtherKeysAreDroppedUntilY) {
  FixtureDrives drives;
  MakeStandardDrives(drives);
  drives.AddFile('C', "WORK/OUT.BAT", 3);
  LaunchOptions options;
  options.args = {"confirm", "OUT.BAT"};
  // Starting in C:\WORK is what makes the bare name OUT.BAT resolve to C:\WORK\OUT.BAT.
  options.workingDirectory = drives.HostPath('C', "WORK").string();
  TerminalSession probe(drives, testing_support::BuiltProgram("path_status_probe"), options);
  ASSERT_TRUE(probe.WaitForText("(Y/N) ?"));
  // A letter other than Y or N and a function key are both tried, because neither may end the
  // question or appear on the screen.
  probe.Type("x");
  probe.Press(testing_support::Key::F1);
  ASSERT_TRUE(probe.WaitSettled());
  EXPECT_TRUE(probe.Running());
  // The row is compared without the question's final blank; once the answer is shown, the full
  // text with that blank is expected before the "Y".
  EXPECT_EQ(probe.Row(1), std::string(kQuestion).substr(0, std::string(kQuestion).size() - 1));
  probe.Type("y");
  EXPECT_EQ(probe.WaitExit(), 0);
  // The key was a small "y", but the answer is shown as a capital.
  EXPECT_EQ(probe.Row(1), std::string(kQuestion) + "Y");
  EXPECT_EQ(probe.Row(2), "usable=1");
  EXPECT_EQ(probe.Row(3), "name=C:\\WORK\\OUT.BAT");
  EXPECT_TRUE(probe.TerminalModeRestored());
}

TEST(ConfirmOverwriteE2eTest, NEndsTheProgramAsRefused) {
  FixtureDrives drives;
  MakeStandardDrives(drives);
  drives.AddFile('C', "WORK/OUT.BAT", 3);
  LaunchOptions options;
  options.args = {"confirm", "OUT.BAT"};
  options.workingDirectory = drives.HostPath('C', "WORK").string();
  TerminalSession probe(drives, testing_support::BuiltProgram("path_status_probe"), options);
  ASSERT_TRUE(probe.WaitForText("(Y/N) ?"));
  probe.Type("n");
  // Refusal ends the program inside ConfirmOverwrite with exit code 1, so the probe's "usable="
  // and "name=" lines do not appear.
  EXPECT_EQ(probe.WaitExit(), 1);
  EXPECT_EQ(probe.Row(1), std::string(kQuestion) + "N");
  EXPECT_EQ(probe.Row(2), "");
  EXPECT_EQ(probe.Row(3), "TIMEKEEP: File exists");
  EXPECT_EQ(probe.Row(4), "");
  EXPECT_TRUE(probe.TerminalModeRestored());
}

TEST(ConfirmOverwriteE2eTest, RejectedNameIsReportedWithoutAQuestion) {
  FixtureDrives drives;
  MakeStandardDrives(drives);
  const PipeResult run = Probe(drives, {"confirm", "\\WORK"}, drives.HostPath('C', "WORK"));
  // Unlike the answer N, a rejected name lets the program go on: ConfirmOverwrite returns false,
  // and the probe prints its result and ends with 0. The name is still rewritten to its full path.
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(Lines(run.output),
            (std::vector<std::string>{"TIMEKEEP: C:\\WORK: Filename is a valid directory", "usable=0",
                                      "name=C:\\WORK"}));
}

}  // namespace
}  // namespace savers_e2e

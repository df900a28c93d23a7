// The host layer end to end: the test program dosprobe runs DOS operations
// in a temporary tree, with the drives, the state file and the cd file there.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Both output streams land in `out` in the order they were written. `code` is the exit status, or
// 1000 plus the signal number when a signal ended the child.
struct ProbeRun {
  std::string out;
  int code = -1;
};

// Finds dosprobe beside the running test binary, whatever folder the tests start from. readlink
// adds no terminating zero, so the string is built from the returned length; if it fails, the
// result is just "/dosprobe".
std::string ProbePath() {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string path(self, length > 0 ? std::size_t(length) : 0);
  return path.substr(0, path.rfind('/')) + "/dosprobe";
}

// Each test gets a fresh tree under /tmp with its own drive settings. Probe hands env_ to a new
// process, so tests steer a run by changing env_ beforehand, and two runs in one test share only
// what is on disk, chiefly the state file and the cd file.
class HostProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/doskit-host-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    base_ = pattern;
    MakeFolder("d");
    MakeFolder("d/Work");
    MakeFolder("d/Work/Sub");
    MakeFolder("f");
    MakeFolder("f/Sub");
    // E: names a folder that is never made: the drive exists but has no medium.
    env_ = {{"DOSKIT_DRIVE_D", base_ + "/d"},
            {"DOSKIT_DRIVE_E", base_ + "/missing"},
            {"DOSKIT_DRIVE_F", base_ + "/f"},
            {"DOSKIT_STATE", base_ + "/state"},
            {"DOSKIT_CDFILE", base_ + "/cd"}};
  }
  void TearDown() override {
    const std::string command = "rm -rf '" + base_ + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }

  void MakeFolder(const std::string& path) { ASSERT_EQ(mkdir(Host(path).c_str(), 0755), 0) << path; }
  void MakeFile(const std::string& path, const std::string& text = "x") {
    std::ofstream(Host(path), std::ios::binary) << text;
  }
  std::string Host(const std::string& path) const { return base_ + "/" + path; }
  std::string ReadHost(const std::string& path) const {
    std::ifstream in(Host(path), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Exists(const std::string& path) const {
    struct stat info;
    return lstat(Host(path).c_str(), &info) == 0;
  }

  // Runs dosprobe in host folder `folder` with `words`; the child has no
  // terminal and reads nothing, so any question would show as a hang or output.
  ProbeRun Probe(const std::string& folder, const std::vector<std::string>& words, rlim_t fileLimit = RLIM_INFINITY) {
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    const pid_t child = fork();
    // The child leaves through _exit on failure, since exit would run the test program's own end
    // handlers and flush its copied buffers a second time.
    if (child == 0) {
      setsid();
      dup2(out[1], 1);
      dup2(out[1], 2);
      close(out[0]);
      const int devNull = open("/dev/null", O_RDONLY);
      dup2(devNull, 0);
      const std::string where = Host(folder);
      if (chdir(where.c_str()) != 0) _exit(120);
      // ProcessFolder takes $PWD only when it names the process's folder; the value inherited from
      // the test run would usually name another one.
      setenv("PWD", where.c_str(), 1);
      // Clears what the user's own environment may hold, before env_ is applied, so a test can
      // still set these names itself.
      for (const char* name : {"DOSKIT_DRIVE_C", "DOSKIT_MEMORY", "DOSKIT_LABEL_D", "DOSKIT_LABEL_F"}) unsetenv(name);
      for (const auto& [name, value] : env_) {
        // An empty value is passed on as empty, which is how a test takes C: away; only "<unset>"
        // removes the variable.
        if (value == "<unset>") unsetenv(name.c_str());
        else setenv(name.c_str(), value.c_str(), 1);
      }
      const rlimit limit{fileLimit, fileLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
      const std::string probe = ProbePath();
      std::vector<char*> argv{const_cast<char*>(probe.c_str())};
      for (const auto& word : words) argv.push_back(const_cast<char*>(word.c_str()));
      argv.push_back(nullptr);
      execv(probe.c_str(), argv.data());
      _exit(121);
    }
    // The parent's copy of the write end has to go first: while it is open, read never reports the
    // end of the output and the loop below would wait for good.
    close(out[1]);
    ProbeRun run;
    char buffer[4096];
    ssize_t got;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0) run.out.append(buffer, std::size_t(got));
    close(out[0]);
    int status = 0;
    // Waits only once the pipe is drained; the other way round, a child with more output than the
    // pipe holds would block in write while the parent blocks here.
    waitpid(child, &status, 0);
    // An exit status is at most 255, so 1000 and up is free for signals: SIGKILL, 9, gives 1009.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    return run;
  }

  std::string base_;
  std::map<std::string, std::string> env_;
};

// Drive numbers count from A: as 1, with 0 for the current drive, so 4 is D: and 6 is F:. Going
// back with "d:" finds \WORK still set, while "F:\SUB" changes the drive and its directory at
// once.
TEST_F(HostProbe, ChangeDirWithADriveAloneKeepsThatDrivesDirectory) {
  const ProbeRun run = Probe("d", {"cd:WORK", "cd:F:", "pwd:0", "pwd:4", "cd:d:", "pwd:0", "cd:F:\\SUB", "pwd:6", "pwd:0"});
  EXPECT_EQ(run.out,
            "cd WORK => 0\ncd F: => 0\npwd F:\\\npwd D:\\WORK\ncd d: => 0\npwd D:\\WORK\n"
            "cd F:\\SUB => 0\npwd F:\\SUB\npwd F:\\SUB\n");
  EXPECT_EQ(run.code, 0);
}

TEST_F(HostProbe, AMissingDriveGives15AndLeavesTheCurrentDrive) {
  const ProbeRun run = Probe("d/Work", {"cd:Q:", "cd:q:\\X", "pwd:0", "free:17", "pwd:17", "find:0x37:Q:*.*"});
  EXPECT_EQ(run.out, "cd Q: => 15\ncd q:\\X => 15\npwd D:\\WORK\nfree -1\npwd Q:\\\nfind Q:*.* => 15\n");
}

// Selecting E: by its letter alone needs no folder, but "E:\" names one and fails. Once E: is
// current, "*.*" and "\X" refer to it and fail the same way.
TEST_F(HostProbe, ADriveWithoutAMediumCanBeSelectedButEveryAccessGives152) {
  const ProbeRun run = Probe("d", {"cd:E:", "pwd:0", "find:0x37:*.*", "cd:\\X", "cd:E:\\", "free:0", "del:A.TXT", "pwd:4"});
  EXPECT_EQ(run.out,
            "cd E: => 0\npwd E:\\\nfind *.* => 152\ncd \\X => 152\ncd E:\\ => 152\nfree -1\ndel A.TXT => 152\n"
            "pwd D:\\\n");
  EXPECT_EQ(run.code, 0);
}

TEST_F(HostProbe, EachDrivesDirectorySurvivesIntoTheNextRun) {
  Probe("d", {"cd:F:\\SUB", "cd:D:\\WORK\\SUB"});
  // The current drive comes from the process's folder, the others from the state.
  ProbeRun run = Probe("d", {"pwd:0", "pwd:6"});
  // D: was saved as \WORK\SUB, but RestoreDirectories skips the drive the run starts on.
  EXPECT_EQ(run.out, "pwd D:\\\npwd F:\\SUB\n");
  // A recorded directory that is gone puts its drive at the root.
  ASSERT_EQ(rmdir(Host("f/Sub").c_str()), 0);
  run = Probe("d", {"pwd:6"});
  EXPECT_EQ(run.out, "pwd F:\\\n");
}

TEST_F(HostProbe, ADamagedStateFileCountsAsEmptyAndIsWrittenAnew) {
  // The line for F: is well formed, yet one bad line voids the whole file, so F: starts at its
  // root.
  MakeFile("state", "doskit-state 1\nF \\SUB\ngarbage\x01\n");
  const ProbeRun run = Probe("d", {"pwd:6", "cd:F:\\SUB", "cd:D:"});
  EXPECT_EQ(run.out, "pwd F:\\\ncd F:\\SUB => 0\ncd D: => 0\n");
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(ReadHost("state").find("\nF \\SUB\n"), std::string::npos);
  EXPECT_EQ(ReadHost("state").rfind("doskit-state 1\n", 0), 0u);
}

TEST_F(HostProbe, TheCdFileNamesTheNewFolderOnlyWhenItChanged) {
  Probe("d", {"cd:WORK", "cd:.."});
  EXPECT_FALSE(Exists("cd"));
  ProbeRun run = Probe("d", {"cd:WORK\\SUB", "end:7"});
  EXPECT_EQ(run.code, 7);
  EXPECT_EQ(ReadHost("cd"), Host("d/Work/Sub") + "\n");
  ASSERT_EQ(unlink(Host("cd").c_str()), 0);
  run = Probe("d", {"cd:F:\\SUB"});
  EXPECT_EQ(ReadHost("cd"), Host("f/Sub") + "\n");
}

TEST_F(HostProbe, NamesThatDosForbidsCannotBeCreatedOrEntered) {
  // The folder is really there on the host, so the 3 comes from the "+" in the name and not from a
  // missing folder.
  MakeFolder("d/a+b");
  const ProbeRun entered = Probe("d", {"cd:a+b", "cd:a|b", "cd:WORK\\*", "find:0x10:a+b\\*.*"});
  EXPECT_EQ(entered.out, "cd a+b => 3\ncd a|b => 3\ncd WORK\\* => 3\nfind a+b\\*.* => 3\n");
  for (const std::string name : {"x+y.bat", "x?.bat", "a;b", "c<d"}) {
    SCOPED_TRACE(name);
    const ProbeRun created = Probe("d", {"write:" + name + ":text"});
    EXPECT_EQ(created.out, "Runtime error 003 at 0000:0000.\r\n");
    EXPECT_EQ(created.code, 3);
  }
  EXPECT_FALSE(Exists("d/x+y.bat"));
  EXPECT_FALSE(Exists("d/x?.bat"));
}

TEST_F(HostProbe, ListsDotsThenFoldersThenFilesByDosName) {
  MakeFile("d/Work/zeta.txt", "12345");
  MakeFile("d/Work/Long File Name.text");
  MakeFile("d/Work/alpha");
  MakeFolder("d/Work/.cache");
  ASSERT_EQ(symlink("Sub", Host("d/Work/link").c_str()), 0);
  ASSERT_EQ(symlink("zeta.txt", Host("d/Work/tolink.txt").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", Host("d/Work/dangling").c_str()), 0);
  ASSERT_EQ(mkfifo(Host("d/Work/pipe").c_str(), 0644), 0);
  const ProbeRun run = Probe("d/Work", {"find:0x37:*.*"});
  std::vector<std::string> lines;
  std::istringstream in(run.out);
  // Cuts each line at its last blank, which drops the time stamp, and also the result code of the
  // closing "find" line.
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.rfind(' ')));
  // Attributes are hexadecimal: 10 folder, 02 hidden, 04 system, 20 archive, so CACHE~1 with 12 is
  // a hidden folder. A link to a file shows its target's size, 5; links to a folder or to nothing
  // show 0.
  const std::vector<std::string> expected = {
      "  . 10 0", "  .. 10 0", "  CACHE~1 12 0", "  SUB 10 0", "  ALPHA 20 1", "  DANGLING 20 0",
      "  LINK 20 0", "  LONGFI~1.TEX 20 1", "  PIPE 24 0", "  TOLINK.TXT 20 5", "  ZETA.TXT 20 5",
      "find *.* =>"};
  EXPECT_EQ(lines, expected);
  // A link to a folder is listed as a file, yet can be entered by name.
  EXPECT_EQ(Probe("d/Work", {"cd:LINK", "pwd:0"}).out, "cd LINK => 0\npwd D:\\WORK\\LINK\n");
}

TEST_F(HostProbe, MaskSelectsHiddenAndSystemEntriesAsDosDoes) {
  MakeFolder("d/.hidden");
  MakeFolder("d/System");
  MakeFile("d/plain.txt");
  const std::string system = "0x14";
  // The folder gets its system bit through an extended attribute, which not every file system
  // stores; the test is skipped there.
  if (setxattr(Host("d/System").c_str(), "user.DOSATTRIB", system.c_str(), system.size(), 0) != 0) {
    GTEST_SKIP() << "no user extended attributes here";
  }
  // Hidden, system and folder entries need their bit in the mask, plain files none: SYSTEM, 14, is
  // missing under 0x12 because that mask lacks 04.
  const struct {
    const char* mask;
    const char* names;
  } cases[] = {
      {"0x12", "HIDDEN~1 12,WORK 10,PLAIN.TXT 20,"},  // a hidden folder, never a system one
      {"0x00", "PLAIN.TXT 20,"},
      {"0x16", "HIDDEN~1 12,SYSTEM 14,WORK 10,PLAIN.TXT 20,"},
      {"0x14", "SYSTEM 14,WORK 10,PLAIN.TXT 20,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    const ProbeRun run = Probe("d", {std::string("find:") + c.mask + ":*.*"});
    std::string names;
    std::istringstream in(run.out);
    for (std::string name, attribute, rest; in >> name >> attribute && name != "find"; std::getline(in, rest)) {
      names += name + " " + attribute + ",";
    }
    EXPECT_EQ(names, c.names);
  }
}

TEST_F(HostProbe, ASearchOutlivesItsFolderBeingRemoved) {
  for (const char* name : {"a", "b", "c", "d"}) MakeFile(std::string("d/Work/Sub/") + name);
  const ProbeRun run = Probe("d", {"rmfind:0x37:WORK\\SUB\\*.*:" + Host("d/Work/Sub"), "find:0x37:WORK\\SUB\\*.*", "pwd:0"});
  EXPECT_EQ(run.out.substr(0, 5), "  .\n ");
  // The search already under way ends normally with 18, no more files; one started after the
  // removal gets 3.
  EXPECT_NE(run.out.find("rmfind WORK\\SUB\\*.* => 18\nfind WORK\\SUB\\*.* => 3\npwd D:\\\n"), std::string::npos);
  EXPECT_EQ(run.code, 0);
}

TEST_F(HostProbe, AWriteBeyondTheFileSizeLimitEndsInTheIoErrorStop) {
  // StartProgram ignores SIGXFSZ, so the write past 1000 bytes fails with an error; otherwise the
  // signal would end the child and Probe would report a code above 1000.
  const ProbeRun run = Probe("d", {"fill:BIG.TXT:5000"}, 1000);
  EXPECT_EQ(run.out, "Runtime error 039 at 0000:0000.\r\n");
  EXPECT_EQ(run.code, 39);
  EXPECT_EQ(ReadHost("d/BIG.TXT").size(), 1000u);
}

TEST_F(HostProbe, TheTextFileKeepsTheNameAsGivenAndRefusesReadOnlyFiles) {
  ProbeRun run = Probe("d", {"write:save.bat:@echo", "write:SAVE.BAT:again"});
  EXPECT_EQ(run.out, "write save.bat\nwrite SAVE.BAT\n");
  EXPECT_EQ(ReadHost("d/save.bat"), "again\r\n");
  MakeFile("d/locked.txt", "keep");
  ASSERT_EQ(chmod(Host("d/locked.txt").c_str(), 0444), 0);
  run = Probe("d", {"write:LOCKED.TXT:x"});
  EXPECT_EQ(run.out, "Runtime error 005 at 0000:0000.\r\n");
  EXPECT_EQ(ReadHost("d/locked.txt"), "keep");
  run = Probe("d", {"del:locked.txt", "del:save.bat", "del:save.bat", "del:WORK", "del:NOPE\\X"});
  EXPECT_EQ(run.out, "del locked.txt => 5\ndel save.bat => 0\ndel save.bat => 2\ndel WORK => 5\ndel NOPE\\X => 3\n");
}

TEST_F(HostProbe, TheVolumeLabelComesFromItsSettingOrTheLabelFile) {
  env_["DOSKIT_LABEL_D"] = "Work Disk 1";
  MakeFile("f/.windows-label", "backup\nsecond line\n");
  const ProbeRun run = Probe("d/Work", {"find:0x08:*.*", "find:0x08:F:\\*.*", "find:0x08:Q*"});
  // "WORK DISK 1" gets its dot after the eighth character, blank included: "WORK DIS" and "K 1".
  EXPECT_NE(run.out.find("  WORK DIS.K 1 08 0 "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  BACKUP 08 0 "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("find Q* => 18\n"), std::string::npos) << run.out;
}

TEST_F(HostProbe, BadSettingsEndTheRunWithOneLineNamingTheVariable) {
  const struct {
    const char* name;
    const char* value;
  } cases[] = {{"DOSKIT_DRIVE_G", "relative/path"}, {"DOSKIT_LABEL_D", "MUCH TOO LONG LABEL"},
               {"DOSKIT_MEMORY", "lots"}, {"DOSKIT_STATE", "state"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    env_[c.name] = c.value;
    const ProbeRun run = Probe("d", {"pwd:0"});
    EXPECT_NE(run.code, 0);
    EXPECT_EQ(run.out.rfind("doskit: " + std::string(c.name), 0), 0u) << run.out;
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1);
    env_.erase(c.name);
    // The last case erases DOSKIT_STATE itself; the run after the loop needs it back.
    env_["DOSKIT_STATE"] = base_ + "/state";
  }
  // No drive holds the folder: C: removed, and the run starts outside D: and F:.
  env_["DOSKIT_DRIVE_C"] = "";
  MakeFolder("outside");
  const ProbeRun run = Probe("outside", {"pwd:0"});
  EXPECT_NE(run.code, 0);
  EXPECT_NE(run.out.find("no DOS drive holds"), std::string::npos);
}

TEST_F(HostProbe, TheMemoryPoolStopsAtItsSize) {
  env_["DOSKIT_MEMORY"] = "64K";
  const ProbeRun run = Probe("d", {"largest", "alloc:60000", "largest", "alloc:6000"});
  // 65536 - 60000 leaves 5536, so 6000 no longer fits; only the requested sizes count, not the
  // heap's own overhead.
  EXPECT_EQ(run.out, "largest 65536\nalloc 60000\nlargest 5536\nRuntime error 203 at 0000:0000.\r\n");
  EXPECT_EQ(run.code, 203);
}

TEST_F(HostProbe, TheDosDateIsKeptAsAnOffsetFromTheHostDate) {
  // 2023 is no leap year, so the 29th is refused with 1. The weekday counts from Sunday as 0:
  // 2030-01-02 is a Wednesday, 3.
  ProbeRun run = Probe("d", {"setdate:2023:2:29", "setdate:2030:1:2", "date"});
  EXPECT_EQ(run.out, "setdate => 1\nsetdate => 0\ndate 2030-01-02 3\n");
  run = Probe("d", {"date"});
  EXPECT_EQ(run.out, "date 2030-01-02 3\n");
}

TEST_F(HostProbe, TheCommandLineIsSplitAsDosDoes) {
  const ProbeRun run = Probe("d", {"args", "two   words", "\tthird", "Gr\xC3\xBC\xC3\x9F"});
  // Blanks and tabs split words even inside one host argument, so four arguments give five words;
  // the sixth bracket is one past the end. The UTF-8 letters turn into 81 and E1 of code page 437.
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "args 5 [args] [two] [words] [third] [Gr\x81\xE1] []");
  // The program's own path, on C: (the host's /) unless a drive holds it nearer.
  const ProbeRun zero = Probe("d", {"arg0"});
  EXPECT_EQ(zero.out.rfind("arg0 C:\\", 0), 0u) << zero.out;
  EXPECT_NE(zero.out.find("\\DOSPROBE\n"), std::string::npos) << zero.out;
}

TEST_F(HostProbe, TheBreakStopWritesCaretCAndEndsWith255) {
  const ProbeRun run = Probe("d", {"cd:WORK", "break", "pwd:0"});
  // The "pwd:0" after the break never runs, yet the state file has \WORK, since BreakStop ends
  // through FinishProcess too.
  EXPECT_EQ(run.out, "cd WORK => 0\n^C\r\n");
  EXPECT_EQ(run.code, 255);
  EXPECT_NE(ReadHost("state").find("\nD \\WORK\n"), std::string::npos);
}

// Folders renamed, replaced or removed by someone else between two operations
// of one run: the names cached for the folders on the way must not outlive
// them. Each case gets a drive G: of its own; "@" in a word is its host folder,
// "+" in a shell command a blank.
TEST_F(HostProbe, FoldersChangedBetweenTwoOperationsOfOneRunAreNoticed) {
  const struct {
    const char* name;
    std::vector<std::string> words;
    const char* out;
  } cases[] = {
      {"a folder on the way renamed",
       {"cd:G:\\WORK\\SUB\\DEEP", "cd:G:\\", "sh:mv+@/Work+@/Moved", "cd:G:\\WORK\\SUB\\DEEP", "cd:G:\\MOVED\\SUB\\DEEP",
        "pwd:0"},
       "cd G:\\WORK\\SUB\\DEEP => 0\ncd G:\\ => 0\nsh => 0\ncd G:\\WORK\\SUB\\DEEP => 3\ncd G:\\MOVED\\SUB\\DEEP => 0\n"
       "pwd G:\\MOVED\\SUB\\DEEP\n"},
      {"a folder on the way replaced by a new one of that name",
       {"cd:G:\\WORK\\SUB\\DEEP", "sh:mv+@/Work+@/Old+&&+mkdir+-p+@/Work/Sub/Other", "cd:G:\\WORK\\SUB\\DEEP",
        "find:0x10:G:\\WORK\\SUB\\DEEP\\*.*", "cd:G:\\WORK\\SUB\\OTHER", "pwd:0"},
       "cd G:\\WORK\\SUB\\DEEP => 0\nsh => 0\ncd G:\\WORK\\SUB\\DEEP => 3\nfind G:\\WORK\\SUB\\DEEP\\*.* => 3\n"
       "cd G:\\WORK\\SUB\\OTHER => 0\npwd G:\\WORK\\SUB\\OTHER\n"},
      {"a folder on the way removed, then a path through it met for the first time",
       {"cd:G:\\WORK\\SUB\\DEEP", "cd:G:\\", "sh:rm+-r+@/Work/Sub", "cd:G:\\WORK\\SUB\\DEEP\\.", "cd:G:\\WORK\\.",
        "pwd:0"},
       "cd G:\\WORK\\SUB\\DEEP => 0\ncd G:\\ => 0\nsh => 0\ncd G:\\WORK\\SUB\\DEEP\\. => 3\ncd G:\\WORK\\. => 0\n"
       "pwd G:\\WORK\n"},
      {"the current directory removed",
       {"cd:G:\\WORK\\SUB", "sh:rm+-r+@/Work/Sub", "cd:.", "cd:G:\\WORK\\SUB", "find:0x10:*.*", "pwd:0", "cd:..", "pwd:0"},
       "cd G:\\WORK\\SUB => 0\nsh => 0\ncd . => 3\ncd G:\\WORK\\SUB => 3\nfind *.* => 3\npwd G:\\WORK\\SUB\n"
       "cd .. => 0\npwd G:\\WORK\n"},
      {"an alias taken over by a new folder",
       {"cd:G:\\WORK\\LONGNA~1", "find:0x00:B.TXT", "cd:G:\\", "sh:mkdir+'@/Work/Long+Name+A'", "cd:G:\\WORK\\LONGNA~1",
        "find:0x00:B.TXT", "cd:G:\\WORK\\LONGNA~2", "find:0x00:B.TXT"},
       "cd G:\\WORK\\LONGNA~1 => 0\n  B.TXT 20 1 \nfind B.TXT => 18\ncd G:\\ => 0\nsh => 0\ncd G:\\WORK\\LONGNA~1 => 0\n"
       "find B.TXT => 18\ncd G:\\WORK\\LONGNA~2 => 0\n  B.TXT 20 1 \nfind B.TXT => 18\n"},
  };
  // The trees are made first and left to settle, so that their listings are
  // old enough for the name cache to keep and use without a check.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string root = "case" + std::to_string(i);
    MakeFolder(root);
    MakeFolder(root + "/Work");
    MakeFolder(root + "/Work/Sub");
    MakeFolder(root + "/Work/Sub/Deep");
    // Its alias is LONGNA~1 until the last case makes "Long Name A", which takes that alias and
    // moves this one to LONGNA~2. b.txt lies in this folder alone, so finding it tells which
    // folder was entered.
    MakeFolder(root + "/Work/Long Name B");
    MakeFile(root + "/Work/Long Name B/b.txt");
  }
  usleep(250'000);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const std::string root = Host("case" + std::to_string(i));
    // The cases share one state file, so G: may start with a directory left by the case before;
    // that does no harm, as each list of words begins with a full path on G:.
    env_["DOSKIT_DRIVE_G"] = root;
    std::vector<std::string> words;
    for (std::string word : cases[i].words) {
      for (std::size_t at = word.find('@'); at != std::string::npos; at = word.find('@', at + root.size())) {
        word.replace(at, 1, root);
      }
      words.push_back(word);
    }
    const ProbeRun run = Probe("d", words);
    std::string out;
    std::istringstream in(run.out);
    // The time stamps of found entries depend on the moment; they are left out.
    for (std::string line; std::getline(in, line);) {
      // Entry lines begin with two blanks; "  B.TXT 20 1 " keeps the blank before the stamp, as in
      // the expected text.
      out += (line.rfind("  ", 0) == 0 ? line.substr(0, line.rfind(' ') + 1) : line) + "\n";
    }
    EXPECT_EQ(out, cases[i].out);
    EXPECT_EQ(run.code, 0);
  }
}

}  // namespace

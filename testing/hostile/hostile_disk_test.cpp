// TIMEKEEP and WAYMARKS on a full disk (a file size limit of the process):
// the write of the batch file ends in the I/O error stop with the DOS code
// for a full disk, never in success, and the DOS state file stays as it was.
#include <filesystem>
#include <string>
#include <vector>

#include "hostile_support.h"

namespace hostile {
namespace {

constexpr char kPrlimit[] = "/usr/bin/prlimit";
constexpr int kDiskFull = 39;

struct FullDiskCase {
  const char* tool;
  int bytesAllowed;  // 0: not even the first buffer; 100: the file is cut inside
};

void PrintTo(const FullDiskCase& c, std::ostream* out) { *out << c.tool << " " << c.bytesAllowed; }

class FullDisk : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDisk, IsTheIoErrorStopAndKeepsTheStateFile) {
  if (!std::filesystem::exists(kPrlimit)) GTEST_SKIP() << "needs prlimit (util-linux)";
  const FullDiskCase& c = GetParam();
  FixtureDrives drives;
  drives.MakeDrive('C');
  const std::filesystem::path work = drives.AddFolder('C', "WORK");
  drives.MakeDrive('D');
  drives.AddFolder('D', "DATA");
  const std::string tool = InstallTool(drives, c.tool);
  // A state to keep: D:'s directory is \DATA.
  const PipeResult set = RunOnPipes(drives, testing_support::BuiltProgram("dosprobe"), {"cd:D:\\DATA"}, work);
  ASSERT_EQ(set.exitCode, 0) << set.output << set.errors;
  std::string before;
  ASSERT_TRUE(StateFileComplete(drives.StatePath(), &before)) << before;

  const PipeResult run = RunOnPipes(drives, kPrlimit, {"--fsize=" + std::to_string(c.bytesAllowed), tool, "SAVE.BAT"}, work);
  EXPECT_EQ(run.exitCode, kDiskFull) << run.output << run.errors;
  EXPECT_EQ(run.output.rfind("Runtime error 039 at ", 0), 0u) << run.output;
  // What reached the disk is no more than the limit allowed.
  EXPECT_LE(std::filesystem::file_size(work / "SAVE.BAT"), std::uintmax_t(c.bytesAllowed));
  EXPECT_EQ(ReadBytes(drives.StatePath()), before);
  EXPECT_TRUE(StrayStateFiles(drives.StatePath()).empty());
}

INSTANTIATE_TEST_SUITE_P(Savers, FullDisk,
                         ::testing::Values(FullDiskCase{"timekeep", 0}, FullDiskCase{"timekeep", 100},
                                           FullDiskCase{"waymarks", 0}, FullDiskCase{"waymarks", 100}),
                         [](const auto& info) {
                           return std::string(info.param.tool) + "_" + std::to_string(info.param.bytesAllowed);
                         });

}  // namespace
}  // namespace hostile

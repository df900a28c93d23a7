// Batch files as editors leave them: runbat reads a last line that ends in CR
// and the end-of-file character as the line it is, without the CR.
#include <filesystem>
#include <string>

#include "hostile_support.h"

namespace hostile {
namespace {

// Found by the batch line fuzz target: "del X\r" followed by the end-of-file
// character kept its CR, so the file to delete was "X\r" and was not found.
TEST(HostileBatch, ACarriageReturnBeforeTheEndOfFileCharacterEndsTheLastLine) {
  FixtureDrives drives;
  drives.MakeDrive('C');
  const std::filesystem::path work = drives.AddFolder('C', "WORK");
  drives.AddFile('C', "WORK/GONE.TXT", 1);
  drives.AddTextFile('C', "WORK/LAST.BAT", "@echo off\r\necho first\r\ndel GONE.TXT\r\x1a" "echo never\r\n");
  const PipeResult run = RunOnPipes(drives, testing_support::BuiltProgram("runbat"), {"LAST.BAT"}, work);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(Lines(run.output), (std::vector<std::string>{"first"})) << run.output;
  EXPECT_FALSE(std::filesystem::exists(work / "GONE.TXT"));
}

}  // namespace
}  // namespace hostile

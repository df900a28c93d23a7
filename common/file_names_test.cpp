// ExpandFileName's and SplitFileName's text rules.
#include "file_names.h"

#include <gtest/gtest.h>

#include <map>

namespace dos {
namespace {

// C: is current at C:\WORK, D: sits in D:\DATA\OLD, E: at its root.
Text FakeCurrentDir(int drive) {
  // Drive 0 and drive 3 must agree, as ExpandFileNameWith takes the letter from the first and the
  // directory from the second.
  static const std::map<int, Text> dirs = {{0, "C:\\WORK"}, {3, "C:\\WORK"}, {4, "D:\\DATA\\OLD"}, {5, "E:\\"}};
  const auto found = dirs.find(drive);
  // Drives not listed sit at their root: 6 => "F:\".
  return found != dirs.end() ? found->second : Text{char('A' + drive - 1), ':', '\\'};
}

// "D:..\new\.\f" goes through every step: it starts as "D:\DATA\OLD\..\new\.\f", loses OLD to
// "..", then the single dot, and ends as "D:\DATA\NEW\F".
TEST(ExpandFileName, ResolvesAgainstTheDrivesCurrentDirectory) {
  const struct {
    const char* name;
    const char* expanded;
  } cases[] = {
      {"a.txt", "C:\\WORK\\A.TXT"},
      {"..\\b", "C:\\B"},
      {"\\x\\.\\y", "C:\\X\\Y"},
      {"D:", "D:\\DATA\\OLD"},
      {"d:x", "D:\\DATA\\OLD\\X"},
      {"C:..", "C:\\"},
      {"..\\..\\..", "C:\\"},
      {"E:a", "E:\\A"},
      {"e:\\", "E:\\"},
      {"", "C:\\WORK"},
      {".", "C:\\WORK"},
      {"sub\\", "C:\\WORK\\SUB"},
      {"D:..\\new\\.\\f", "D:\\DATA\\NEW\\F"},
      {"\x84rger.txt", "C:\\WORK\\\x84RGER.TXT"},  // only a..z are folded
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExpandFileNameWith(c.name, FakeCurrentDir), c.expanded);
  }
}

// "C:\WORK\" and 100 letters make 108 characters; the first 79 stay, so 71 letters are left.
TEST(ExpandFileName, CutsTheResultTo79Characters) {
  const Text name(100, 'a');
  const Text expanded = ExpandFileNameWith(name, FakeCurrentDir);
  EXPECT_EQ(expanded.size(), 79u);
  EXPECT_EQ(expanded.substr(0, 9), "C:\\WORK\\A");
}

// Parts that are absent come back empty, and a name that begins with a dot is all extension:
// ".PROFILE" => "" and ".PRO".
TEST(SplitFileName, SplitsAtTheLastSeparatorAndTheFirstDotAfterIt) {
  const struct {
    const char* path;
    const char* directory;
    const char* name;
    const char* extension;
  } cases[] = {
      {"C:\\WORK\\LONGFILENAME.TEXT", "C:\\WORK\\", "LONGFILE", ".TEX"},
      {"README", "", "README", ""},
      {"D:X.BAT", "D:", "X", ".BAT"},
      {"C:\\A.B\\C", "C:\\A.B\\", "C", ""},
      {"A.B.C", "", "A", ".B.C"},
      {"C:\\", "C:\\", "", ""},
      {".PROFILE", "", "", ".PRO"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const SplitName parts = SplitFileName(c.path);
    EXPECT_EQ(parts.directory, c.directory);
    EXPECT_EQ(parts.name, c.name);
    EXPECT_EQ(parts.extension, c.extension);
  }
}

// The directory part is 84 characters before the cut and loses its closing backslash to it. Name
// and extension are located in the uncut path, so they come out whole.
TEST(SplitFileName, CutsTheDirectoryPartTo67) {
  const Text path = "C:\\" + Text(80, 'D') + "\\NAME.EXT";
  const SplitName parts = SplitFileName(path);
  EXPECT_EQ(parts.directory.size(), 67u);
  EXPECT_EQ(parts.name, "NAME");
  EXPECT_EQ(parts.extension, ".EXT");
}

}  // namespace
}  // namespace dos

// Inputs that the fuzz targets (fuzz/) found to break a Common unit, kept as
// tests of the rule each one broke.
#include <gtest/gtest.h>

#include <vector>

#include "dos.h"
#include "file_names.h"
#include "key_decoder.h"

namespace {

std::vector<int> Keys(std::string_view bytes) {
  console::KeyDecoder decoder;
  decoder.Feed(bytes);
  decoder.Decode(true);
  std::vector<int> keys;
  while (decoder.HasKey()) keys.push_back(decoder.TakeKey());
  return keys;
}

// A NUL byte used to come out as key 0, so the key after it was taken for a
// scan code: NUL then "H" read as the Up key.
TEST(FuzzFindings, NulByteIsNoKeyAndDoesNotTurnTheNextKeyIntoAScanCode) {
  EXPECT_EQ(Keys(std::string_view("\0H", 2)), (std::vector<int>{'H'}));
  EXPECT_EQ(Keys(std::string_view("a\0\0\x1b[A", 6)), (std::vector<int>{'a', 0, 0x48}));
}

// A Ctrl-C right after the start of an SS3 or a Linux console sequence was
// swallowed with it, so the break never came.
TEST(FuzzFindings, CtrlCInsideAnUnfinishedSequenceIsStillABreak) {
  struct Case {
    std::string_view bytes;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"\x1bO\x03", {27, 'O', 3}},
      {"\x1b[[\x03", {27, '[', '[', 3}},
      {"\x1b[\x03", {27, '[', 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(Keys(c.bytes), c.keys);
    console::KeyDecoder decoder;
    decoder.Feed(c.bytes);
    decoder.Decode(true);
    EXPECT_TRUE(decoder.BreakWaiting());
  }
}

// Only one of several closing backslashes was dropped: "D:X\\" gave "D:\X\".
TEST(FuzzFindings, ExpandFileNameDropsEveryTrailingBackslash) {
  const auto root = [](int drive) { return drive == 0 ? dos::Text("C:\\") : dos::Text{char('A' + drive - 1), ':', '\\'}; };
  EXPECT_EQ(dos::ExpandFileNameWith("D:X\\\\", root), "D:\\X");
  EXPECT_EQ(dos::ExpandFileNameWith("\\\\\\", root), "C:\\");
  EXPECT_EQ(dos::ExpandFileNameWith("a\\.\\\\", root), "C:\\A");
}

}  // namespace

// Tests of the case folding and the wildcard match of DOS names.
#include "name_matching.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// Checks the wildcard match, the two case foldings and the split and cut steps beneath them
// against fixed names. The match is mostly driven by a table of MatchCase rows, while separate
// tests cover code page 437 letters, given as raw bytes.
struct MatchCase {
  const char* pattern;
  const char* name;
  bool matches;
};

// The length rules are the subtle part. "a?" takes "A" because "?" also accepts a missing
// character, but "a?c" refuses "AC": its "c" stands at index 2, past the end of the name. "x.?"
// takes "X" because a name without a dot has an empty extension.
TEST(NameMatchesTest, Table) {
  const MatchCase cases[] = {
      {"*.*", "README", true},   {"*.*", ".", true},
      {"*.*", "..", true},       {"*", "A.TXT", true},
      {"readme", "README", true}, {"readme", "README.TXT", true},
      {"*.", "README", true},    {"*.", "A.TXT", false},
      {".", ".", true},          {".", "..", false},
      {"..", ".", false},        {"*.txt", "..", false},
      {"", "A", false},          {".txt", "A.TXT", false},
      {"a?", "A", true},         {"a?", "AB", true},
      {"a?", "ABC", false},      {"a?c", "AC", false},
      {"??", "A", true},         {"ab*", "A", false},
      {"ab*", "ABX", true},      {"a*b.c", "AXYZ.C", true},
      {"a.b.c", "A.B", false},   {"x.?", "X", true},
      {"x.?", "X.A", true},      {"x.?", "X.AB", false},
      {"*.t?t", "A.TXT", true},  {"*.t?t", "A.T", false},
      {"?.*", "AB.C", false},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(std::string("pattern '") + c.pattern + "', name '" + c.name + "'");
    const dos::Text pattern = c.pattern;
    const dos::Text name = c.name;
    EXPECT_EQ(NameMatches(pattern, name), c.matches);
    // The match folds copies to lower case; the caller's texts must keep their case.
    EXPECT_EQ(pattern, c.pattern);
    EXPECT_EQ(name, c.name);
  }
}

TEST(NameMatchesTest, UmlautsFoldButAccentsDoNot) {
  EXPECT_TRUE(NameMatches("\x8E" "RGER", "\x84" "rger"));
  EXPECT_TRUE(NameMatches("\x84" "rger", "\x8E" "RGER"));
  EXPECT_TRUE(NameMatches("gr\x99" "sse.*", "GR\x94" "SSE.TXT"));
  EXPECT_TRUE(NameMatches("\x9A" "ber", "\x81" "BER"));
  // 0x90 and 0x82 are the capital and small e with acute accent, which do not fold.
  EXPECT_FALSE(NameMatches("\x90" "t\x82", "\x82" "t\x82"));
  // The sharp s is one byte and never equals "SS".
  EXPECT_FALSE(NameMatches("stra\xE1" "e", "STRASSE"));
}

TEST(NameFoldingTest, LowerNameChangesOnlyTheTable) {
  // 0x80 and 0x87 are the capital and small c with cedilla; both must stay as they are.
  dos::Text text = "<DIR> Az09 :\\*?\x8E\x99\x9A\x90\x80\x87\xE1";
  LowerName(text);
  EXPECT_EQ(text, "<dir> az09 :\\*?\x84\x94\x81\x90\x80\x87\xE1");
  dos::Text empty;
  LowerName(empty);
  EXPECT_EQ(empty, "");
}

TEST(NameFoldingTest, UpperNameReturnsACopy) {
  const dos::Text text = ":d az09 \x84\x94\x81\x82\x87\xE1";
  EXPECT_EQ(UpperName(text), ":D AZ09 \x8E\x99\x9A\x82\x87\xE1");
  // The argument must be unchanged, unlike with LowerName, which works in place.
  EXPECT_EQ(text, ":d az09 \x84\x94\x81\x82\x87\xE1");
  EXPECT_EQ(UpperName(""), "");
}

TEST(NameMatchingStepsTest, SplitAndCut) {
  using namespace name_matching_detail;
  EXPECT_EQ(SplitNameParts("a.b.c").name, "a");
  EXPECT_EQ(SplitNameParts("a.b.c").extension, "b.c");
  // "*" marks a missing dot; NameMatches keeps it for a pattern but clears it for a name.
  EXPECT_EQ(SplitNameParts("readme").extension, "*");
  // "." and ".." are handled before the search for a dot, which would split ".." into "" and ".".
  EXPECT_EQ(SplitNameParts("..").name, "..");
  EXPECT_EQ(SplitNameParts("..").extension, "");
  // NameMatches refuses a pattern whose name part is empty like this.
  EXPECT_EQ(SplitNameParts(".txt").name, "");
  EXPECT_EQ(CutAfterStar("ab*cd*"), "ab*");
  EXPECT_EQ(CutAfterStar("abc"), "abc");
}

}  // namespace
}  // namespace common

// DOS's fixed-field wildcard rule of directory searches.
#include "dos_wildcard.h"

#include <gtest/gtest.h>

#include <string>

namespace dos {
namespace {

// Compares all 11 characters, padding included. "*." yields the same fields as "*", since an empty
// extension and a missing one are both left blank.
TEST(SearchTemplate, FillsFixedFields) {
  const struct {
    const char* pattern;
    const char* fields;
  } cases[] = {
      {"*.*", "???????????"},     {"*", "????????   "},         {"a*b.t?t", "A???????T?T"},
      {"readme.txt", "README  TXT"}, {"longfilename.text", "LONGFILETEX"}, {".", ".          "},
      {"..", "..         "},     {"*.", "????????   "},        {"?", "?          "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    const SearchTemplate t = MakeSearchTemplate(c.pattern);
    // The template has no closing NUL, so the string is built from its two ends.
    EXPECT_EQ(std::string(t.begin(), t.end()), c.fields);
  }
}

TEST(SearchTemplate, MatchesNamesFieldByField) {
  const struct {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.*", "README", true},     {"*.*", ".", true},          {"*.*", "..", true},
      {"*", "README", true},       {"*", "A.TXT", false},       {"*.", "A.TXT", false},
      {"readme", "README", true},  {"readme", "README.TXT", false},
      {"?", "A", true},            {"?", "AB", false},          {"a?", "A", true},
      {"*a.txt", "B.TXT", true},   {"*.t?t", "A.TXT", true},    {"*.t?t", "A.T", false},
      {"x.?", "X.AB", false},      {"x.?", "X", true},          {".", ".", true},
      {".", "..", false},          {"..", "..", true},          {"*.txt", "..", false},
      {"longfilename.text", "LONGFILE.TEX", true},              {"\x84*", "\x8E", true},
  };
  for (const auto& c : cases) {
    // Patterns repeat among the cases, so the trace needs the name too.
    SCOPED_TRACE(std::string(c.pattern) + " / " + c.name);
    EXPECT_EQ(TemplateMatches(MakeSearchTemplate(c.pattern), c.name), c.matches);
  }
}

}  // namespace
}  // namespace dos

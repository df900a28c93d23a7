// 8.3 names and ~N aliases of host names.
#include "alias_83.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "dos_names.h"

namespace dos {
namespace {

TEST(DosNamesOf, GivesEachHostNameItsDosName) {
  const struct {
    const char* host;
    const char* dos;
  } cases[] = {
      {"readme.txt", "README.TXT"},
      {"Long File Name.text", "LONGFI~1.TEX"},
      {".bashrc", "BASHRC~1"},
      {"a.b.c", "AB~1.C"},
      {"Grüße.txt", "GR\x9A\xE1" "E.TXT"},    // ü folds to Ü, ß stays
      {"Ärger und Öl", "\x8ERGERU~1"},        // blanks go, umlauts fold
      {"日本.txt", "__~1.TXT"},               // no code page 437 glyph
      {"bad\xff\xfe.txt", "BAD__~1.TXT"},     // not UTF-8
      {"x+y=z", "X_Y_Z~1"},
      {"name.", "NAME~1"},
      {"NAME.TOOLONG", "NAME~1.TOO"},
      {"a b", "AB~1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    EXPECT_EQ(DosNamesOf({c.host}), std::vector<Text>{c.dos});
  }
}

TEST(DosNamesOf, NumbersCollisionsInByteOrderOfTheHostNames) {
  // The valid name longfi~1.tex claims its own name first.
  EXPECT_EQ(DosNamesOf({"Long File Name.text", "longfi~1.tex", "Long File Name.text2", "LONG FILE NAMES.TEXT"}),
            (std::vector<Text>{"LONGFI~3.TEX", "LONGFI~1.TEX", "LONGFI~4.TEX", "LONGFI~2.TEX"}));
  // The same names in another order of reading get the same aliases.
  EXPECT_EQ(DosNamesOf({"LONG FILE NAMES.TEXT", "Long File Name.text2", "longfi~1.tex", "Long File Name.text"}),
            (std::vector<Text>{"LONGFI~2.TEX", "LONGFI~4.TEX", "LONGFI~1.TEX", "LONGFI~3.TEX"}));
  // Two host names that upper-case to one 8.3 name: the first in byte order keeps it.
  EXPECT_EQ(DosNamesOf({"readme.txt", "README.TXT"}), (std::vector<Text>{"README~1.TXT", "README.TXT"}));
}

TEST(DosNamesOf, CutsTheBaseFurtherFromTen) {
  std::vector<std::string> hosts;
  for (int i = 0; i < 12; ++i) hosts.push_back("verylongname " + std::to_string(100 + i) + ".txt");
  const auto names = DosNamesOf(hosts);
  EXPECT_EQ(names[0], "VERYLO~1.TXT");
  EXPECT_EQ(names[8], "VERYLO~9.TXT");
  EXPECT_EQ(names[9], "VERYL~10.TXT");
  EXPECT_EQ(names[11], "VERYL~12.TXT");
}

TEST(DosNamesOf, StaysUniqueInABigFolderOfLookalikes) {
  std::vector<std::string> hosts;
  for (int i = 0; i < 3000; ++i) hosts.push_back("Report from week " + std::to_string(i) + ".document");
  const auto names = DosNamesOf(hosts);
  const std::unordered_set<Text> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), hosts.size());
  for (const Text& name : names) EXPECT_TRUE(IsShortName(name)) << name;
}

TEST(LookupKey, CutsTypedNamesAsDosParsesThem) {
  EXPECT_EQ(LookupKey("longfilename.text"), "LONGFILE.TEX");
  EXPECT_EQ(LookupKey("work"), "WORK");
  EXPECT_EQ(LookupKey("x."), "X");
  EXPECT_EQ(LookupKey("a?"), std::nullopt);
  EXPECT_EQ(LookupKey("a*"), std::nullopt);
  EXPECT_EQ(LookupKey("a|b"), std::nullopt);
  EXPECT_EQ(LookupKey("a.b.c"), std::nullopt);
  EXPECT_EQ(LookupKey(""), std::nullopt);
}

}  // namespace
}  // namespace dos

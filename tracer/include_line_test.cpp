// Tests of the include line rules: the character search and the checks in their order.
#include "include_line.h"

#include <gtest/gtest.h>

#include <string>

#include "run_state.h"

namespace tracer {
namespace {

// The order of the text decides, not that of the set: "a>b<" with "<>" gives 1 for the ">",
// although "<" stands first in the set. An empty text or an empty set gives -1.
TEST(ZeichenPosition, FindsTheFirstCharacterOfTheSet) {
  struct Case {
    // Strings instead of plain literals, so that a text can hold a NUL byte; the case with "a\0<"
    // must look past it and give 2.
    std::string text, set;
    int position;
  };
  const Case cases[] = {
      {"abc", "c", 2},       {"<a>", "<>\"\"", 0}, {"a>b<", "<>", 1}, {"", "<", -1},
      {"abc", "", -1},       {"abc", "xyz", -1},   {"a b", " ", 1},   {std::string("a\0<", 3), "<", 2},
      {"\"x\"", "<>\"\"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ZeichenPosition(c.text, c.set), c.position);
  }
}

// The cases follow the order of the checks: the directive first, then the delimiters and blanks,
// and the line end last. Where a line breaks two rules, the expected kind shows which check wins.
TEST(CheckIncludeLine, ChecksInOrder) {
  struct Case {
    std::string line;
    LineKind kind;
    std::string entry;
  };
  using K = LineKind;
  // The delimiters need not form a pair: a quote closed by ">" and even ">a.h<" are entries, since
  // one set serves for both ends. A blank counts as a fault only before the closing delimiter, so
  // a comment behind the name does no harm.
  const Case cases[] = {
      {"#include <a.h>\n", K::kEntry, "<a.h>"},
      {"#include \"a.h\"\n", K::kEntry, "\"a.h\""},
      {"#include <a.h> // comment \"x\"\n", K::kEntry, "<a.h>"},
      {"   #include    <a.h>\n", K::kEntry, "<a.h>"},
      {"#include \"a.h>\n", K::kEntry, "\"a.h>"},
      {"#include >a.h<\n", K::kEntry, ">a.h<"},
      {"#include <>\n", K::kEntry, "<>"},
      {"#include <a.h>   \n", K::kEntry, "<a.h>"},
      {"#include <dir/sub\\x.h>\n", K::kEntry, "<dir/sub\\x.h>"},
      {std::string("#include <a\0b>\n", 15), K::kEntry, std::string("<a\0b>", 5)},
      // Not include lines at all.
      {"\t#include <a.h>\n", K::kNoInclude, ""},
      {"#include<a.h>\n", K::kNoInclude, ""},
      {"#include\t<a.h>\n", K::kNoInclude, ""},
      {"# include <a.h>\n", K::kNoInclude, ""},
      {"#INCLUDE <a.h>\n", K::kNoInclude, ""},
      {"#include\n", K::kNoInclude, ""},
      {"", K::kNoInclude, ""},
      {"      \n", K::kNoInclude, ""},
      {"int x; #include <a.h>\n", K::kNoInclude, ""},
      {std::string("\0#include <a.h>\n", 16), K::kNoInclude, ""},
      // Faulty: opening position not a delimiter, no closing one, blank inside.
      {"#include \t<a.h>\n", K::kFaulty, ""},
      {"#include a.h\n", K::kFaulty, ""},
      {"#include \n", K::kFaulty, ""},
      {"#include ", K::kFaulty, ""},
      {"#include <a.h\n", K::kFaulty, ""},
      {"#include \"a.h\n", K::kFaulty, ""},
      {"#include <a b.h>\n", K::kFaulty, ""},
      {"#include < a.h>\n", K::kFaulty, ""},
      {"#include a.h <b.h>\n", K::kFaulty, ""},
      // Well formed but without line end: a faulty check wins over the missing line end.
      {"#include <a.h>", K::kNoNewline, ""},
      {"#include <a.h> and a long comment", K::kNoNewline, ""},
      {"#include <a.h", K::kFaulty, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The entry is a view into c.line, which lives as long as the table, so it can still be read
    // below.
    const LineCheck check = CheckIncludeLine(c.line, kDelimiters);
    EXPECT_EQ(check.kind, c.kind);
    // For each kind but kEntry the expected text is empty, so this also checks that a rejected
    // line hands out no name.
    EXPECT_EQ(std::string(check.entry), c.entry);
  }
}

}  // namespace
}  // namespace tracer

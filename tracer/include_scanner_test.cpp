// Tests of the scan of one file: results, the include list, messages and the verbose echo.
#include "include_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace tracer {
namespace {

// Copies the list into a vector, so that content and order are compared at once and a failure
// prints both lists. The walk ends at the first node that is no entry.
std::vector<std::string> Entries(const NameList& list) {
  std::vector<std::string> texts;
  for (const NameNode* node = list.first; IsEntry(node); node = node->next) texts.emplace_back(node->Text());
  return texts;
}

// A run state of its own with the report and the messages caught in temporary streams.
struct ScanRun {
  ScanRun() {
    // All four lists are set up before use, the same step that Main takes before it parses the
    // command line.
    InitList(run.paths);
    InitList(run.includes);
    InitList(run.locations);
    InitList(run.not_found);
    run.report = std::tmpfile();
    run.messages = std::tmpfile();
  }
  ~ScanRun() {
    std::fclose(run.report);
    std::fclose(run.messages);
  }
  // The destructor closes both streams, so a copy would close them a second time.
  ScanRun(const ScanRun&) = delete;
  ScanRun& operator=(const ScanRun&) = delete;

  RunState run;
};

class ScannerTest : public ::testing::Test {
 protected:
  testing::TempDir dir;
  ScanRun scan;
  // A shorthand for the tests. It refers into scan and therefore has to be declared after it,
  // since members are initialized in that order.
  RunState& run = scan.run;
};

TEST_F(ScannerTest, ResultsEntriesAndMessages) {
  struct Case {
    const char* name;
    std::string content;
    int result;
    // The entries found before a faulty line stay in the list, although the result is kNoEntries:
    // the case with y.h still expects "<x.h>".
    std::vector<std::string> entries;  // the include list after the scan, "<known.h>" was there before
    std::string messages;
  };
  // Quotes and angles are part of an entry, so "<known.h>" and "\"known.h\"" count as two. The
  // case with 254 letters in front shows that the rules apply to each piece read, not to the whole
  // line: the piece behind those letters begins with the directive and gives an entry.
  const Case cases[] = {
      {"no include lines", "int x;\n", kNoEntries, {"<known.h>"}, ""},
      {"empty file", "", kNoEntries, {"<known.h>"}, ""},
      {"new entries in order", "#include <b.h>\n  #include \"a.h\" // x\n", kNewEntries,
       {"<known.h>", "<b.h>", "\"a.h\""}, ""},
      {"only known entries", "#include <known.h>\n#include <known.h>\n", kKnownEntries, {"<known.h>"}, ""},
      {"quote and angle differ", "#include <known.h>\n#include \"known.h\"\n", kNewEntries,
       {"<known.h>", "\"known.h\""}, ""},
      {"same entry twice in one file", "#include <x.h>\n#include <x.h>\n", kNewEntries, {"<known.h>", "<x.h>"}, ""},
      {"faulty line stops the scan", "#include <x.h>\n#include y.h\n#include <z.h>\n", kNoEntries,
       {"<known.h>", "<x.h>"}, "Fehler in Eintrag: #include y.h\n\n"},
      {"faulty line keeps its blanks and crlf reads as lf", "  #include <a b>\r\n", kNoEntries, {"<known.h>"},
       "Fehler in Eintrag:   #include <a b>\n\n"},
      {"faulty last line without line end", "#include <open", kNoEntries, {"<known.h>"},
       "Fehler in Eintrag: #include <open\n"},
      {"tab before name is faulty", "#include \t<a.h>\n", kNoEntries, {"<known.h>"},
       "Fehler in Eintrag: #include \t<a.h>\n\n"},
      {"no include line without line end is harmless", "#include <a.h>\nint x;", kNewEntries,
       {"<known.h>", "<a.h>"}, ""},
      {"include piece inside a long line", std::string(254, 'x') + "#include <p.h>\n", kNewEntries,
       {"<known.h>", "<p.h>"}, ""},
      {"long comment line is no include", "// " + std::string(400, '#') + "\n", kNoEntries, {"<known.h>"}, ""},
      {"nul byte inside a name is kept", std::string("#include <a\0b>\n", 15), kNewEntries,
       {"<known.h>", std::string("<a\0b>", 5)}, ""},
      {"binary junk", std::string("\x7f" "ELF\0\0\x01\xff\n\x00\x00#include\n", 20), kNoEntries, {"<known.h>"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run state for each case, because the include list and the messages would otherwise
    // carry over into the next one. Its run hides the one of the fixture.
    ScanRun fresh;
    RunState& run = fresh.run;
    Append(run.includes, "<known.h>");
    dir.Write("f.c", c.content);
    EXPECT_EQ(DateiLesen(run, dir.At("f.c")), c.result);
    EXPECT_EQ(Entries(run.includes), c.entries);
    // A faulty line is written with its own line end and one more behind it, hence "\n\n" in the
    // expected texts; the line "#include <open" has none of its own and shows a single one.
    EXPECT_EQ(testing::Drain(run.messages), c.messages);
    // verbose is off in these cases, so even new entries leave the report empty.
    EXPECT_EQ(testing::Drain(run.report), "");
  }
}

TEST_F(ScannerTest, MissingFolderAndOddNamesAreNotReadable) {
  dir.MakeDir("folder.h");
  // The last name is built with its length of 3, so the NUL byte is really part of it and the name
  // is not shortened to "a".
  for (const std::string& name : {dir.At("missing.h"), dir.At("folder.h"), std::string(), std::string("a\0b", 3)}) {
    EXPECT_EQ(DateiLesen(run, name), kNotReadable);
  }
  EXPECT_FALSE(IsEntry(run.includes.first));
  // A file that cannot be read is told by the result alone; DateiLesen writes no message about it.
  EXPECT_EQ(testing::Drain(run.messages), "");
}

// The header is held back until a file yields its first new entry. So a.c gets one header for two
// entries, b.c gets none because "<x.h>" is known by then, and c.c lists "<z.h>" alone.
TEST_F(ScannerTest, VerboseEchoesNewEntriesUnderOneHeader) {
  run.verbose = true;
  dir.Write("a.c", "#include <x.h>\n#include <x.h>\n#include \"y.h\"\n");
  dir.Write("b.c", "#include <x.h>\n");
  dir.Write("c.c", "#include <x.h>\n#include <z.h>\n");
  // The three scans share one include list, so their order decides which file an entry is echoed
  // under.
  EXPECT_EQ(DateiLesen(run, dir.At("a.c")), kNewEntries);
  EXPECT_EQ(DateiLesen(run, dir.At("b.c")), kKnownEntries);
  EXPECT_EQ(DateiLesen(run, dir.At("c.c")), kNewEntries);
  EXPECT_EQ(testing::Drain(run.report),
            "\n==> " + dir.At("a.c") + " <==\n<x.h>\n\"y.h\"\n\n==> " + dir.At("c.c") + " <==\n<z.h>\n");
}

TEST_F(ScannerTest, IncludeLineWithoutLineEndEndsTheRun) {
  struct Case {
    const char* name;
    std::string content;
  };
  // The second case shows that the line end is checked before the list is searched: a known entry
  // ends the run too. In the third the file has a line end, but the line is longer than one piece,
  // so the piece with the include comes without it.
  const Case cases[] = {
      {"last line", "#include <a.h>\n#include <b.h>"},
      {"known entry too", "#include <a.h>\n#include <a.h>"},
      {"longer than a piece", "#include <a.h> // " + std::string(300, 'c') + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write("f.c", c.content);
    // The scan runs in a child process, so the entries it appends never reach this run, and each
    // case starts with an empty list.
    EXPECT_EXIT(DateiLesen(run, dir.At("f.c")), ::testing::ExitedWithCode(1), "^ERROR: Kein Newline\n$");
  }
}

}  // namespace
}  // namespace tracer

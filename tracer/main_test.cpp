// End-to-end tests: the built headertracker run in a temporary folder, output and exit codes checked to the byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace tracer {
namespace {

using testing::RunResult;

// The full help text, compared byte by byte, so a change to the help needs the same change here.
// The name in the Syntax line is the one Run passes as argument 0, without its folder.
const char kUsage[] =
    "-------------------------------------------------------------\n"
    "Headertracker           26.01.1995    V1.0  (c) the doskit developers\n"
    "Contact: see README.md of doskit\n"
    "-------------------------------------------------------------\n"
    "Syntax: ht.exe input.XXX [output.xxx]\n"
    "\n"
    "Finds recursively all files that are included from a source\n"
    "\n"
    "Options: (beginning with \"-\" or \"/\")\n"
    " -help\n"
    " -h            : Getting this help\n"
    " -path file.txt\n"
    " -p    file.txt: File with paths to look in\n"
    " -s\n"
    " -sort         : Show output lists in sorted order\n"
    " -v\n"
    " -verbose      : Tell when a file couldn't be found\n"
    "-------------------------------------------------------------\n";

// A fixture tree with quoted and angled names, CR LF files, a missing header,
// a file found in two search folders and a cycle back to the start file.
class TracerRun : public ::testing::Test {
 protected:
  // main.c includes util.h, which includes main.c again, so a run comes to an end only if known
  // entries are not followed anew. lib.h exists in both search folders, while stdio.h, missing.h
  // and alpha.h are left out on purpose. The path file names one folder bare and one with a
  // backslash at its end; the reports show both with a single "/".
  TracerRun() {
    dir.Write("main.c", "#include \"util.h\"\n#include <stdio.h>\n#include <lib.h>\n#include \"missing.h\"\n");
    dir.Write("util.h", "#include <lib.h>\r\n#include \"main.c\"\r\n");
    dir.Write("inc/lib.h", "#include <Zeta.h>\n#include \"util.h\"\n");
    dir.Write("sys/lib.h", "#include <alpha.h>\n");
    dir.Write("sys/Zeta.h", "");
    dir.Write("paths.txt", "sys\r\ninc\\\r\n");
    dir.Write("plain.c", "int main(void) { return 0; }\n");
  }

  // Puts a made-up program path in front as argument 0, while the program that really runs is
  // HEADERTRACKER_PATH. The vector is taken by value because it is changed here.
  RunResult Run(std::vector<std::string> arguments, const std::string& input = "") {
    arguments.insert(arguments.begin(), "/opt/tools/ht.exe");
    return testing::RunProgram(HEADERTRACKER_PATH, arguments, dir.path(), input);
  }

  testing::TempDir dir;
};

TEST_F(TracerRun, UsageEndings) {
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  // Help ends the parsing: "-bogus" behind "/help" draws no warning. In the last case both words
  // are ignored with a warning, no input file is left, and that leads to the usage text as well.
  const Case cases[] = {
      {{}, "Parse\n"},
      {{"-h"}, "Parse\n"},
      {{"-s", "/help", "-bogus"}, "Parse\n"},
      {{"-x", "-"}, "Parse\nWARNING: Ignoring option -x\nWARNING: Ignoring option -\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const RunResult result = Run(c.arguments);
    // Usage is a normal ending, so the text goes to standard output with code 0, while the
    // progress word and the warnings stay on standard error.
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, kUsage);
    EXPECT_EQ(result.err, c.err);
  }
}

TEST_F(TracerRun, EarlyEndings) {
  dir.Write("old.txt", "keep\n");
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    int code;
    std::string err;
    // Tells whether the run got as far as opening the output file. It is empty in the last case
    // alone, where the answer y lets the file be opened before the missing path file is noticed.
    std::string old_txt;  // old.txt afterwards
  };
  // The cases fix the order of the checks. With a missing input the waiting "y" is not asked for,
  // so no question appears. A folder as output raises no question either, but cannot be created.
  const Case cases[] = {
      {"-path without file", {"main.c", "-p"}, "", 1, "Parse\nERROR: Parse: Parameter for '-path' is missing.\n", "keep\n"},
      {"missing input before any question", {"nope.c", "old.txt"}, "y\n", 10,
       "Parse\nERROR: Source-File nope.c does not exist.\n", "keep\n"},
      {"folder as input", {"inc"}, "", 10, "Parse\nERROR: Source-File inc does not exist.\n", "keep\n"},
      {"answer N", {"main.c", "old.txt"}, "yes\nN\n", 10,
       "Parse\nWARNING: Destination-file old.txt exists already.\nShould I overwrite it (Y/N) ? ", "keep\n"},
      {"input ends before an answer", {"main.c", "old.txt"}, "maybe", 10,
       "Parse\nWARNING: Destination-file old.txt exists already.\nShould I overwrite it (Y/N) ? ", "keep\n"},
      {"output cannot be created", {"main.c", "nodir/out.txt"}, "", 10,
       "Parse\nERROR: Destination-file nodir/out.txt cannot be created.\n", "keep\n"},
      {"output is a folder", {"main.c", "inc"}, "", 10, "Parse\nERROR: Destination-file inc cannot be created.\n",
       "keep\n"},
      {"missing path file", {"main.c", "-p", "nopaths.txt"}, "", 10,
       "Parse\nERROR: Source-File nopaths.txt does not exist.\n", "keep\n"},
      {"missing path file after the output was emptied", {"main.c", "old.txt", "-p", "nopaths.txt"}, "y", 10,
       "Parse\nWARNING: Destination-file old.txt exists already.\nShould I overwrite it (Y/N) ? "
       "ERROR: Source-File nopaths.txt does not exist.\n",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for each case, so that no case depends on what an earlier one did to the file.
    dir.Write("old.txt", "keep\n");
    const RunResult result = Run(c.arguments, c.input);
    EXPECT_EQ(result.exit_code, c.code);
    // Each of these runs ends before the search, so nothing may reach standard output.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(testing::ReadWhole(dir.At("old.txt")), c.old_txt);
  }
}

// The include list keeps the order of discovery: the four entries of main.c, then "main.c" from
// util.h, then "<alpha.h>" from sys/lib.h and "<Zeta.h>" from inc/lib.h. sys comes first because
// the path file names it first.
TEST_F(TracerRun, PlainReport) {
  const RunResult result = Run({"main.c", "-p", "paths.txt"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "Parse\nPfadeLesen\nSuchen\n");
  // "<lib.h>" is one entry but has two locations, since the search goes on after the first folder
  // that has it. The two lower sections show names without their delimiters.
  EXPECT_EQ(result.out,
            "Eingebundene Files:\n===================\n"
            "\"util.h\"\n<stdio.h>\n<lib.h>\n\"missing.h\"\n\"main.c\"\n<alpha.h>\n<Zeta.h>\n\n"
            "\nDeren Lokalisierungen:\n======================\n"
            "util.h\nsys/lib.h\ninc/lib.h\nmain.c\nsys/Zeta.h\n\n"
            "\nNicht gefundene Files:\n======================\n"
            "stdio.h\nmissing.h\nalpha.h\n\n");
}

TEST_F(TracerRun, SortedVerboseReport) {
  // Options may stand before or after the input file and begin with "-" or "/", and the long
  // "-path" does the same as "-p" in the test above.
  const RunResult result = Run({"-v", "main.c", "/s", "-path", "paths.txt"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "Parse\nPfadeLesen\nSuchen\n");
  // Sorting goes by byte value: the quote comes before "<" and capitals before small letters, so
  // "<Zeta.h>" precedes "<alpha.h>". The search folders are sorted as well, and the search follows
  // that order: inc/lib.h is echoed before sys/lib.h, although paths.txt names sys first. lib.h is
  // missing under util.h because main.c had brought it in already.
  EXPECT_EQ(result.out,
            "Zu durchsuchende Pfade:\n=======================\ninc/\nsys/\n\n"
            "\n==> main.c <==\n\"util.h\"\n<stdio.h>\n<lib.h>\n\"missing.h\"\n"
            "\n==> util.h <==\n\"main.c\"\n"
            "\n==> inc/lib.h <==\n<Zeta.h>\n"
            "\n==> sys/lib.h <==\n<alpha.h>\n"
            "\n\n"
            "Eingebundene Files:\n===================\n"
            "\"main.c\"\n\"missing.h\"\n\"util.h\"\n<Zeta.h>\n<alpha.h>\n<lib.h>\n<stdio.h>\n\n"
            "\nDeren Lokalisierungen:\n======================\n"
            "inc/lib.h\nmain.c\nsys/Zeta.h\nsys/lib.h\nutil.h\n\n"
            "\nNicht gefundene Files:\n======================\n"
            "alpha.h\nmissing.h\nstdio.h\n\n");
}

// Without the verbose option the report starts directly with the include section: no list of
// search folders, no echo and no two empty lines before the results.
TEST_F(TracerRun, SortAloneWritesNoPathSection) {
  const RunResult result = Run({"main.c", "-s", "-p", "paths.txt"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out,
            "Eingebundene Files:\n===================\n"
            "\"main.c\"\n\"missing.h\"\n\"util.h\"\n<Zeta.h>\n<alpha.h>\n<lib.h>\n<stdio.h>\n\n"
            "\nDeren Lokalisierungen:\n======================\n"
            "inc/lib.h\nmain.c\nsys/Zeta.h\nsys/lib.h\nutil.h\n\n"
            "\nNicht gefundene Files:\n======================\n"
            "alpha.h\nmissing.h\nstdio.h\n\n");
}

TEST_F(TracerRun, VerboseAloneKeepsThePathFileOrder) {
  const RunResult result = Run({"main.c", "-v", "-p", "paths.txt"});
  EXPECT_EQ(result.exit_code, 0);
  // The folders stand as in paths.txt, sys before inc. Of the three line ends behind "inc/", one
  // ends that line, one closes the section and one belongs to the file header.
  const std::string head = "Zu durchsuchende Pfade:\n=======================\nsys/\ninc/\n\n\n==> main.c <==\n";
  EXPECT_EQ(result.out.substr(0, head.size()), head);
  // sys/ is searched first, so sys/lib.h is scanned (and echoed) before inc/lib.h.
  EXPECT_LT(result.out.find("==> sys/lib.h <=="), result.out.find("==> inc/lib.h <=="));
}

TEST_F(TracerRun, ReportIntoAnOutputFile) {
  // Longer than the new report, so a rest of it would show if the file were not emptied on
  // opening.
  dir.Write("report.txt", "old content that is longer than nothing\n");
  // A third plain word is ignored with a warning, and the option behind it still counts. The
  // blanks before the Y are skipped when the answer is read.
  const RunResult result = Run({"plain.c", "report.txt", "extra", "-v"}, "  Y\n");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "Parse\nWARNING: Ignoring option extra\nWARNING: Destination-file report.txt exists already.\n"
            "Should I overwrite it (Y/N) ? Suchen\n");
  // plain.c includes nothing, so all that verbose mode leaves is the two line ends that Main
  // writes before the results.
  EXPECT_EQ(testing::ReadWhole(dir.At("report.txt")), "\n\n");
}

// A section without entries is left out together with its heading, so the report is empty and the
// run still ends normally.
TEST_F(TracerRun, StartFileWithoutIncludesWritesNoSection) {
  const RunResult result = Run({"plain.c"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Parse\nSuchen\n");
}

TEST_F(TracerRun, FaultsInScannedFiles) {
  // The second line is faulty because of the blank inside the name. It ends the scan of this file,
  // so never.h must not appear in any section, while plain.c from the line before is still listed
  // and located.
  dir.Write("faulty.c", "#include \"plain.c\"\n#include <a b.h>\n#include \"never.h\"\n");
  dir.Write("nonl.c", "#include \"plain.c\"\n#include \"x.h\"");
  RunResult result = Run({"faulty.c"});
  // A faulty line is only reported; the run goes on to its report and ends with code 0.
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "Parse\nSuchen\nFehler in Eintrag: #include <a b.h>\n\n");
  EXPECT_EQ(result.out, "Eingebundene Files:\n===================\n\"plain.c\"\n\n"
                        "\nDeren Lokalisierungen:\n======================\nplain.c\n\n");
  // The report so far is kept when a line without line end ends the run.
  result = Run({"nonl.c", "-v"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "Parse\nSuchen\nERROR: Kein Newline\n");
  // The run ends inside the search, so neither the two line ends nor a section follows. What was
  // echoed until then still arrives, because the streams are flushed on the way out.
  EXPECT_EQ(result.out, "\n==> nonl.c <==\n\"plain.c\"\n");
}

TEST_F(TracerRun, ReportThatCannotBeWrittenEndsWith255) {
  // A write to /dev/full fails as on a full disk. The shell is there for the redirection, and exec
  // replaces it with the program, so the exit code and the messages checked below are the
  // program's own.
  const RunResult result = testing::RunProgram(
      "/bin/sh", {"sh", "-c", std::string("exec '") + HEADERTRACKER_PATH + "' main.c >/dev/full"}, dir.path());
  EXPECT_EQ(result.exit_code, 255);
  EXPECT_EQ(result.err, "Parse\nSuchen\n");
}

TEST_F(TracerRun, BadInputGivesAClearResult) {
  std::string binary;
  // 131 is odd, so each run of 256 bytes holds every byte value once, NUL and line ends included.
  // Neighbouring bytes differ by 131 modulo 256, so the directive cannot turn up by chance.
  for (int i = 0; i < 70000; ++i) binary.push_back(static_cast<char>((i * 131) % 256));
  dir.Write("bin.h", binary);
  // The line of 1048576 letters is far longer than one piece, and the includes behind it must
  // still be found. The last two lines are well formed but have empty names.
  dir.Write("huge.c", "#include \"bin.h\"\n" + std::string(1 << 20, 'x') + "\n#include <>\n#include \"\"\n");
  const RunResult result = Run({"huge.c"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "Parse\nSuchen\n");
  // Both empty names count as not found, each giving an empty line. With the end of the heading
  // and the closing empty line that makes four line ends in a row.
  EXPECT_EQ(result.out, "Eingebundene Files:\n===================\n\"bin.h\"\n<>\n\"\"\n\n"
                        "\nDeren Lokalisierungen:\n======================\nbin.h\n\n"
                        "\nNicht gefundene Files:\n======================\n\n\n\n");
}

// The bundled example as the README runs it: it must keep working.
TEST(BundledExample, TracesTheExampleTree) {
  // Runs in the folder of the example itself, not in a copy, so a change to its files can change
  // the expected lists below.
  const RunResult result = testing::RunProgram(
      HEADERTRACKER_PATH, {"headertracker", "main.c", "-path", "paths.txt", "-sort"}, TRACER_EXAMPLE_DIR);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "Parse\nPfadeLesen\nSuchen\n");
  // The text reaches from the heading to the closing empty line, so an extra or a missing location
  // fails the test. strutil.h stands in two folders and is listed with both.
  EXPECT_NE(result.out.find("\nDeren Lokalisierungen:\n======================\nconfig.h\ninclude/list.h\n"
                            "include/node.h\ninclude/strutil.h\nlib/strutil.h\nversion.h\n\n"),
            std::string::npos);
  // The text stops after the first name, so the test does not fix what may follow missing.h.
  EXPECT_NE(result.out.find("\nNicht gefundene Files:\n======================\nmissing.h\n"), std::string::npos);
}

}  // namespace
}  // namespace tracer

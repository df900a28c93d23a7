// Tests of the command line: options, plain arguments, warnings and the program name.
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace tracer {
namespace {

TEST(ExtrahiereProgrammname, TakesThePartBehindTheLastSlash) {
  struct Case {
    const char* argument0;
    const char* name;
  };
  // Only "/" separates, so "a/b\\c" keeps "b\\c", and a slash at the end leaves an empty name.
  const Case cases[] = {
      {"/usr/bin/headertracker", "headertracker"},
      {"./HT.EXE", "HT.EXE"},
      {"headertracker", "headertracker"},
      {"C:\\TOOLS\\HT.EXE", "C:\\TOOLS\\HT.EXE"},
      {"a/b\\c", "b\\c"},
      {"dir/", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument0);
    EXPECT_EQ(ExtrahiereProgrammname(c.argument0), c.name);
  }
  EXPECT_EQ(ExtrahiereProgrammname(nullptr), "");
}

struct Parsed {
  bool sort = false, verbose = false;
  // The mark keeps a missing name apart from an empty one, which Parse accepts as the input name.
  std::string input, output, path;  // "-" for none
  std::string messages;
};

// Runs Parse on the words with its messages going to a temporary file, and returns copies of all
// results. When Parse ends the program, this function does not return, which the death test relies
// on.
Parsed ParseOf(std::vector<std::string> words) {
  RunState run;
  run.messages = std::tmpfile();
  // Stands for the program name, which Parse skips. The insertion must come before the pointers
  // are collected, since it moves the strings.
  words.insert(words.begin(), "ht");
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  Parse(run, static_cast<int>(arguments.size()), arguments.data());
  // The names in run point into words, so they are copied into strings before words goes out of
  // scope; the messages are read before the file is closed.
  Parsed parsed{run.sort, run.verbose, run.input_name ? run.input_name : "-", run.output_name ? run.output_name : "-",
                run.path_name ? run.path_name : "-", testing::Drain(run.messages)};
  std::fclose(run.messages);
  return parsed;
}

TEST(Parse, FlagsNamesAndWarnings) {
  struct Case {
    std::vector<std::string> words;
    bool sort, verbose;
    const char *input, *output, *path, *warnings;
  };
  // The less obvious cases: "-p" takes a following "-v" as its value, a third plain argument is
  // only warned about, and options are matched by case, so "-HELP" gives a warning instead of the
  // usage.
  const Case cases[] = {
      {{"a.c"}, false, false, "a.c", "-", "-", ""},
      {{"a.c", "out.txt"}, false, false, "a.c", "out.txt", "-", ""},
      {{"-s", "a.c", "/v"}, true, true, "a.c", "-", "-", ""},
      {{"-sort", "-verbose", "a.c"}, true, true, "a.c", "-", "-", ""},
      {{"a.c", "-path", "p.txt"}, false, false, "a.c", "-", "p.txt", ""},
      {{"-p", "-v", "a.c"}, false, false, "a.c", "-", "-v", ""},
      {{"/p", "one", "-p", "two", "a.c"}, false, false, "a.c", "-", "two", ""},
      {{"a.c", "b", "c", "d"}, false, false, "a.c", "b", "-", "WARNING: Ignoring option c\nWARNING: Ignoring option d\n"},
      {{"-Sort", "-HELP", "a.c", "-x", "-", "/", "--s"}, false, false, "a.c", "-", "-",
       "WARNING: Ignoring option -Sort\nWARNING: Ignoring option -HELP\nWARNING: Ignoring option -x\n"
       "WARNING: Ignoring option -\nWARNING: Ignoring option /\nWARNING: Ignoring option --s\n"},
      {{"", "out"}, false, false, "", "out", "-", ""},
      {{"/usr/src/a.c", "a.c"}, false, false, "a.c", "-", "-", "WARNING: Ignoring option /usr/src/a.c\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    const Parsed parsed = ParseOf(c.words);
    EXPECT_EQ(parsed.sort, c.sort);
    EXPECT_EQ(parsed.verbose, c.verbose);
    EXPECT_EQ(parsed.input, c.input);
    EXPECT_EQ(parsed.output, c.output);
    EXPECT_EQ(parsed.path, c.path);
    // The trace line comes first in every run, even one without warnings, and the warnings follow
    // in the order of the arguments.
    EXPECT_EQ(parsed.messages, std::string("Parse\n") + c.warnings);
  }
}

TEST(ParseDeathTest, EndingsInsideParse) {
  struct Case {
    std::vector<std::string> words;
    int code;
    const char* err;
  };
  // No words leave only the program name, a count of 1, which ends in the usage. "-s -q" gets
  // through the loop and ends there too, for want of an input file. With "-h" first, "-bogus" is
  // never reached.
  const Case cases[] = {
      {{}, 0, ""},
      {{"-h", "-bogus"}, 0, ""},
      {{"a.c", "-help"}, 0, ""},
      {{"-s", "-q"}, 0, ""},
      {{"a.c", "-path"}, 1, "^ERROR: Parse: Parameter for '-path' is missing.\n$"},
      {{"a.c", "/p"}, 1, "^ERROR: Parse: Parameter for '-path' is missing.\n$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    // The statement runs in a child process, so the exit inside Parse ends only that child. The
    // patterns with ^ and $ require the error line to be all that is written to standard error.
    EXPECT_EXIT(ParseOf(c.words), ::testing::ExitedWithCode(c.code), c.err);
  }
}

}  // namespace
}  // namespace tracer

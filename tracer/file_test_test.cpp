// Tests of FileTest and of reading the answer to the overwrite question.
#include "file_test.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace tracer {
namespace {

TEST(ReadAnswer, TakesTheFirstWordThatIsYOrN) {
  struct Case {
    std::string input;
    Answer answer;
    // Pins how far ReadAnswer reads: the word and the one separator behind it, nothing more. For "
    // \t\r\n  y rest" that leaves "rest", without the blank.
    std::string left;  // what a later read still finds
  };
  const Case cases[] = {
      {"y\n", Answer::kYes, ""},
      {"Y", Answer::kYes, ""},
      {"n\n", Answer::kNo, ""},
      {"N", Answer::kNo, ""},
      {" \t\r\n  y rest", Answer::kYes, "rest"},
      {"yes\nno\nmaybe N\n", Answer::kNo, ""},
      {"yY ny y", Answer::kYes, ""},
      {"\xd9 y", Answer::kYes, ""},
      {"", Answer::kEnd, ""},
      {"yes no", Answer::kEnd, ""},
      {"   \n\n", Answer::kEnd, ""},
      {std::string(100000, 'y') + " n", Answer::kNo, ""},
      {std::string("y\0 n", 4), Answer::kNo, ""},
  };
  for (const Case& c : cases) {
    // Cut to 20 characters, because one input is a word of 100000 letters that would flood a
    // failure message.
    SCOPED_TRACE(c.input.substr(0, 20));
    std::FILE* in = testing::StreamWith(c.input);
    EXPECT_EQ(ReadAnswer(in), c.answer);
    std::string left;
    for (int ch = std::fgetc(in); ch != EOF; ch = std::fgetc(in)) left.push_back(static_cast<char>(ch));
    EXPECT_EQ(left, c.left);
    std::fclose(in);
  }
}

// Each test gets its own folder holding a file and a subfolder, and catches the messages in a
// temporary stream so they can be compared as text.
class FileTestTest : public ::testing::Test {
 protected:
  FileTestTest() {
    run.messages = std::tmpfile();
    dir.Write("there.c", "x\n");
    dir.MakeDir("folder");
  }
  ~FileTestTest() override {
    std::fclose(run.messages);
    // A test that sets its own answer stream leaves the closing to this line; stdin belongs to the
    // process and must stay open.
    if (run.answers != stdin) std::fclose(run.answers);
  }

  testing::TempDir dir;
  RunState run;
};

TEST_F(FileTestTest, ReadModeResults) {
  EXPECT_EQ(FileTest(run, dir.At("there.c").c_str(), FileMode::kRead, true, false), 1);
  EXPECT_EQ(FileTest(run, dir.At("missing.c").c_str(), FileMode::kRead, false, false), 0);
  // The missing file was tested with report off, so nothing may have been written up to here. The
  // folder below is tested with report on and is named as missing.
  EXPECT_EQ(testing::Drain(run.messages), "");
  EXPECT_EQ(FileTest(run, dir.At("folder").c_str(), FileMode::kRead, true, false), 0);
  EXPECT_EQ(testing::Drain(run.messages), "ERROR: Source-File " + dir.At("folder") + " does not exist.\n");
}

TEST_F(FileTestTest, ReadModeStopsWithTen) {
  const std::string name = dir.At("missing.c");
  // EXPECT_EXIT runs the call in a child process, so ending the program there does not end the
  // test run.
  EXPECT_EXIT(FileTest(run, name.c_str(), FileMode::kRead, false, true), ::testing::ExitedWithCode(10), "");
}

TEST_F(FileTestTest, WriteModeAsksOnlyForAnExistingFile) {
  EXPECT_EQ(FileTest(run, dir.At("new.txt").c_str(), FileMode::kWrite, false, false), 1);
  // A folder raises no question, just like a name that does not exist; the empty message stream
  // below covers both calls.
  EXPECT_EQ(FileTest(run, dir.At("folder").c_str(), FileMode::kWrite, false, false), 1);
  EXPECT_EQ(testing::Drain(run.messages), "");
  run.answers = testing::StreamWith("yes\nY\n");
  EXPECT_EQ(FileTest(run, dir.At("there.c").c_str(), FileMode::kWrite, false, false), 1);
  EXPECT_EQ(testing::Drain(run.messages), "WARNING: Destination-file " + dir.At("there.c") +
                                              " exists already.\nShould I overwrite it (Y/N) ? ");
}

TEST_F(FileTestTest, WriteModeEndsWithTenOnNoOrEndOfInput) {
  // The three inputs are a plain no, two words that are both dropped before the input ends, and an
  // input that is empty from the start.
  for (const char* input : {"n\n", "x yes\n", ""}) {
    SCOPED_TRACE(input);
    run.answers = testing::StreamWith(input);
    const std::string name = dir.At("there.c");
    EXPECT_EXIT(FileTest(run, name.c_str(), FileMode::kWrite, true, true), ::testing::ExitedWithCode(10), "");
    std::fclose(run.answers);
    // The stream was closed just above, so the pointer goes back to stdin; otherwise the
    // destructor would close the same stream a second time.
    run.answers = stdin;
  }
  // The question alone must not touch the file: its content is the same after three refused runs.
  EXPECT_EQ(testing::ReadWhole(dir.At("there.c")), "x\n");
}

}  // namespace
}  // namespace tracer

// Tests of the path file reader and of the breadth-first search.
#include "search_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace tracer {
namespace {

// Lays out small source trees in a temporary folder and checks which entries PfadeLesen and Suchen
// put in the lists of a RunState, and in which order. The fixture makes that folder the current
// one, because quoted include names and the input names used here are relative to it. A test
// writes its files, sets input_name or path_name, appends search folders where it needs them, and
// only then starts the routine.
std::vector<std::string> Entries(const NameList& list) {
  std::vector<std::string> texts;
  for (const NameNode* node = list.first; IsEntry(node); node = node->next) texts.emplace_back(node->Text());
  return texts;
}

TEST(SearchDirectoryOf, MakesAFolderPrefix) {
  struct Case {
    std::string piece, folder;
  };
  const Case cases[] = {
      {"D:\\LIB\\INCLUDE\n", "D:/LIB/INCLUDE/"}, {"D:\\LIB\\INCLUDE\\\n", "D:/LIB/INCLUDE/"},
      {"inc\n", "inc/"},                        {"inc/\n", "inc/"},
      {"inc", "inc/"},                          {"\n", "/"},
      {"", "/"},                                {" a b \n", " a b /"},
      {".\n", "./"},                            {"a\\b/c\\\n", "a/b/c/"},
      {"x\n\n", "x\n/"},                        {"tab\t\n", "tab\t/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    EXPECT_EQ(SearchDirectoryOf(c.piece), c.folder);
  }
}

// A run whose current folder is a fresh temporary folder.
class SearchTest : public ::testing::Test {
 protected:
  // The old folder is read in the initializer list, before the body changes it. The four lists
  // need InitList here because appending writes into an existing end node. Temporary files replace
  // the two streams, so that tests can read the trace lines back.
  SearchTest() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir.path());
    InitList(run.paths);
    InitList(run.includes);
    InitList(run.locations);
    InitList(run.not_found);
    run.report = std::tmpfile();
    run.messages = std::tmpfile();
  }
  ~SearchTest() override {
    // Members are destroyed after this body, so the process has left the temporary folder by the
    // time dir deletes it.
    std::filesystem::current_path(previous_);
    std::fclose(run.report);
    std::fclose(run.messages);
  }

  testing::TempDir dir;
  RunState run;

 private:
  std::filesystem::path previous_;
};

TEST_F(SearchTest, PathFileGivesOneEntryPerPiece) {
  const std::string long_line(300, 'L');
  dir.Write("paths.txt", "inc\r\n\\sys\\include\\\n\n" + long_line + "\ninc\nlast");
  run.path_name = "paths.txt";
  PfadeLesen(run);
  // The line of 300 characters arrives as pieces of 254 and 46, and each becomes a folder of its
  // own. The empty line gives "/", and the second "inc" is kept because the path list does not
  // drop duplicates.
  EXPECT_EQ(Entries(run.paths), (std::vector<std::string>{"inc/", "/sys/include/", "/", std::string(254, 'L') + "/",
                                                          std::string(46, 'L') + "/", "inc/", "last/"}));
  EXPECT_EQ(testing::Drain(run.messages), "PfadeLesen\n");
}

TEST_F(SearchTest, VanishedPathFileGivesNoEntries) {
  run.path_name = "gone.txt";
  PfadeLesen(run);
  EXPECT_FALSE(IsEntry(run.paths.first));
}

TEST_F(SearchTest, BreadthFirstWithLocationsAndNotFound) {
  dir.Write("main.c", "#include \"local.h\"\n#include <both.h>\n#include <none.h>\n#include \"inc1/only1.h\"\n");
  dir.Write("local.h", "#include <only2.h>\n#include \"main.c\"\n#include <>\n");
  dir.Write("inc1/both.h", "#include <from1.h>\n");
  dir.Write("inc2/both.h", "#include <from2.h>\n#include <from1.h>\n");
  dir.Write("inc1/only1.h", "#include \"none.h\"\n");
  dir.Write("inc2/only2.h", "#include <only2.h>\n");  // includes itself
  dir.Write("inc1/from1.h", "");
  dir.Write("inc2/from2.h", "#include <both.h>\n");   // a cycle back to both.h
  dir.MakeDir("inc1/none.h");                            // a folder is no file
  Append(run.paths, "inc1/");
  Append(run.paths, "inc2/");
  run.input_name = "main.c";
  Suchen(run);
  // main.c gives the first four entries and local.h the next three. The repeated <from1.h> and
  // <both.h> are listed once, and this is what ends the include cycles.
  EXPECT_EQ(Entries(run.includes),
            (std::vector<std::string>{"\"local.h\"", "<both.h>", "<none.h>", "\"inc1/only1.h\"", "<only2.h>",
                                      "\"main.c\"", "<>", "<from1.h>", "<from2.h>", "\"none.h\""}));
  // An angled name is tried in every folder, so <both.h> yields two locations and both files are
  // scanned.
  EXPECT_EQ(Entries(run.locations), (std::vector<std::string>{"local.h", "inc1/both.h", "inc2/both.h", "inc1/only1.h",
                                                              "inc2/only2.h", "main.c", "inc1/from1.h",
                                                              "inc2/from2.h"}));
  EXPECT_EQ(Entries(run.not_found), (std::vector<std::string>{"none.h", "", "none.h"}));
  EXPECT_EQ(testing::Drain(run.messages), "Suchen\n");
}

TEST_F(SearchTest, NoSearchFoldersMeansAngledNamesAreNotFound) {
  dir.Write("main.c", "#include <a.h>\n#include \"a.h\"\n");
  dir.Write("a.h", "");
  run.input_name = "main.c";
  Suchen(run);
  EXPECT_EQ(Entries(run.locations), (std::vector<std::string>{"a.h"}));
  // The two entries differ in their delimiters: the quoted one is found in the current folder,
  // while the angled one has no folder to be tried in.
  EXPECT_EQ(Entries(run.not_found), (std::vector<std::string>{"a.h"}));
}

TEST_F(SearchTest, CandidateLongerThan255IsBuiltWhole) {
  // A folder path of 300 characters: cut at 255 it would name another file.
  const std::string deep = std::string(150, 'd') + "/" + std::string(148, 'e') + "/";
  dir.Write(deep + "x.h", "#include <y.h>\n");
  dir.Write(deep + "y.h", "");
  // A decoy with a path of 252 + 3 = 255 characters. If it were scanned, wrong.h would turn up in
  // not_found, which must stay empty.
  dir.Write(deep.substr(0, 255 - 3) + "x.h", "#include <wrong.h>\n");
  dir.Write("main.c", "#include <x.h>\n");
  Append(run.paths, deep);
  run.input_name = "main.c";
  Suchen(run);
  EXPECT_EQ(Entries(run.locations), (std::vector<std::string>{deep + "x.h", deep + "y.h"}));
  EXPECT_FALSE(IsEntry(run.not_found.first));
}

TEST_F(SearchTest, NamesTooLongForTheSystemAreNotFound) {
  const std::string name(4000, 'n');
  dir.Write("main.c", "#include \"" + std::string(240, 'q') + "\"\n#include <" + std::string(200, 'a') + ">\n");
  // The angled candidate has 4000 + 1 + 200 = 4201 characters, more than Linux accepts for a path.
  // The failed open must count as not found and let the search go on.
  Append(run.paths, name + "/");
  run.input_name = "main.c";
  Suchen(run);
  EXPECT_EQ(Entries(run.not_found), (std::vector<std::string>{std::string(240, 'q'), std::string(200, 'a')}));
}

}  // namespace
}  // namespace tracer

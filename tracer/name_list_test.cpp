// Tests of the name lists: appending, walks that see appends, the stable byte-order sort, printing.
#include "name_list.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "test_support.h"

namespace tracer {
namespace {

// Checks the lists through their public functions, mostly by comparing the copied texts, from the
// first node up to the end node, with an expected vector. The tests that use a list create their
// own and call InitList on it before anything else. The stability tests compare node addresses as
// well, because equal texts can be told apart only by the node that holds them. Printed output
// goes to a temporary file and is read back with Drain.
std::vector<std::string> Entries(const NameList& list) {
  std::vector<std::string> texts;
  for (const NameNode* node = list.first; IsEntry(node); node = node->next) texts.emplace_back(node->Text());
  return texts;
}

TEST(NameList, NewListHasNoEntriesAndPrintsOnlyTheEmptyLine) {
  NameList list;
  InitList(list);
  EXPECT_FALSE(IsEntry(list.first));
  EXPECT_EQ(list.first, list.end);
  std::FILE* out = std::tmpfile();
  ListeAusgeben(list.first, out);
  EXPECT_EQ(testing::Drain(out), "\n");
  std::fclose(out);
}

TEST(NameList, AppendsKeepOrderAndTheHandleKeepsTheFirstEndNode) {
  NameList list;
  InitList(list);
  // The first Einfuegen fills this very node and puts a new end node behind it, so the handle must
  // still hold the same address after three additions.
  NameNode* const original_end = list.first;
  NameNode* position = list.end;
  Einfuegen(list, position, "one");
  Einfuegen(list, position, "two");
  Einfuegen(list, position, "one");
  EXPECT_EQ(list.first, original_end);
  EXPECT_EQ(list.first->Text(), "one");
  EXPECT_EQ(position, list.end);
  EXPECT_FALSE(IsEntry(position));
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"one", "two", "one"}));
}

TEST(NameList, WalkUnderWayReachesEntriesAppendedBehindIt) {
  NameList list;
  InitList(list);
  Append(list, "a");
  std::vector<std::string> seen;
  // Every visited entry appends a child until depth 3: the walk must see them all.
  for (const NameNode* node = list.first; IsEntry(node); node = node->next) {
    const std::string text(node->Text());
    seen.push_back(text);
    if (text.size() < 3) {
      Append(list, text + "x");
      Append(list, text + "y");
    }
  }
  // The order is breadth first: "a" adds "ax" and "ay", whose children follow both of them. Texts
  // of three characters add nothing, so the walk ends after 1 + 2 + 4 = 7 entries.
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "ax", "ay", "axx", "axy", "ayx", "ayy"}));
}

TEST(NameList, InsertInFrontOfAnEntryMovesTheEntryBehind) {
  NameList list;
  InitList(list);
  Append(list, "b");
  NameNode* position = list.first;  // holds "b"
  Einfuegen(list, position, "a");
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"a", "b"}));
  // position has followed "b" into its new node, while the old node now holds "a".
  EXPECT_EQ(position->Text(), "b");
  // The insertion above did not change list.end, so this append must still land behind "b".
  Append(list, "c");
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(Contains(list, "a"));
  EXPECT_TRUE(Contains(list, "b"));
}

TEST(NameList, IndexFindsExactBytesOnly) {
  NameList list;
  InitList(list);
  Append(list, "<early.h>");
  EXPECT_TRUE(Contains(list, "<early.h>"));  // the first lookup builds the index from the entries
  EXPECT_FALSE(Contains(list, "<file0.h>"));
  // Enough entries to make the index double repeatedly: the 5003 texts of this test need 16384
  // slots to stay at most half full. The later lookups therefore also show that entries survive
  // Grow.
  for (int i = 0; i < 5000; ++i) Append(list, "<file" + std::to_string(i) + ".h>");
  Append(list, std::string("a\0b", 3));
  Append(list, "");
  EXPECT_TRUE(Contains(list, "<file0.h>"));  // appends after it are in the index too
  EXPECT_TRUE(Contains(list, "<file4999.h>"));
  EXPECT_TRUE(Contains(list, "<early.h>"));
  EXPECT_FALSE(Contains(list, "\"file0.h\""));
  EXPECT_FALSE(Contains(list, "<FILE0.h>"));
  EXPECT_FALSE(Contains(list, "<file5000.h>"));
  EXPECT_TRUE(Contains(list, std::string("a\0b", 3)));
  // Texts are compared by their full length. A comparison that stopped at the NUL byte would take
  // "a" for the three-byte text added above.
  EXPECT_FALSE(Contains(list, "a"));
  EXPECT_TRUE(Contains(list, ""));
}

struct SortCase {
  const char* name;
  std::vector<std::string> in;
  std::vector<std::string> out;
};

TEST(NameList, SortsByUnsignedBytes) {
  const SortCase cases[] = {
      {"empty", {}, {}},
      {"one entry", {"x"}, {"x"}},
      {"quote before angle", {"<a>", ">a>", "\"a\""}, {"\"a\"", "<a>", ">a>"}},
      {"capitals first", {"a", "B", "A", "b"}, {"A", "B", "a", "b"}},
      {"prefix first", {"abc", "ab", "a", ""}, {"", "a", "ab", "abc"}},
      {"high bytes after ascii", {"\xe4", "z", "\x7f"}, {"z", "\x7f", "\xe4"}},
      {"nul byte inside", {std::string("a\0c", 3), "a", std::string("a\0b", 3)},
       {"a", std::string("a\0b", 3), std::string("a\0c", 3)}},
      {"already sorted", {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
      {"reversed", {"e", "d", "c", "b", "a"}, {"a", "b", "c", "d", "e"}},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.name);
    NameList list;
    InitList(list);
    for (const std::string& text : c.in) Append(list, text);
    // Sortieren cuts the end node off and links it back, so the same address must be at the end
    // afterwards.
    NameNode* const end = list.end;
    Sortieren(list);
    EXPECT_EQ(Entries(list), c.out);
    EXPECT_EQ(list.end, end);
    Append(list, "~after");  // the end node is still the last node
    EXPECT_EQ(Entries(list).back(), "~after");
  }
}

TEST(NameList, SortIsStable) {
  NameList list;
  InitList(list);
  std::vector<const NameNode*> nodes;
  for (const char* text : {"b", "a", "b", "a"}) {
    nodes.push_back(list.end);  // the node that receives the text
    Append(list, text);
  }
  Sortieren(list);
  const NameNode* node = list.first;
  // Nodes 0 and 2 hold "b", nodes 1 and 3 hold "a". A stable sort puts the "a" nodes first and
  // keeps each pair in order of adding, which gives 1, 3, 0, 2.
  for (int expected : {1, 3, 0, 2}) {
    EXPECT_EQ(node, nodes[expected]);
    node = node->next;
  }
}

TEST(NameList, LargeSortIsOrderedAndStable) {
  NameList list;
  InitList(list);
  // 20000 entries over 97 distinct texts; equal texts must keep their order of adding.
  std::map<const NameNode*, int> added_as;
  for (int i = 0; i < 20000; ++i) {
    // list.end is the node the next Append fills, so its address stands for entry number i even
    // after the sort has moved it.
    added_as[list.end] = i;
    Append(list, "t" + std::to_string((i * 7919) % 97));
  }
  Sortieren(list);
  // The loop counts neighbouring pairs and stops at the last entry, so the count starts at 1 to
  // include the first one.
  int count = 1;
  for (const NameNode* node = list.first; IsEntry(node->next); node = node->next, ++count) {
    const NameNode* next = node->next;
    ASSERT_LE(node->Text(), next->Text());
    if (node->Text() == next->Text()) {
      ASSERT_LT(added_as[node], added_as[next]);
    }
  }
  EXPECT_EQ(count, 20000);
}

TEST(NameList, PrintsEntriesBytewiseThenAnEmptyLine) {
  NameList list;
  InitList(list);
  Append(list, "<a.h>");
  Append(list, std::string("b\0c", 3));
  std::FILE* out = std::tmpfile();
  ListeAusgeben(list.first, out);
  // The length is given because the literal has a NUL byte inside: 6 bytes for the first line, 4
  // for the second and 1 for the final line end make 11.
  EXPECT_EQ(testing::Drain(out), std::string("<a.h>\nb\0c\n\n", 11));
  std::fclose(out);
}

TEST(NameListDeathTest, PrintingNoListAtAllIsAnError) {
  // EXPECT_EXIT runs the call in a child process and matches the pattern against what that process
  // writes on standard error.
  EXPECT_EXIT(ListeAusgeben(nullptr, stdout), ::testing::ExitedWithCode(1),
              "^ERROR: Keine Daten zum Ausgeben vorhanden.\n$");
}

}  // namespace
}  // namespace tracer

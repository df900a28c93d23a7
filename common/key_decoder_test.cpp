// The keyboard decoder against the byte forms that terminals send.
#include "key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace console {
namespace {

// Feeds byte strings to a KeyDecoder and compares the queued key bytes with the expected list.
// Keys does this with a fresh decoder and a single Decode call, then drains the queue. Tests that
// depend on state kept between calls, such as waiting bytes or a queued Ctrl-C, drive a decoder of
// their own.
std::vector<int> Keys(std::string_view bytes, bool final, bool lineFeedIsEnter = false) {
  KeyDecoder decoder(lineFeedIsEnter);
  decoder.Feed(bytes);
  decoder.Decode(final);
  std::vector<int> keys;
  while (decoder.HasKey()) keys.push_back(decoder.TakeKey());
  return keys;
}

// The keys are listed as they leave the queue, so a key without a character takes two elements: 0,
// then its scan code.
struct Case {
  std::string_view bytes;
  std::vector<int> keys;
};

// Every input is complete, so all keys must come out without final. In "\x1b[15;2~" only the
// number before the semicolon counts: 15 - 11 = 4, and 0x3B + 4 = 0x3F, which is F5.
TEST(KeyDecoder, CharactersAndKeysAsTheBiosGivesThem) {
  // Literals are split, as in "\xff" "a", where a following letter would otherwise be read as
  // another hex digit of the escape.
  const Case cases[] = {
      {"aZ 9", {'a', 'Z', ' ', '9'}},
      {"\r", {13}},
      {"\n", {10}},  // Ctrl-J on a terminal
      {"\x7f", {8}},
      {"\b", {8}},
      {"\x03", {3}},
      {"\t", {9}},
      {"\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f", {0x84, 0x94, 0x81, 0xE1}},  // äöüß
      {"\xc3\x84\xc3\x96\xc3\x9c", {0x8E, 0x99, 0x9A}},               // ÄÖÜ
      {"\xe2\x94\x80", {0xC4}},                                       // ─
      {"\xe2\x82\xac", {}},   // € is not in code page 437: dropped
      {"\xff" "a", {'a'}},    // no UTF-8 lead byte: dropped
      {"\xc3" "a", {'a'}},    // a cut character followed by another
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {0, 0x48, 0, 0x50, 0, 0x4D, 0, 0x4B}},
      {"\x1bOA\x1bOB\x1bOC\x1bOD", {0, 0x48, 0, 0x50, 0, 0x4D, 0, 0x4B}},
      {"\x1b[H\x1b[F\x1bOH\x1bOF", {0, 0x47, 0, 0x4F, 0, 0x47, 0, 0x4F}},
      {"\x1b[1~\x1b[4~\x1b[7~\x1b[8~", {0, 0x47, 0, 0x4F, 0, 0x47, 0, 0x4F}},
      {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {0, 0x52, 0, 0x53, 0, 0x49, 0, 0x51}},
      {"\x1bOP\x1bOQ\x1bOR\x1bOS", {0, 0x3B, 0, 0x3C, 0, 0x3D, 0, 0x3E}},
      {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", {0, 0x3B, 0, 0x3C, 0, 0x3D, 0, 0x3E, 0, 0x3F}},
      {"\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", {0, 0x40, 0, 0x41, 0, 0x42, 0, 0x43, 0, 0x44}},
      {"\x1b[23~\x1b[24~", {0, 0x85, 0, 0x86}},
      {"\x1b[[A\x1b[[E", {0, 0x3B, 0, 0x3F}},        // Linux console
      {"\x1b[1;5A\x1b[15;2~\x1b[1;2P", {0, 0x48, 0, 0x3F, 0, 0x3B}},  // modifiers left off
      {"\x1b[<0;10;5M\x1b[I", {}},                    // mouse and focus: no key
      {"\x1bOM\x1bOp\x1bOj", {13, '0', '*'}},          // keypad in application mode
      {"\x1bx", {27, 'x'}},                            // Alt-x: Esc, then x
      {"\x1b\x1b[A", {27, 0, 0x48}},
      {"\x1b[\x03", {27, '[', 3}},                     // Ctrl-C cuts a sequence
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(Keys(c.bytes, false), c.keys);
  }
}

// Each input ends in the middle of a sequence. The final pass turns a cut escape sequence into Esc
// and then its remaining bytes as plain keys, so "\x1b[1;" becomes four keys, while a cut UTF-8
// character yields none.
TEST(KeyDecoder, IncompleteSequencesWaitUntilFinal) {
  const Case cases[] = {
      {"\x1b", {27}},
      {"\x1b[", {27, '['}},
      {"\x1b[1;", {27, '[', '1', ';'}},
      {"\x1bO", {27, 'O'}},
      {"\xc3", {}},
      {"a\x1b", {'a', 27}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    KeyDecoder decoder;
    decoder.Feed(c.bytes);
    decoder.Decode(false);
    // Holds for "a\x1b" too: the letter is already a key, and only the Esc still waits.
    EXPECT_TRUE(decoder.Pending());
    decoder.Decode(true);
    EXPECT_FALSE(decoder.Pending());
    std::vector<int> keys;
    while (decoder.HasKey()) keys.push_back(decoder.TakeKey());
    EXPECT_EQ(keys, c.keys);
  }
}

TEST(KeyDecoder, ASequenceSplitAcrossReadsIsOneKey) {
  KeyDecoder decoder;
  for (std::string_view piece : {"\x1b", "[", "2", "4", "~", "\xc3", "\xa4"}) {
    decoder.Feed(piece);
    // Must not be final: that would turn the first piece into a lone Esc. Undecided bytes stay in
    // the decoder and are decoded again from their start with the next piece, until "~" completes
    // 24 as 0, 0x86.
    decoder.Decode(false);
  }
  std::vector<int> keys;
  while (decoder.HasKey()) keys.push_back(decoder.TakeKey());
  EXPECT_EQ(keys, (std::vector<int>{0, 0x86, 0x84}));
}

// Without the third argument the same LF would come out as 10.
TEST(KeyDecoder, LineFeedIsEnterForPipedInput) {
  EXPECT_EQ(Keys("y\n", false, true), (std::vector<int>{'y', 13}));
}

TEST(KeyDecoder, BreakWaitingSeesACtrlCBehindOtherKeysButNotInScanCodes) {
  KeyDecoder decoder;
  decoder.Feed("ab\x1b[A");
  decoder.Decode(false);
  EXPECT_FALSE(decoder.BreakWaiting());
  // The queue is now 'a', 'b', 0, 0x48, 3, so the break is found behind four other bytes.
  decoder.Feed("\x03");
  decoder.Decode(false);
  EXPECT_TRUE(decoder.BreakWaiting());
  // Asking for a break takes nothing out of the queue: the first key is still there.
  EXPECT_EQ(decoder.PeekKey(), 'a');
  decoder.Clear();
  EXPECT_FALSE(decoder.HasKey());
}

}  // namespace
}  // namespace console

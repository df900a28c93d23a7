// The teletype model: cursor tracking and the bytes it sends for each rule of the console.
#include "teletype.h"

#include <gtest/gtest.h>

namespace console {
namespace {

// Returns just the bytes of this one call, while the cursor state carries over in tty from call to
// call.
std::string Write(Teletype& tty, std::string_view text) {
  std::string out;
  tty.Write(text, out);
  return out;
}

TEST(Teletype, ControlCharactersMoveTheCursor) {
  Teletype tty(25, Teletype::Screen::Terminal);
  EXPECT_EQ(Write(tty, "abc"), "abc");
  EXPECT_EQ(tty.Column(), 4);
  EXPECT_EQ(Write(tty, "\b\b"), "\b\b");
  EXPECT_EQ(tty.Column(), 2);
  EXPECT_EQ(Write(tty, "\r"), "\r");
  EXPECT_EQ(Write(tty, "\b"), "");  // never past column 1
  EXPECT_EQ(tty.Column(), 1);
  EXPECT_EQ(Write(tty, "\a"), "\a");
  EXPECT_EQ(tty.Column(), 1);
  EXPECT_EQ(Write(tty, "x\n"), "x\n");  // LF keeps the column
  EXPECT_EQ(tty.Row(), 2);
  EXPECT_EQ(tty.Column(), 2);
}

TEST(Teletype, OtherBytesAreCodePageGlyphsNeverTerminalControls) {
  Teletype tty(25, Teletype::Screen::Terminal);
  EXPECT_EQ(Write(tty, "\x84\x94\x81\xE1\xC4"), "äöüß─");
  EXPECT_EQ(Write(tty, "\x1b[2J"), "←[2J");
  // The explicit length is needed because the text starts with a zero byte, which would end a
  // plain literal.
  EXPECT_EQ(Write(tty, std::string_view("\x00\x01\x09\x0c\x7f", 5)), " ☺○♀⌂");
  // 5 + 4 + 5 glyphs put the cursor in column 15: columns count glyphs, not the UTF-8 bytes sent.
  EXPECT_EQ(tty.Column(), 15);
}

// With three rows, the first 80 characters wrap to row 2 and the next 80 to row 3. The line end
// after them already scrolls, so the row stays 3 from there on.
TEST(Teletype, WrapsAfterColumn80AndScrollsAtTheBottom) {
  Teletype tty(3, Teletype::Screen::Terminal);
  const std::string eighty(80, 'x');
  EXPECT_EQ(Write(tty, eighty), eighty + "\r\n");
  EXPECT_EQ(tty.Row(), 2);
  EXPECT_EQ(tty.Column(), 1);
  // A line of exactly 80 characters and its line end leave an empty row, as on DOS.
  EXPECT_EQ(Write(tty, eighty + "\r\n"), eighty + "\r\n\r\n");
  EXPECT_EQ(tty.Row(), 3);
  EXPECT_EQ(Write(tty, "y\r\nz"), "y\r\nz");
  EXPECT_EQ(tty.Row(), 3);  // scrolled
  // 80 glyphs of two bytes each, the wrap, then the last five.
  EXPECT_EQ(Write(tty, "\r" + std::string(85, '\x84')).substr(1 + 160), "\r\näääää");
  EXPECT_EQ(tty.Column(), 6);
}

// The 80th x moves the model to row 2 without any output, and the program's own line end moves it
// to row 3.
TEST(Teletype, StreamKeepsTheProgramsLineEndsAndWrapsOnlyInTheModel) {
  Teletype tty(25, Teletype::Screen::Stream);
  const std::string ninety(90, 'x');
  EXPECT_EQ(Write(tty, ninety + "\r\n"), ninety + "\r\n");
  EXPECT_EQ(tty.Row(), 3);
}

TEST(Teletype, MoveCursorSendsRelativeMovesAndIgnoresPositionsOutside) {
  Teletype tty(25, Teletype::Screen::Terminal);
  Write(tty, "\r\n\r\n\r\n\r\nabc");  // row 5, column 4
  std::string out;
  tty.MoveCursor(3, 2, out);
  // Three rows up from 5 to 2, then CR and two columns right to column 3.
  EXPECT_EQ(out, "\x1b[3A\r\x1b[2C");
  EXPECT_EQ(tty.Row(), 2);
  EXPECT_EQ(tty.Column(), 3);
  out.clear();
  // Already at the target, so neither the row nor the column part sends anything.
  tty.MoveCursor(3, 2, out);
  EXPECT_EQ(out, "");
  tty.MoveCursor(1, 7, out);
  EXPECT_EQ(out, "\x1b[5B\r");
  out.clear();
  // One position beyond each of the four edges; a refused move must leave both the output and the
  // cursor untouched.
  for (auto [column, row] : {std::pair{0, 1}, {81, 1}, {1, 0}, {1, 26}}) tty.MoveCursor(column, row, out);
  EXPECT_EQ(out, "");
  EXPECT_EQ(tty.Row(), 7);
  EXPECT_EQ(tty.Column(), 1);
}

TEST(Teletype, ClearLineEndOnAStreamOnlyWhenTheRowHoldsText) {
  Teletype stream(25, Teletype::Screen::Stream);
  std::string out;
  stream.Write("Scanning ...", out);
  // The extent and the cursor are both at 12, so there is nothing to erase. After the move to
  // column 1 the same 12 columns lie right of the cursor and the erase is sent.
  stream.ClearLineEnd(out);
  EXPECT_EQ(out, "Scanning ...");
  stream.MoveCursor(1, stream.Row(), out);
  stream.ClearLineEnd(out);
  EXPECT_EQ(out, "Scanning ...\r\x1b[K");
  stream.Write("C:\\X\r\n", out);
  // The line feed reached a row not used before, whose extent is 0, so the output does not grow.
  stream.ClearLineEnd(out);
  EXPECT_EQ(out, "Scanning ...\r\x1b[KC:\\X\r\n");

  Teletype terminal(25, Teletype::Screen::Terminal);
  out.clear();
  terminal.ClearLineEnd(out);
  EXPECT_EQ(out, "\x1b[K");  // the terminal may show anything there
}

TEST(Teletype, AResizedWindowKeepsTheCursorInside) {
  Teletype tty(25, Teletype::Screen::Terminal);
  // Twenty line feeds lead to row 21, which the height of 10 then clamps to the last row.
  Write(tty, std::string(20, '\n'));
  tty.SetRows(10);
  EXPECT_EQ(tty.Row(), 10);
}

}  // namespace
}  // namespace console

// The screen's teletype model: where the cursor is, and the bytes that show a DOS text on a terminal.
//
// The console keeps its own cursor instead of asking the terminal: the window
// is 80 columns wide and `rows` tall, row 1 is the line where the program
// started, and every movement is sent as a relative sequence (CR, CUU, CUD,
// CUF), so the model and the terminal agree without a round trip.
//
// Two kinds of screen:
//  - Terminal: the model wraps after column 80 itself (CR LF sent after the
//    80th character), so neither the terminal's width nor its own wrap matter.
//  - Stream (standard output without a terminal, e.g. a log or a pipe): the
//    program's bytes go out as it wrote them (CR LF where it wrote them, no
//    line ends of the wrap); cursor movement is sent only when it changes
//    something, and ClearLineEnd only when the row holds text right of the
//    cursor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

inline constexpr int kColumns = 80;

class Teletype {
 public:
  enum class Screen { Terminal, Stream };

  Teletype(int rows, Screen screen);

  // Appends to `out` the UTF-8 and control bytes that write `text` (code page
  // 437) at the cursor: CR to column 1, LF to the next row (scrolling at the
  // bottom), backspace one column left (not past column 1), bell as a sound;
  // every other byte, control characters included, is its code page 437 glyph.
  // "A\x84" => "Aä"; "\x1b" => "←" (never an escape sequence of its own).
  void Write(std::string_view text, std::string& out);
  // Column and row from 1; outside the window nothing happens.
  // From (1,5) to (3,2) => "\x1b[3A\r\x1b[2C".
  void MoveCursor(int column, int row, std::string& out);
  // Erases from the cursor to the end of the row; the cursor stays. "\x1b[K".
  void ClearLineEnd(std::string& out);

  int Row() const { return row_; }          // 1..rows
  int Column() const { return column_ + 1; }  // 1..80
  int Rows() const { return rows_; }
  // The window's new height (the terminal was resized); the cursor stays inside.
  void SetRows(int rows);

 private:
  void LineFeed();
  void Glyph(std::uint8_t byte, std::string& out);

  int rows_;
  Screen screen_;
  int row_ = 1;
  int column_ = 0;       // 0-based
  int lowestRow_ = 1;    // the lowest row written to so far
  int rowExtent_ = 0;    // stream: columns of the cursor's row that may hold text
};

}  // namespace console

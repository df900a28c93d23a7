// The teletype rules of the console, written as terminal bytes.
#include "teletype.h"

#include <algorithm>

#include "cp437.h"

namespace console {
namespace {

// The glyphs that code page 437 shows for the control bytes 0x00..0x1F.
constexpr char32_t kControlGlyphs[32] = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};
constexpr char32_t kDeleteGlyph = U'\u2302';  // 0x7F

bool PlainAscii(unsigned char byte) { return byte >= 0x20 && byte < 0x7F; }

// Callers pass a count of at least 1, because terminals take a count of 0 as 1 for these
// movements.
void AppendCsi(std::string& out, int count, char final) {
  out += "\x1b[";
  out += std::to_string(count);
  out += final;
}

}  // namespace

Teletype::Teletype(int rows, Screen screen) : rows_(std::max(rows, 1)), screen_(screen) {}

// Sends nothing to the terminal; only the model is clamped, so that row_ and lowestRow_ never
// exceed the new height.
void Teletype::SetRows(int rows) {
  rows_ = std::max(rows, 1);
  row_ = std::min(row_, rows_);
  lowestRow_ = std::min(lowestRow_, rows_);
}

void Teletype::LineFeed() {
  if (row_ < rows_) {
    ++row_;
    // A row below all earlier ones is blank. For a row visited before, the model keeps no text, so
    // it assumes a full one and a later ClearLineEnd still erases.
    rowExtent_ = row_ > lowestRow_ ? 0 : kColumns;
  } else {
    rowExtent_ = 0;  // the window scrolled: the new bottom row is blank
  }
  lowestRow_ = std::max(lowestRow_, row_);
}

void Teletype::Glyph(std::uint8_t byte, std::string& out) {
  if (byte < 0x20) {
    cp437::AppendUtf8(kControlGlyphs[byte], out);
  } else if (byte == 0x7F) {
    cp437::AppendUtf8(kDeleteGlyph, out);
  } else {
    cp437::AppendUtf8(cp437::ToUnicode(byte), out);
  }
}

// Each round handles one run of plain ASCII or one other byte. Control bytes that only move the
// cursor or ring leave through continue; whatever printed something goes on to the extent and wrap
// steps at the bottom.
void Teletype::Write(std::string_view text, std::string& out) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (PlainAscii(byte)) {
      // Runs of plain ASCII go out as one piece: the common case of a listing.
      const std::size_t room = std::size_t(kColumns - column_);
      // The run stops at the right edge, so the wrap below sees column_ at exactly kColumns. Since
      // the wrap resets it at once, room is at least 1 here and the loop always advances.
      std::size_t end = i;
      while (end < text.size() && end - i < room &&
             PlainAscii(static_cast<unsigned char>(text[end]))) {
        ++end;
      }
      out.append(text.data() + i, end - i);
      column_ += int(end - i);
      i = end;
    } else {
      ++i;
      switch (byte) {
        case '\r':
          column_ = 0;
          out += '\r';
          continue;
        case '\n':
          LineFeed();
          out += '\n';
          continue;
        case '\b':
          if (column_ > 0) {
            --column_;
            out += '\b';
          }
          continue;
        case '\a':
          out += '\a';
          continue;
        default:
          Glyph(byte, out);
          ++column_;
      }
    }
    rowExtent_ = std::max(rowExtent_, column_);
    // The wrap comes right after the 80th character, not before the 81st. A stream gets no bytes
    // for it, but the model's row advances all the same.
    if (column_ == kColumns) {
      column_ = 0;
      LineFeed();
      if (screen_ == Screen::Terminal) out += "\r\n";
    }
  }
}

void Teletype::MoveCursor(int column, int row, std::string& out) {
  if (column < 1 || column > kColumns || row < 1 || row > rows_) return;
  // Both comparisons need the old row_, so it is updated only after the sequences are out.
  if (row < row_) AppendCsi(out, row_ - row, 'A');
  if (row > row_) AppendCsi(out, row - row_, 'B');
  if (row != row_) {
    rowExtent_ = row > lowestRow_ ? 0 : kColumns;
    row_ = row;
    lowestRow_ = std::max(lowestRow_, row_);
  }
  // The column is reached from the left edge: CR, then right by column - 1. Column 1 needs the CR
  // alone.
  if (column - 1 != column_) {
    out += '\r';
    if (column > 1) AppendCsi(out, column - 1, 'C');
    column_ = column - 1;
  }
}

void Teletype::ClearLineEnd(std::string& out) {
  // A terminal is always sent the erase, as it may show text that the model did not write.
  if (screen_ == Screen::Stream && rowExtent_ <= column_) return;
  out += "\x1b[K";
  // Nothing is left right of the cursor, so repeating the call on a stream sends nothing.
  rowExtent_ = column_;
}

}  // namespace console

// Terminal bytes to BIOS keys: UTF-8 to code page 437, escape sequences to scan codes.
#include "key_decoder.h"

#include <algorithm>

#include "cp437.h"

namespace console {
namespace {

constexpr char kEsc = '\x1b';
constexpr std::uint8_t kShiftTab = 0x0F;

// Keypad keys in the terminal's application mode: ESC O j .. ESC O y.
constexpr std::string_view kKeypad = "*+,-./0123456789";

// The key of a CSI sequence by its first number and final byte; 0 for none.
std::uint8_t CsiScanCode(int number, char final) {
  switch (final) {
    case 'A': return scan::kUp;
    case 'B': return scan::kDown;
    case 'C': return scan::kRight;
    case 'D': return scan::kLeft;
    case 'H': return scan::kHome;
    case 'F': return scan::kEnd;
    case 'P': case 'Q': case 'R': case 'S': return std::uint8_t(scan::kF1 + (final - 'P'));
    case 'Z': return kShiftTab;
    case '~': break;
    default: return 0;
  }
  switch (number) {
    case 1: case 7: return scan::kHome;
    case 2: return scan::kInsert;
    case 3: return scan::kDelete;
    case 4: case 8: return scan::kEnd;
    case 5: return scan::kPageUp;
    case 6: return scan::kPageDown;
    case 11: case 12: case 13: case 14: case 15: return std::uint8_t(scan::kF1 + (number - 11));
    case 17: case 18: case 19: case 20: case 21: return std::uint8_t(scan::kF1 + 5 + (number - 17));
    case 23: return scan::kF11;
    case 24: return scan::kF12;
    default: return 0;
  }
}

// The key of an SS3 sequence (ESC O x); 0 for none.
std::uint8_t Ss3ScanCode(char final) {
  switch (final) {
    case 'A': case 'B': case 'C': case 'D': case 'H': case 'F':
    case 'P': case 'Q': case 'R': case 'S':
      return CsiScanCode(1, final);
    default:
      return 0;
  }
}

std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Bytes that can stand inside or at the end of a sequence; any other cuts it.
bool InSequence(char byte) { return byte >= 0x20 && byte <= 0x7E; }

}  // namespace

void KeyDecoder::Feed(std::string_view bytes) { bytes_.append(bytes); }

void KeyDecoder::Decode(bool final) {
  std::string_view in = bytes_;
  std::size_t used = 0;
  while (used < in.size()) {
    const std::size_t length = DecodeOne(in.substr(used), final);
    if (length == 0) break;
    used += length;
  }
  bytes_.erase(0, used);
}

std::uint8_t KeyDecoder::TakeKey() {
  const std::uint8_t key = keys_.front();
  keys_.pop_front();
  return key;
}

bool KeyDecoder::BreakWaiting() const {
  return std::find(keys_.begin(), keys_.end(), kCtrlC) != keys_.end();
}

void KeyDecoder::Clear() {
  bytes_.clear();
  keys_.clear();
}

void KeyDecoder::Extended(std::uint8_t scanCode) {
  keys_.push_back(0);
  keys_.push_back(scanCode);
}

std::size_t KeyDecoder::DecodeOne(std::string_view in, bool final) {
  const auto byte = static_cast<unsigned char>(in[0]);
  if (byte == kEsc) return DecodeEscape(in, final);
  if (byte >= 0x80) return DecodeUtf8(in, final);
  // A NUL (Ctrl-@, Ctrl-Space) would read as the 0 that announces a scan code
  // and make the next key one: it is no key here.
  if (byte == 0) return 1;
  if (byte == 0x7F) {
    keys_.push_back('\b');
  } else if (byte == '\n' && lineFeedIsEnter_) {
    keys_.push_back('\r');
  } else {
    keys_.push_back(byte);
  }
  return 1;
}

std::size_t KeyDecoder::DecodeEscape(std::string_view in, bool final) {
  const auto lone = [&]() -> std::size_t {
    keys_.push_back(27);
    return 1;
  };
  if (in.size() < 2) return final ? lone() : 0;
  if (in[1] == '[') return DecodeCsi(in, final);
  if (in[1] != 'O') return lone();  // Esc, then the next byte as a key of its own
  if (in.size() < 3) return final ? lone() : 0;
  const char key = in[2];
  if (!InSequence(key)) return lone();
  if (const std::uint8_t code = Ss3ScanCode(key)) {
    Extended(code);
  } else if (key == 'M') {
    keys_.push_back('\r');  // Enter on the keypad
  } else if (key >= 'j' && key <= 'y') {
    keys_.push_back(std::uint8_t(kKeypad[std::size_t(key - 'j')]));
  }
  return 3;
}

std::size_t KeyDecoder::DecodeCsi(std::string_view in, bool final) {
  if (in.size() > 2 && in[2] == '[') {  // the Linux console's F1..F5: ESC [ [ A..E
    if (in.size() < 4) return final ? (keys_.push_back(27), 1) : 0;
    if (!InSequence(in[3])) return keys_.push_back(27), 1;
    if (in[3] >= 'A' && in[3] <= 'E') Extended(std::uint8_t(scan::kF1 + (in[3] - 'A')));
    return 4;
  }
  int number = 0;
  bool firstNumber = true;
  for (std::size_t i = 2; i < in.size(); ++i) {
    const auto byte = static_cast<unsigned char>(in[i]);
    if (byte >= 0x30 && byte <= 0x3F) {  // parameters
      if (byte == ';') firstNumber = false;
      if (firstNumber && byte >= '0' && byte <= '9') number = std::min(number * 10 + (byte - '0'), 10000);
      continue;
    }
    if (byte >= 0x20 && byte <= 0x2F) continue;  // intermediates
    if (byte >= 0x40 && byte <= 0x7E) {
      if (const std::uint8_t code = CsiScanCode(number, char(byte))) Extended(code);
      return i + 1;
    }
    // A control byte cuts the sequence: Esc, and the rest as keys of their own.
    keys_.push_back(27);
    return 1;
  }
  if (!final) return 0;
  keys_.push_back(27);
  return 1;
}

std::size_t KeyDecoder::DecodeUtf8(std::string_view in, bool final) {
  const std::size_t length = Utf8Length(static_cast<unsigned char>(in[0]));
  if (length == 0) return 1;  // not a lead byte: dropped
  const std::size_t present = std::min(length, in.size());
  for (std::size_t i = 1; i < present; ++i) {
    if (!Continuation(in[i])) return 1;
  }
  if (present < length) return final ? present : 0;
  const cp437::Utf8Char decoded = cp437::DecodeUtf8(in.substr(0, length));
  if (decoded.length == 0) return 1;
  if (const auto byte = cp437::FromUnicode(decoded.code)) keys_.push_back(*byte);
  return length;
}

}  // namespace console

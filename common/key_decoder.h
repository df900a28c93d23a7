// The keyboard decoder: bytes from a terminal become the keys of the BIOS keyboard.
//
// Typed UTF-8 becomes its code page 437 character (a character the code page
// lacks is dropped); the escape sequences of cursor and function keys, in
// their CSI and SS3 forms (xterm, VT220, rxvt, the Linux console), become 0
// followed by the BIOS scan code; modifiers are left off (Ctrl-Up is Up);
// sequences of no key (mouse, focus) and NUL bytes are dropped. Backspace (127 or 8) is 8,
// Enter (CR) is 13. A lone Esc is told from the start of a sequence by time:
// the caller decodes again with `final` once no more bytes came within a
// short wait.
//
//   "a\xc3\xa4"   => 'a', 0x84
//   "\x1b[A"      => 0, 0x48       "\x1bOP" => 0, 0x3B     "\x1b[24~" => 0, 0x86
//   "\x1b" final  => 27            "\x7f"   => 8
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace console {

// BIOS scan codes of the keys without a character.
namespace scan {
inline constexpr std::uint8_t kF1 = 0x3B;  // F1..F10 are 0x3B..0x44
inline constexpr std::uint8_t kHome = 0x47;
inline constexpr std::uint8_t kUp = 0x48;
inline constexpr std::uint8_t kPageUp = 0x49;
inline constexpr std::uint8_t kLeft = 0x4B;
inline constexpr std::uint8_t kRight = 0x4D;
inline constexpr std::uint8_t kEnd = 0x4F;
inline constexpr std::uint8_t kDown = 0x50;
inline constexpr std::uint8_t kPageDown = 0x51;
inline constexpr std::uint8_t kInsert = 0x52;
inline constexpr std::uint8_t kDelete = 0x53;
inline constexpr std::uint8_t kF11 = 0x85;
inline constexpr std::uint8_t kF12 = 0x86;
}  // namespace scan

inline constexpr std::uint8_t kCtrlC = 3;

class KeyDecoder {
 public:
  // `lineFeedIsEnter`: LF (a line end of piped input) is Enter (13) too;
  // on a terminal LF is Ctrl-J (10).
  explicit KeyDecoder(bool lineFeedIsEnter = false) : lineFeedIsEnter_(lineFeedIsEnter) {}

  // Takes bytes as they were read.
  void Feed(std::string_view bytes);
  // Turns every complete key among the bytes fed into keys. With `final`, the
  // start of a sequence that may still be incomplete is decided too (a lone
  // Esc is Esc; a cut UTF-8 character is dropped).
  void Decode(bool final);

  bool HasKey() const { return !keys_.empty(); }
  // The next key byte (a character, or 0 and then a scan code); HasKey first.
  std::uint8_t PeekKey() const { return keys_.front(); }
  std::uint8_t TakeKey();
  // Bytes that wait for more to decide what they are.
  bool Pending() const { return !bytes_.empty(); }
  // True when a Ctrl-C is among the decoded keys (scan codes are never 3).
  bool BreakWaiting() const;
  // Forgets every key and byte.
  void Clear();

 private:
  // Decodes one key at the front of the bytes; returns the bytes used, 0 when
  // they are incomplete (and not `final`).
  std::size_t DecodeOne(std::string_view in, bool final);
  std::size_t DecodeEscape(std::string_view in, bool final);
  std::size_t DecodeCsi(std::string_view in, bool final);
  std::size_t DecodeUtf8(std::string_view in, bool final);
  void Extended(std::uint8_t scanCode);

  bool lineFeedIsEnter_;
  std::string bytes_;
  std::deque<std::uint8_t> keys_;
};

}  // namespace console

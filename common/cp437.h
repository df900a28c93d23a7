// Code page 437, the character set of DOS texts, and its mapping to Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cp437 {

// The Unicode character that byte `b` shows; bytes below 0x80 are ASCII.
char32_t ToUnicode(std::uint8_t b);
// The byte for Unicode character `c`, or nothing when code page 437 lacks it.
std::optional<std::uint8_t> FromUnicode(char32_t c);

// Appends the UTF-8 form of `c` to `out`.
void AppendUtf8(char32_t c, std::string& out);
// A code page 437 text in UTF-8: "\x84" => "ä".
std::string ToUtf8(std::string_view text);

// Decodes one UTF-8 character at the front of `in`: its code point and length.
// An invalid or truncated sequence gives nothing (length 0).
struct Utf8Char {
  char32_t code = 0;
  std::size_t length = 0;
};
Utf8Char DecodeUtf8(std::string_view in);

// A UTF-8 text in code page 437; nothing when it is not valid UTF-8 or holds
// a character that code page 437 lacks. "Grüße" => "Gr\x81\xE1e".
std::optional<std::string> FromUtf8(std::string_view text);

// A UTF-8 text in code page 437, each character code page 437 lacks and each
// byte that is not UTF-8 given as `replacement`. "a\xFFb" => "a?b".
std::string FromUtf8Lossy(std::string_view text, char replacement);

}  // namespace cp437

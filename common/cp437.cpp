// Code page 437 <-> Unicode, one table in both directions.
#include "cp437.h"

#include <array>
#include <unordered_map>

namespace cp437 {
namespace {

// The glyphs of bytes 0x80 to 0xFF, in order.
constexpr std::u32string_view kHighHalf =
    U"ÇüéâäàåçêëèïîìÄÅ"
    U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩"
    U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// Counts code points, not bytes, so a lost or doubled glyph stops the build instead of shifting
// the bytes after it.
static_assert(kHighHalf.size() == 128);

// Filled from kHighHalf on the first call and then shared, so both directions follow the same
// table.
const std::unordered_map<char32_t, std::uint8_t>& ReverseTable() {
  static const auto table = [] {
    std::unordered_map<char32_t, std::uint8_t> map;
    for (std::size_t i = 0; i < kHighHalf.size(); ++i) map.emplace(kHighHalf[i], 0x80 + i);
    // Works one way only: ToUnicode still turns 0xE1 into ß.
    map.emplace(U'β', 0xE1);  // typed for the sharp s as often as ß itself
    return map;
  }();
  return table;
}

}  // namespace

char32_t ToUnicode(std::uint8_t b) { return b < 0x80 ? char32_t(b) : kHighHalf[b - 0x80]; }

std::optional<std::uint8_t> FromUnicode(char32_t c) {
  if (c < 0x80) return std::uint8_t(c);
  const auto& table = ReverseTable();
  auto it = table.find(c);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    // The lead byte carries the top bits and each following byte six more: ä (0xE4) becomes 0xC3
    // 0xA4.
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char b : text) AppendUtf8(ToUnicode(b), out);
  return out;
}

// Length 0 stands for empty input as well as a bad sequence, so the converters below test for the
// end of the text before they call this.
Utf8Char DecodeUtf8(std::string_view in) {
  if (in.empty()) return {};
  const auto lead = static_cast<unsigned char>(in[0]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length;
  char32_t code;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    // A continuation byte in lead position (0x80 to 0xBF) or a lead from 0xF8 up ends here.
    return {};
  }
  if (in.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(in[i]);
    if ((next & 0xC0) != 0x80) return {};
    code = (code << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not UTF-8.
  static constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  // The sequence length picks the smallest code it may carry: 0xC0 0x80 decodes to 0, which is
  // under 0x80 and so refused.
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

std::optional<std::string> FromUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const Utf8Char ch = DecodeUtf8(text);
    // Must precede remove_prefix: removing 0 bytes would leave the text unchanged and the loop
    // endless.
    if (ch.length == 0) return std::nullopt;
    const auto b = FromUnicode(ch.code);
    if (!b) return std::nullopt;
    out += char(*b);
    text.remove_prefix(ch.length);
  }
  return out;
}

std::string FromUtf8Lossy(std::string_view text, char replacement) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const Utf8Char ch = DecodeUtf8(text);
    const auto b = ch.length ? FromUnicode(ch.code) : std::nullopt;
    out += b ? char(*b) : replacement;
    // After a bad sequence only one byte is skipped, so decoding resumes at the very next one. A
    // three-byte character cut after two bytes thus gives two replacements, while a valid
    // character without a glyph gives one.
    text.remove_prefix(ch.length ? ch.length : 1);
  }
  return out;
}

}  // namespace cp437

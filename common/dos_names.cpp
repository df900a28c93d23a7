// Character rules of DOS file names: case folding, forbidden bytes, the 8.3 form.
#include "dos_names.h"

#include <array>
#include <string_view>

namespace dos {

char UpperNameChar(char c) {
  // The switch needs the unsigned value: where char is signed, 0x84 would be negative and match no
  // case.
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return char(b - 'a' + 'A');
  switch (b) {
    case 0x84: return char(0x8E);
    case 0x94: return char(0x99);
    case 0x81: return char(0x9A);
    default: return c;
  }
}

Text UpperNameText(std::string_view text) {
  Text out(text);
  for (char& c : out) c = UpperNameChar(c);
  return out;
}

namespace {

// Blank and dot are not in the table, so IsShortPart and CleanAliasPart test for them separately.
// The wildcards '*' and '?' are, which is how LookupKey comes to refuse them.
constexpr std::array<bool, 256> MakeForbiddenTable() {
  std::array<bool, 256> table{};
  for (int b = 0; b < 0x20; ++b) table[b] = true;
  table[0x7F] = true;
  for (char c : std::string_view("\"*+,/:;<=>?[\\]|")) table[static_cast<unsigned char>(c)] = true;
  return table;
}
constexpr std::array<bool, 256> kForbidden = MakeForbiddenTable();

}  // namespace

bool IsForbiddenNameChar(char c) { return kForbidden[static_cast<unsigned char>(c)]; }

namespace {

// Comparing with UpperNameChar refuses lower case, so callers must fold the text first.
bool IsShortPart(std::string_view part, std::size_t limit) {
  if (part.empty() || part.size() > limit) return false;
  for (char c : part) {
    if (c == ' ' || c == '.' || IsForbiddenNameChar(c) || UpperNameChar(c) != c) return false;
  }
  return true;
}

}  // namespace

bool IsShortName(std::string_view name) {
  const auto dot = name.find('.');
  if (dot == std::string_view::npos) return IsShortPart(name, 8);
  // A second dot falls into the extension part and is refused there; "NAME." and ".X" fail on
  // their empty part.
  return IsShortPart(name.substr(0, dot), 8) && IsShortPart(name.substr(dot + 1), 3);
}

std::optional<Text> CutTo83(std::string_view name) {
  const auto dot = name.find('.');
  // Without a dot, find gives npos and substr takes the whole name.
  Text cut(name.substr(0, dot).substr(0, 8));
  if (dot != std::string_view::npos) {
    const std::string_view extension = name.substr(dot + 1);
    if (extension.find('.') != std::string_view::npos) return std::nullopt;
    if (!extension.empty()) cut += '.' + Text(extension.substr(0, 3));
  }
  return cut;
}

std::optional<Text> LookupKey(std::string_view component) {
  for (char c : component) {
    if (IsForbiddenNameChar(c)) return std::nullopt;
  }
  const auto cut = CutTo83(component);
  // Covers names without a base: ".x" still starts with its dot and "." is cut to nothing, while
  // ".." already failed in CutTo83 for its second dot.
  if (!cut || cut->empty() || cut->front() == '.') return std::nullopt;
  return UpperNameText(*cut);
}

}  // namespace dos

// Case folding and wildcard matching of DOS file names, as pure text rules.
#include "name_matching.h"

#include <array>
#include <cstdint>
#include <utility>

namespace common {

namespace {

// Upper-case byte and its lower-case partner in code page 437. Only these
// letters fold; accented letters and the sharp s keep their byte.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 3> kUmlautPairs = {{
    {0x8E, 0x84},  // A with umlaut
    {0x99, 0x94},  // O with umlaut
    {0x9A, 0x81},  // U with umlaut
}};

char LowerChar(char c) {
  const auto b = static_cast<std::uint8_t>(c);
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b + ('a' - 'A'));
  for (const auto& [upper, lower] : kUmlautPairs) {
    if (b == upper) return static_cast<char>(lower);
  }
  return c;
}

char UpperChar(char c) {
  const auto b = static_cast<std::uint8_t>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - ('a' - 'A'));
  for (const auto& [upper, lower] : kUmlautPairs) {
    if (b == lower) return static_cast<char>(upper);
  }
  return c;
}

}  // namespace

void LowerName(dos::Text& text) {
  for (char& c : text) c = LowerChar(c);
}

dos::Text UpperName(const dos::Text& text) {
  dos::Text result = text;
  for (char& c : result) c = UpperChar(c);
  return result;
}

namespace name_matching_detail {

NameParts SplitNameParts(const dos::Text& text) {
  if (text == "." || text == "..") return {text, ""};
  const auto dot = text.find('.');
  if (dot == dos::Text::npos) return {text, "*"};
  return {text.substr(0, dot), text.substr(dot + 1)};
}

dos::Text CutAfterStar(const dos::Text& part) {
  const auto star = part.find('*');
  if (star == dos::Text::npos) return part;
  return part.substr(0, star + 1);
}

bool MatchPart(const dos::Text& pattern, const dos::Text& name) {
  bool result = true;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '*') return result;
    if (c == '?') continue;
    if (name.size() <= i) return false;
    if (name[i] != c) result = false;
  }
  if (name.size() > pattern.size()) result = false;
  return result;
}

}  // namespace name_matching_detail

bool NameMatches(const dos::Text& pattern, const dos::Text& name) {
  using namespace name_matching_detail;
  dos::Text lowPattern = pattern;
  dos::Text lowName = name;
  LowerName(lowPattern);
  LowerName(lowName);

  NameParts p = SplitNameParts(lowPattern);
  NameParts n = SplitNameParts(lowName);
  // A name without a dot has no extension; a pattern without one keeps "*".
  if (n.extension == "*") n.extension.clear();

  p.name = CutAfterStar(p.name);
  p.extension = CutAfterStar(p.extension);
  n.name = CutAfterStar(n.name);
  n.extension = CutAfterStar(n.extension);

  return MatchPart(p.name, n.name) && MatchPart(p.extension, n.extension) &&
         !p.name.empty();
}

}  // namespace common

// Fuzzes the case folding and the wildcard match of DOS names: the match is
// blind to case, the folds keep the length and change only the table's
// letters, and NameMatches agrees with a plain reading of its rules.
#include <string>

#include "dos.h"
#include "fuzz_support.h"
#include "name_matching.h"

namespace {

// The folding table: upper-case byte and its lower-case partner.
bool IsUpperLetter(unsigned char b) { return (b >= 'A' && b <= 'Z') || b == 0x8E || b == 0x99 || b == 0x9A; }
bool IsLowerLetter(unsigned char b) { return (b >= 'a' && b <= 'z') || b == 0x84 || b == 0x94 || b == 0x81; }

dos::Text Lowered(dos::Text text) {
  common::LowerName(text);
  return text;
}

// The match rules step by step, written apart from the unit under test.
struct Parts {
  std::string name;
  std::string extension;
};

Parts ReferenceSplit(const std::string& text) {
  if (text == "." || text == "..") return {text, ""};
  const auto dot = text.find('.');
  if (dot == std::string::npos) return {text, "*"};
  return {text.substr(0, dot), text.substr(dot + 1)};
}

std::string ReferenceCut(const std::string& part) {
  const auto star = part.find('*');
  return star == std::string::npos ? part : part.substr(0, star + 1);
}

bool ReferencePart(const std::string& p, const std::string& n) {
  bool result = true;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] == '*') return result;
    if (p[i] == '?') continue;
    if (n.size() <= i) return false;
    if (n[i] != p[i]) result = false;
  }
  return result && n.size() <= p.size();
}

bool ReferenceMatches(const std::string& pattern, const std::string& name) {
  const Parts p = ReferenceSplit(Lowered(pattern));
  Parts n = ReferenceSplit(Lowered(name));
  if (n.extension == "*") n.extension.clear();
  const std::string pn = ReferenceCut(p.name);
  return !pn.empty() && ReferencePart(pn, ReferenceCut(n.name)) &&
         ReferencePart(ReferenceCut(p.extension), ReferenceCut(n.extension));
}

void CheckFolds(const dos::Text& text) {
  const dos::Text upper = common::UpperName(text);
  const dos::Text lower = Lowered(text);
  FUZZ_CHECK(upper.size() == text.size() && lower.size() == text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    const auto u = static_cast<unsigned char>(upper[i]);
    const auto l = static_cast<unsigned char>(lower[i]);
    FUZZ_CHECK(IsLowerLetter(b) ? IsUpperLetter(u) : u == b);
    FUZZ_CHECK(IsUpperLetter(b) ? IsLowerLetter(l) : l == b);
  }
  FUZZ_CHECK(common::UpperName(lower) == upper);
  FUZZ_CHECK(Lowered(upper) == lower);
  FUZZ_CHECK(common::UpperName(upper) == upper);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::BytesOf(data, size);
  const auto cut = bytes.find('\0');
  const dos::Text pattern = dos::CutTo(dos::Text(bytes.substr(0, cut)));
  const dos::Text name = cut == std::string_view::npos ? dos::Text() : dos::CutTo(dos::Text(bytes.substr(cut + 1)));

  CheckFolds(pattern);
  CheckFolds(name);

  const dos::Text patternCopy = pattern;
  const dos::Text nameCopy = name;
  const bool matches = common::NameMatches(pattern, name);
  FUZZ_CHECK(pattern == patternCopy && name == nameCopy);
  FUZZ_CHECK(matches == ReferenceMatches(pattern, name));
  FUZZ_CHECK(matches == common::NameMatches(common::UpperName(pattern), Lowered(name)));
  FUZZ_CHECK(matches == common::NameMatches(Lowered(pattern), common::UpperName(name)));
  // Every name matches itself, unless its name part is empty or holds wildcards.
  const Parts own = ReferenceSplit(name);
  if (!own.name.empty() && name.find_first_of("*?") == std::string::npos) FUZZ_CHECK(common::NameMatches(name, name));
  FUZZ_CHECK(!common::NameMatches("", name));
  return 0;
}

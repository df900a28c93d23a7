// 8.3 names and ~N aliases for host names, assigned in a fixed order.
#include "alias_83.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

#include "cp437.h"
#include "dos_names.h"

namespace dos {
namespace {

// Blanks and dots vanish while a forbidden character becomes '_', so "x+y=z" gives "X_Y_Z" but "a
// b" gives "AB". The result can be empty and is not yet cut to length.
Text CleanAliasPart(std::string_view part) {
  Text out;
  out.reserve(part.size());
  for (char c : part) {
    if (c == ' ' || c == '.') continue;
    out += IsForbiddenNameChar(c) ? '_' : UpperNameChar(c);
  }
  return out;
}

Text AliasWithNumber(const AliasParts& parts, unsigned number) {
  const std::string tail = "~" + std::to_string(number);
  // The tail takes its room from the base: "~1" leaves 6 characters and "~12" leaves 5, so
  // LONGFILENAME becomes LONGF~12. The min keeps the unsigned subtraction from wrapping below
  // zero.
  Text name = parts.base.substr(0, 8 - std::min<std::size_t>(tail.size(), 8)) + tail;
  if (!parts.extension.empty()) name += '.' + parts.extension;
  return name;
}

}  // namespace

Text ShortNameOf(std::string_view hostName) {
  // Twelve characters of code page 437 take at most 36 bytes of UTF-8.
  if (hostName.empty() || hostName.size() > 36) return {};
  Text upper;
  if (std::all_of(hostName.begin(), hostName.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    upper = UpperNameText(hostName);
  } else {
    const auto converted = cp437::FromUtf8(hostName);
    if (!converted) return {};
    upper = UpperNameText(*converted);
  }
  // Folding has to come first, because IsShortName refuses any character that still has an
  // upper-case form.
  return IsShortName(upper) ? upper : Text();
}

AliasParts AliasPartsOf(std::string_view hostName) {
  const bool ascii =
      std::all_of(hostName.begin(), hostName.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  const Text bytes = ascii ? Text(hostName) : cp437::FromUtf8Lossy(hostName, '_');
  std::string_view rest = bytes;
  while (!rest.empty() && rest.front() == '.') rest.remove_prefix(1);
  // Searched only after the leading dots are gone, so ".bashrc" has no extension rather than an
  // empty base.
  const auto dot = rest.rfind('.');
  AliasParts parts;
  parts.base = CleanAliasPart(rest.substr(0, dot));
  if (dot != std::string_view::npos) parts.extension = CleanAliasPart(rest.substr(dot + 1)).substr(0, 3);
  return parts;
}

std::vector<Text> DosNamesOf(const std::vector<std::string>& hostNames) {
  std::vector<std::size_t> order(hostNames.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indices instead of names, so each result can be stored at the position of its host name.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return hostNames[a] < hostNames[b]; });

  std::vector<Text> names(hostNames.size());
  std::unordered_set<Text> taken;
  taken.reserve(hostNames.size() * 2);
  for (std::size_t i : order) {
    Text name = ShortNameOf(hostNames[i]);
    // A name that loses a clash stays empty here, which marks it for the numbering pass below.
    if (!name.empty() && taken.insert(name).second) names[i] = std::move(name);
  }
  // The next number to try per alias stem keeps big folders of similar names linear.
  std::unordered_map<Text, unsigned> nextNumber;
  for (std::size_t i : order) {
    if (!names[i].empty()) continue;
    const AliasParts parts = AliasPartsOf(hostNames[i]);
    // Six characters suffice as the key because the shortest tail takes two of the eight. Equal
    // stems with equal numbers therefore give equal aliases, and a number once passed over never
    // needs another try.
    const Text stem = parts.base.substr(0, 6) + '.' + parts.extension;
    unsigned& number = nextNumber.try_emplace(stem, 1).first->second;
    // The counter is only a starting point and `taken` decides: the stems VERYLO.TXT and
    // VERYLA.TXT both reach VERYL~10.TXT.
    Text alias = AliasWithNumber(parts, number);
    while (!taken.insert(alias).second) alias = AliasWithNumber(parts, ++number);
    ++number;
    names[i] = std::move(alias);
  }
  return names;
}

}  // namespace dos

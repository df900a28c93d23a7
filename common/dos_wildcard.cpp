// DOS's search wildcard rule: names and patterns compared in 8 + 3 fixed fields.
#include "dos_wildcard.h"

#include "dos_names.h"

namespace dos {
namespace {

// Fills field [begin, begin+width) of `out` from `part`, '*' filling the rest with '?'.
void FillField(std::string_view part, std::size_t begin, std::size_t width, SearchTemplate& out) {
  // Characters past the width are dropped, and so is whatever follows a '*' in the same field:
  // "A*B" fills the base just as "A*" does.
  for (std::size_t i = 0; i < width && i < part.size(); ++i) {
    if (part[i] == '*') {
      for (std::size_t j = i; j < width; ++j) out[begin + j] = '?';
      return;
    }
    out[begin + i] = UpperNameChar(part[i]);
  }
}

SearchTemplate FixedFields(std::string_view name, bool expandStars) {
  SearchTemplate out;
  // Short fields stay padded with blanks, and '?' accepts a blank too, so "A?" also matches the
  // name "A".
  out.fill(' ');
  // Splitting at the first dot would leave these two without a base, so their dots go straight
  // into the base field.
  if (name == "." || name == "..") {
    for (std::size_t i = 0; i < name.size(); ++i) out[i] = '.';
    return out;
  }
  const auto dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  if (expandStars) {
    FillField(base, 0, 8, out);
    FillField(extension, 8, 3, out);
  } else {
    // A name is copied without folding, so it must already be in upper case to match a template,
    // whose letters are folded.
    for (std::size_t i = 0; i < 8 && i < base.size(); ++i) out[i] = base[i];
    for (std::size_t i = 0; i < 3 && i < extension.size(); ++i) out[8 + i] = extension[i];
  }
  return out;
}

}  // namespace

// "*.*" turns into eleven '?' and matches names without an extension as well; "*" alone leaves the
// extension blank and matches only those.
SearchTemplate MakeSearchTemplate(std::string_view pattern) { return FixedFields(pattern, true); }

bool TemplateMatches(const SearchTemplate& pattern, std::string_view name) {
  const SearchTemplate fields = FixedFields(name, false);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (pattern[i] != '?' && pattern[i] != fields[i]) return false;
  }
  return true;
}

}  // namespace dos

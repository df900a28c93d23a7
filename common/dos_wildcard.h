// DOS's own wildcard rule for directory searches: fixed 8 + 3 fields, as in an FCB.
#pragma once

#include <array>
#include <string_view>

namespace dos {

// A search pattern as DOS holds it: 8 name and 3 extension characters,
// blank-padded, '?' matching any character (a blank included).
using SearchTemplate = std::array<char, 11>;

// The template of one pattern (no path): upper-cased, the name up to the first
// dot cut to 8, the extension cut to 3, and a '*' filling the rest of its field
// with '?'. "*.*" => "???????????", "*" => "????????   ", "A*B.T?T" => "A???????T?T",
// "." => ".          ", "longfilename.text" => "LONGFILETEX".
SearchTemplate MakeSearchTemplate(std::string_view pattern);

// True when the entry name (NAME.EXT, "." or "..") fits the template.
// ("*", "README") => true, ("*", "A.TXT") => false, ("*.*", "..") => true.
bool TemplateMatches(const SearchTemplate& pattern, std::string_view name);

}  // namespace dos

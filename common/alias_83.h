// The names DOS sees for host names: valid 8.3 names as they are, others as
// unique ~N aliases, in code page 437 and upper case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dos.h"

namespace dos {

// The host name (UTF-8) in code page 437 and upper case when that is already
// a valid 8.3 name, else empty. "readme.txt" => "README.TXT", "Grüße" => "GR\x9A\xE1E",
// "Long File Name.text" => "", ".profile" => "".
Text ShortNameOf(std::string_view hostName);

// The alias base and extension of a host name, before the ~N is added: upper
// case, blanks and leading dots removed, other dots of the base dropped,
// disallowed or unconvertible characters as '_', the extension from the last dot
// cut to 3. "Long File Name.text" => {"LONGFILENAME", "TEX"}, ".bashrc" => {"BASHRC", ""}.
struct AliasParts {
  Text base;
  Text extension;
};
AliasParts AliasPartsOf(std::string_view hostName);

// The DOS names of all entries of one folder, index for index: the valid 8.3
// names first claim themselves (the first in byte order wins a clash), then the
// rest, in byte order of their host names, get BASE~N.EXT with the smallest free
// N, the base cut so that it fits in 8. So the same folder always gets the same
// names. {"Long File Name.text", "longfi~1.tex"} => {"LONGFI~2.TEX", "LONGFI~1.TEX"}.
std::vector<Text> DosNamesOf(const std::vector<std::string>& hostNames);

}  // namespace dos

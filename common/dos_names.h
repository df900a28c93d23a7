// Character rules of DOS file names in code page 437: case, forbidden bytes, 8.3 form.
#pragma once

#include <optional>
#include <string_view>

#include "dos.h"

namespace dos {

// The upper-case byte of a name character: a..z and the three umlauts that
// DOS folds (0x84 => 0x8E, 0x94 => 0x99, 0x81 => 0x9A); every other byte stays.
char UpperNameChar(char c);
// The text with UpperNameChar applied to each byte: "save.bat" => "SAVE.BAT".
Text UpperNameText(std::string_view text);

// True for a byte DOS refuses in a file name: control characters and
// " * + , / : ; < = > ? [ \ ] |.
bool IsForbiddenNameChar(char c);
// True when `name` (upper case already) is a valid 8.3 name: 1 to 8 allowed
// characters, optionally a dot and 1 to 3 more; no blanks, no second dot.
// "README.TXT" => true, "A.B.C" => false, ".X" => false.
bool IsShortName(std::string_view name);

// A name cut the way DOS parses it: the base up to the first dot cut to 8, the
// extension to 3, case kept; a lone trailing dot dropped. Nothing for a second
// dot. "longfilename.text" => "longfile.tex", "save.bat" => "save.bat", "x." => "x".
std::optional<Text> CutTo83(std::string_view name);

// The name DOS looks up for one path component the user typed: upper case,
// the base cut to 8 and the extension to 3 characters, as DOS parses names.
// Nothing when the component holds a forbidden byte or a wildcard, or is empty.
// "longfilename.text" => "LONGFILE.TEX", "a.b" => "A.B", "x?" => nothing.
std::optional<Text> LookupKey(std::string_view component);

}  // namespace dos

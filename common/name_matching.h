// Case folding of DOS file names and the match of a name against a pattern
// with the wildcards "*" and "?".
#pragma once

#include "dos.h"

namespace common {

// Folds `text` to lower case in place: A-Z and the umlauts 0x8E, 0x99, 0x9A
// (code page 437) become a-z, 0x84, 0x94, 0x81; every other byte stays.
// "<DIR>" => "<dir>", "\x8E" => "\x84", "\x90" => "\x90".
void LowerName(dos::Text& text);

// A copy of `text` in upper case, by the same table the other way round.
// ":d" => ":D", "\x94" => "\x99", "\xE1" => "\xE1".
dos::Text UpperName(const dos::Text& text);

// True when `name` matches `pattern` (both case-blind). The name part and the
// extension part are matched apart: "*" takes the rest of its part, "?" one
// character or a missing one. A pattern without a dot accepts any extension.
// ("*.*", "..") => true; ("readme", "README.TXT") => true; ("*.", "A.TXT")
// => false; ("a?", "A") => true; ("a?c", "AC") => false; ("", "A") => false.
bool NameMatches(const dos::Text& pattern, const dos::Text& name);

// The steps of NameMatches, open for their own tests.
namespace name_matching_detail {

struct NameParts {
  dos::Text name;
  dos::Text extension;
};
// "a.b.c" => {"a", "b.c"}; "readme" => {"readme", "*"}; ".." => {"..", ""}.
NameParts SplitNameParts(const dos::Text& text);
// "ab*cd" => "ab*"; "abc" => "abc".
dos::Text CutAfterStar(const dos::Text& part);
// Position-wise match of one pattern part against one name part.
bool MatchPart(const dos::Text& pattern, const dos::Text& name);

}  // namespace name_matching_detail

}  // namespace common

// The command line of SANS: its pattern, switches and /A options.
#pragma once

#include "dos.h"
#include "list_settings.h"

namespace sans {

// Reads InitialDir, resets listSettings and reads the arguments into it, then
// resolves the pattern (ResolvePattern). A key press waiting before an
// argument stops the reading there: the rest is ignored, and the pattern is
// kept as read, unresolved. Ends the program on "/?" (ShowHelp) and on the
// first faulty argument (ExitWithMessage):
//   "*.TXT *.BAK" => "Too many parameters - *.BAK"
//   "/Q"          => "Option not allowed -  /q"
//   "/a:d"        => "Parameter format not correct - :D"
void ParseCommandLine();

// Applies one /A option, given in lower case, to `settings`: "/a" wants all
// five letters; otherwise each letter is wanted and "-" negates the letter
// right after it. Returns false at the first other character, a "-" before
// anything but a letter, or a "-" at the end ("/a:d", "/a--h", "/a-").
// "/ad" => d Wanted; "/a-dh" => d Negated, h Wanted, NegationUsed.
bool ApplyAttributeOption(const dos::Text& lowerArgument, ListSettings& settings);

}  // namespace sans

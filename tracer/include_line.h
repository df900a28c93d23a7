// The rules that pick an include entry out of one line of a source file.
#pragma once

#include <string_view>

namespace tracer {

// Returns the position (from 0) of the first character of text that occurs
// in set, or -1 when none does.
//   ("abc", "c") => 2;  ("<a>", "<>\"\"") => 0;  ("", "<") => -1;  ("ab", "") => -1
int ZeichenPosition(std::string_view text, std::string_view set);

enum class LineKind {
  kNoInclude,  // does not begin with "#include " after leading blanks
  kFaulty,     // an include line whose name is not well delimited
  kNoNewline,  // a well-formed include line without line end
  kEntry,      // a well-formed include line; entry holds the name
};

struct LineCheck {
  LineKind kind;
  std::string_view entry;  // opening to closing delimiter, both kept; kEntry only
};

// Checks one line as read (line end included when there is one) against the
// delimiter set. Only spaces count as blanks; a tab does not. A NUL byte is
// an ordinary character: the line is all that was read, never cut at a NUL,
// so "<a\0b>" stays one entry that names no file instead of turning into "a".
//   "#include <a.h> // x\n" => kEntry "<a.h>";   "  #include \"b\"\n" => kEntry "\"b\""
//   "#include\t<a.h>\n" => kNoInclude;            "#include a.h\n" => kFaulty
//   "#include <a h>\n" => kFaulty;                "#include <a.h>" => kNoNewline
LineCheck CheckIncludeLine(std::string_view line, std::string_view delimiters);

}  // namespace tracer

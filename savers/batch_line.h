// The text rules of batch lines: names written into them, and the reading
// of a line: percent signs, the "@" prefix, the command word, its argument
// and a redirection to NUL.
#pragma once

#include <optional>

#include "dos.h"

namespace savers {

// `text` as a batch line must hold it: each "%" doubled, because the command
// interpreter reads a single "%" as the start of a variable.
// "C:\WORK\100%.BAT" => "C:\WORK\100%%.BAT"; "C:\WORK" => "C:\WORK".
dos::Text BatchQuoted(const dos::Text& text);

// The commands the batch runner carries out.
enum class BatchCommandKind {
  Empty,        // nothing to do (an empty line, or "@" alone)
  Echo,         // "echo": no argument => show the setting; on/off => set it; else print
  Remark,       // "rem ..."
  Date,         // "date [D.M.Y]"
  ChangeDir,    // "cd [X:\PATH]" (also "chdir", "cd\", "cd..")
  SelectDrive,  // "X:"
  Delete,       // "del NAME" (also "erase")
  Unknown,      // anything else: "Bad command or file name"
};

struct BatchCommand {
  BatchCommandKind kind = BatchCommandKind::Empty;
  bool quiet = false;        // the line began with "@": not echoed
  dos::Text word;            // the command word as written ("cd", "X:")
  dos::Text argument;        // the rest, blanks at both ends removed (echo: one blank)
  bool hasArgument = false;  // "echo." has one (an empty line), "echo" alone has none
  bool outputToNul = false;  // ">nul" or ">>nul" was given
  dos::Text redirectTarget;  // another target of ">" (not supported by the runner)
};

// The line with the percent signs read as the interpreter reads them: "%%"
// is one "%"; "%0" is `batchName`; "%1" to "%9" and "%NAME%" are empty (the
// runner has no parameters and no environment); a lone "%" is dropped.
// "del C:\100%%.BAT" => "del C:\100%.BAT"; "del 100%.BAT" => "del 100.BAT".
dos::Text ExpandPercents(const dos::Text& line, const dos::Text& batchName);

// Splits an expanded line into its command. Command words are case-blind.
// "@echo off" => Echo, quiet, "off"; "cd D:\DATA" => ChangeDir, "D:\DATA";
// "C:" => SelectDrive; "del C:\X.BAT >nul" => Delete, "C:\X.BAT", to NUL;
// "format c:" => Unknown.
BatchCommand ParseBatchLine(const dos::Text& line);

struct BatchDate {
  int year = 0;
  int month = 0;
  int day = 0;
};
// A date as the "date" command takes it, day first: "5.3.1997", "24-12-99"
// (two-digit years 80..99 are 19xx, 00..79 20xx), separators ".", "-", "/".
// Nothing when the text is not three numbers; the range is DOS's to check.
std::optional<BatchDate> ParseBatchDate(const dos::Text& text);

}  // namespace savers

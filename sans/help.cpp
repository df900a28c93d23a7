// The help text of SANS.
#include "help.h"

#include "dos.h"

namespace sans {

namespace {

// Holds the help screen as fixed lines and writes it around the one line known only at run time,
// the program's own path. ShowHelp prints the banner table, then argument 0, then the usage table,
// and ends the program. The end-to-end test compares these texts row by row, so a changed line
// must be changed there too.
constexpr char kRule[] =
    "-------------------------------------------------------------------------------";
// The title at the left, the credit in columns 62 to 79.
constexpr char kTitleLine[] =
    "SANS - Show all BUT matching files                           (c) doskit authors";
constexpr char kContactLine[] = "Questions and bug reports: the doskit issue tracker";

constexpr const char* kBeforeProgramPath[] = {
    kRule,
    kTitleLine,
    kContactLine,
    kRule,
    "Lists files and subdirectories of a directory",
    "",
};

constexpr const char* kUsage[] = {
    "[Drive:][Path][File(s)] [/P] [/W] [/A[[:]Attributes]] [/S] [/B] [/L] [/I]",
    "",
    " [Drive:][Path][Files]  Drive, path, and/ or files to list",
    " /P          Pause after each full screen",
    " /W          Use a wide format for the output",
    " /A          Lists files with special attributes:",
    "  Attribute  D  Directories            R  Write-protected files",
    "             H  Hidden files           A  Archives",
    "             S  System files           -  before an attribute negates it",
    " /S    Lists files in the current directories and all its subdirectories",
    " /B    Uses a short format for the output (no header, no summary)",
    " /L    Output in lower case",
    " /I    Shows non-matching files only",
    kRule,
};

// sizeof counts the closing zero, hence the - 1. A rule or title of another length stops the
// build.
static_assert(sizeof(kRule) - 1 == 79);
static_assert(sizeof(kTitleLine) - 1 == 79);

}  // namespace

// ReadOption has no return after calling this, so control must not come back: "/?" would go on to
// be refused as an unknown option.
void ShowHelp() {
  for (const char* line : kBeforeProgramPath) dos::ConsoleWriteLine(line);
  dos::ConsoleWriteLine(dos::ArgText(0));
  for (const char* line : kUsage) dos::ConsoleWriteLine(line);
  dos::EndProgram(0);
}

}  // namespace sans

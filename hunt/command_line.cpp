// The help text, the error ending and the argument rules of HUNT.
#include "command_line.h"

#include <string_view>

#include "go_to_directory.h"
#include "hunt_state.h"
#include "name_matching.h"

namespace hunt {

namespace {

const dos::Text kSingleDirectoryOnly = "Please enter only a single directory name.";

constexpr std::string_view kRule = "------------------------------------------------------------";
constexpr std::string_view kTitleLine = "HUNT - Find & Change Drive & Directory    by the doskit crew";
constexpr std::string_view kContactLine = "Freeware.  Questions and bugs go to the doskit issue tracker";
// A text edited to another length stops the build here, so the title and contact lines stay flush
// with the rules around them.
static_assert(kRule.size() == 60 && kTitleLine.size() == 60 && kContactLine.size() == 60,
              "every banner line is 60 characters wide");

constexpr std::string_view kUsageLines[] = {
    " [<Drive>:] <Path>",
    "",
    " <Drive>: Single letter",
    " <Path >: Single directory",
    "",
    "Wildcards are welcome.",
};

const dos::Text kUnknownOption = "Unknown option - ";
const dos::Text kWrongParameter = "Wrong parameter - ";

// An empty line, the complaint with the argument, the help; exit code 1.
[[noreturn]] void RejectArgument(const dos::Text& complaint, const dos::Text& argument) {
  dos::ConsoleWriteLine();
  // The joined text passes through CutTo, so a very long argument may lose its tail in the
  // message.
  dos::ConsoleWriteLine(dos::CutTo(complaint + argument));
  ShowHelp(kExitFailure);
}

// Takes the first name argument: an optional drive prefix, then the pattern.
void TakePattern(const dos::Text& argument) {
  // Tested before anything is stored, and on the whole argument, so "D:\TOOLS" is refused as well.
  if (argument.find('\\') != dos::Text::npos) ShowErrorAndHelp(kSingleDirectoryOnly);
  Pattern = argument;
  // Only a first colon in second place marks a drive: "AB:C" stays whole as the pattern, and in
  // "C:X:Y" the later colon stays in it.
  if (Pattern.find(':') == 1) {
    SearchDrive = Pattern.substr(0, 2);
    // A bare "D:" leaves Pattern empty, which lets ParseCommandLine accept the name from the next
    // argument.
    Pattern.erase(0, 2);
  }
}

}  // namespace

void WriteBanner() {
  dos::ConsoleWriteLine(dos::Text(kRule));
  dos::ConsoleWriteLine(dos::Text(kTitleLine));
  dos::ConsoleWriteLine(dos::Text(kContactLine));
  dos::ConsoleWriteLine(dos::Text(kRule));
}

void ShowHelp(int exitCode) {
  WriteBanner();
  dos::ConsoleWriteLine(dos::ArgText(0));
  for (std::string_view line : kUsageLines) dos::ConsoleWriteLine(dos::Text(line));
  dos::ConsoleWriteLine(dos::Text(kRule));
  dos::EndProgram(exitCode);
}

// The message goes out before the directory change, so it is shown even if returning to InitialDir
// brings its own complaint. InitialDir must be set by then.
void ShowErrorAndHelp(const dos::Text& message) {
  dos::ConsoleWriteLine();
  dos::ConsoleWriteLine(message);
  GoToDirectory(InitialDir);
  ShowHelp(kExitFailure);
}

void ParseCommandLine() {
  Pattern.clear();
  SearchDrive = InitialDir.substr(0, 2);
  const int count = dos::ArgCount();
  for (int i = 1; i <= count; ++i) {
    const dos::Text argument = common::UpperName(dos::ArgText(i));
    // Options are tested before the check for a second name, so "TOOLS /?" still gives the help.
    if (!argument.empty() && argument[0] == '/') {
      if (argument == "/?" || argument == "/H") ShowHelp(kExitDone);
      RejectArgument(kUnknownOption, argument);
    }
    // Pattern decides here, not the number of arguments, so "D: TOOLS" passes while "TOOLS D:" is
    // rejected.
    if (!Pattern.empty()) RejectArgument(kWrongParameter, argument);
    TakePattern(argument);
  }
  if (Pattern.empty()) ShowHelp(kExitDone);
}

}  // namespace hunt

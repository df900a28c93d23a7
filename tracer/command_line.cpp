// Reading the command line and printing the usage.
#include "command_line.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "error_exit.h"
#include "messages.h"

namespace tracer {

namespace {

bool IsOption(const char* argument) {
  // An absolute path such as "/usr/src/a.c" therefore counts as an option, while an empty argument
  // is a plain one.
  return argument[0] == '-' || argument[0] == '/';
}

bool Is(const char* word, const char* long_word, const char* short_word) {
  // Gets the word without its leading sign and compares exactly, so "Sort" is not "sort".
  return std::strcmp(word, long_word) == 0 || std::strcmp(word, short_word) == 0;
}

void Warn(RunState& run, const char* argument) {
  std::fprintf(run.messages, kWarnIgnoring, argument);
}

}  // namespace

std::string_view ExtrahiereProgrammname(const char* argument0) {
  // The result is a view into argument0 and lives only as long as that string.
  const std::string_view whole = argument0 == nullptr ? "" : argument0;
  const std::size_t slash = whole.rfind('/');
  return slash == std::string_view::npos ? whole : whole.substr(slash + 1);
}

void HilfeAusgeben(std::string_view program_name) {
  // A view need not end in a zero byte, which %s requires, hence the copy.
  const std::string name(program_name);
  std::printf("%s\n", kRule);
  std::printf(kTitleLine, kVersion);
  std::printf("\n%s\n%s\n", kContactLine, kRule);
  std::printf(kSyntaxLine, name.c_str());
  std::putchar('\n');
  for (const char* line : kUsageBody) std::printf("%s\n", line);
  std::printf("%s\n", kRule);
  EndProgram(kExitOk);
}

void Parse(RunState& run, int count, char** arguments) {
  std::fputs(kTraceParse, run.messages);
  if (count < 2) HilfeAusgeben(run.program_name);
  for (int i = 1; i < count; ++i) {
    const char* argument = arguments[i];
    if (!IsOption(argument)) {
      if (run.input_name == nullptr) {
        // Only the pointer is kept, so the arguments must outlive run.
        run.input_name = argument;
      } else if (run.output_name == nullptr) {
        run.output_name = argument;
      } else {
        Warn(run, argument);
      }
      continue;
    }
    const char* word = argument + 1;
    // Takes effect when reached: arguments before it have been handled, those after it are never
    // looked at.
    if (Is(word, "help", "h")) HilfeAusgeben(run.program_name);
    if (Is(word, "sort", "s")) {
      run.sort = true;
    } else if (Is(word, "verbose", "v")) {
      run.verbose = true;
    } else if (Is(word, "path", "p")) {
      if (i + 1 >= count) FehlerMelden(kPathMissing, false);
      // The next word is taken whatever it looks like: "-p -v a.c" sets the path to "-v" and
      // leaves verbose off. With several -p the last one wins.
      run.path_name = arguments[++i];
    } else {
      Warn(run, argument);
    }
  }
  if (run.input_name == nullptr) HilfeAusgeben(run.program_name);
}

}  // namespace tracer

// The command line of headertracker: its options, its plain arguments, the banner and usage.
#pragma once

#include <string_view>

#include "run_state.h"

namespace tracer {

// Returns the part of argument 0 behind its last "/", or all of it; a
// backslash is no separator and the extension stays.
//   "/usr/bin/headertracker" => "headertracker";  "ht.exe" => "ht.exe";  "a\\b" => "a\\b"
std::string_view ExtrahiereProgrammname(const char* argument0);

// Writes banner and usage on standard output and ends the program with exit code 0.
[[noreturn]] void HilfeAusgeben(std::string_view program_name);

// Fills the flags and file names of run from arguments 1 to count-1. Writes
// the trace line "Parse" first and a warning for each argument it ignores;
// ends the program with the usage (no arguments, -help/-h, no input file) or
// through FehlerMelden when -path/-p has no following argument.
void Parse(RunState& run, int count, char** arguments);

}  // namespace tracer

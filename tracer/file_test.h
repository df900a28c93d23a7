// The test of a file named on the command line, with the question before an existing output file is overwritten.
#pragma once

#include <cstdio>

#include "run_state.h"

namespace tracer {

enum class FileMode { kRead, kWrite };

enum class Answer { kYes, kNo, kEnd };

// Reads words from in until one is "y" or "n" (the first letter in either
// case); other words are dropped. Blanks, tabs and line ends separate words.
// kEnd when the input ends first. Needs no memory, whatever the word length.
//   "y" => kYes;  "  N\n" => kNo;  "yes Y" => kYes (after dropping "yes");  "x" => kEnd
Answer ReadAnswer(std::FILE* in);

// Read mode: returns 1 when name is a readable file; otherwise writes
// "ERROR: Source-File <name> does not exist." if report is set, then ends the
// program with exit code 10 if stop is set, else returns 0.
// Write mode: when name exists, warns, asks on run.messages and reads the
// answer from run.answers: y => 1; n, or no answer before the input ends =>
// the program ends with exit code 10. Returns 1 otherwise.
int FileTest(RunState& run, const char* name, FileMode mode, bool report, bool stop);

}  // namespace tracer

// The one record a headertracker run keeps from start to end.
#pragma once

#include <cstdio>
#include <string_view>

#include "name_list.h"
#include "text_file.h"

namespace tracer {

// The characters that open and close an include entry, in this order:
// less-than, greater-than, double quote, double quote.
inline constexpr std::string_view kDelimiters = "<>\"\"";

// Flags and file names come from the command line (the names point at the
// argument texts themselves); the lists fill during the run.
struct RunState {
  bool sort = false;
  bool verbose = false;
  const char* input_name = nullptr;
  const char* output_name = nullptr;
  const char* path_name = nullptr;
  std::string_view program_name;
  std::string_view delimiters = kDelimiters;

  std::FILE* report = stdout;   // the output file, or standard output
  std::FILE* messages = stderr;  // messages, warnings, trace lines, the question
  std::FILE* answers = stdin;   // answers to the overwrite question

  NameList paths;
  NameList includes;
  NameList locations;
  NameList not_found;

  // The reader the scanner opens every source file with, so its large
  // buffer is reserved once for the whole run.
  TextFile source;
};

}  // namespace tracer

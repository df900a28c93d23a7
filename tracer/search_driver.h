// The path file reader and the breadth-first search over the include list.
#pragma once

#include <string>
#include <string_view>

#include "run_state.h"

namespace tracer {

// Turns one piece of the path file into a search folder: drops one line end,
// adds "/" unless the text ends in "/" or "\", turns every "\" into "/".
//   "D:\LIB\INCLUDE\n" => "D:/LIB/INCLUDE/";  "inc/\n" => "inc/";  "\n" => "/";  " a" => " a/"
std::string SearchDirectoryOf(std::string_view piece);

// Reads the file run.path_name into run.paths, one entry per piece, in file
// order. Writes the trace line "PfadeLesen" first. A path file that cannot
// be opened any more gives no entries.
void PfadeLesen(RunState& run);

// Scans run.input_name, then looks up every entry of run.includes, also those
// appended while the walk goes on: "\"name\"" as name in the current folder,
// any other entry in every folder of run.paths, in list order. Each file found
// is scanned and its path appended to run.locations; a name found nowhere goes
// to run.not_found. Writes the trace line "Suchen" first. Candidate paths are
// built whole, whatever their length.
void Suchen(RunState& run);

}  // namespace tracer

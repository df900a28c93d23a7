// The walk over the directory, or with /S the tree below it, that hands each
// shown entry to the output.
#pragma once

namespace sans {

// The whole listing of the current directory after ResolvePattern: headings,
// the shown entries in DOS order, the summaries. With /S depth first in DOS
// order (A, then A's first subdirectory with all below it, then the next),
// entering hidden subdirectories too. Ends the program with "File not found"
// when nothing is shown without /S, and with "Drive not valid - <path>" when
// the walk cannot enter a directory.
void ListDirectory();

}  // namespace sans

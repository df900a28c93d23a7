// The StackRec lists on which the directory walk runs: records from the
// program's memory pool, one per directory, each list closed by an end record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dos.h"

namespace hunt {

// One list entry. Path is a length-counted text of at most 255 characters:
// a full directory path without a trailing "\" ("D:\GAMES\SAVE"), the root as
// "D:\", or empty in the end record, which alone has no Next.
struct StackRec {
  std::uint8_t PathLength = 0;
  char Path[dos::kMaxText];
  StackRec* Next = nullptr;
};

// What a record needs of the pool: 260 bytes on DOS (256 for the text with its
// length count, 4 for a far link), more where a link is wider. NewStackRec
// asks LargestFreeBlock for at least this much before it allocates.
inline constexpr std::size_t kStackRecBytes =
    sizeof(StackRec) > 260 ? sizeof(StackRec) : 260;

// A chain of records from `first` to its end record `end`. Keeping the end at
// hand lets AppendPath reach it at once, even in a folder of many thousand
// subdirectories. An empty list is its end record alone.
struct StackList {
  StackRec* first = nullptr;
  StackRec* end = nullptr;
};

// A new end record (empty Path, no Next) from the pool, stored in `link`.
// Ends the program through ShowErrorAndHelp with "Not enough memory for
// StackRec" when LargestFreeBlock is below kStackRecBytes; never returns then.
void NewStackRec(StackRec*& link);

// Makes `list` an empty list of a new end record (NewStackRec's failure applies).
void NewStackList(StackList& list);

// True when `list` holds at least one entry besides its end record.
bool HasEntries(const StackList& list);

// Writes `path` (cut to 255 characters) into the end record, which gets a new
// end record behind it: the path is now the list's last entry.
void AppendPath(StackList& list, const dos::Text& path);

// The first entry's path; the list then starts at its second record, and the
// first goes back to the pool. Only for a list with entries.
dos::Text PopPath(StackList& list);

// Puts all entries of `children`, in their order, in front of those of
// `pending` and leaves `children` empty. {A, B} + {X, Y} => {X, Y, A, B};
// {} + {A} => {A}; {A} + {} => {A}.
void SpliceChildren(StackList& pending, StackList& children);

}  // namespace hunt

// The StackRec list operations, each record one block of the memory pool.
#include "stack_rec.h"

#include <cstring>
#include <new>

#include "command_line.h"

namespace hunt {

namespace {

const dos::Text kNoMemoryForStackRec = "Not enough memory for StackRec";

// The cut comes first because the length count is one byte and Path has a fixed size.
void SetPath(StackRec& record, const dos::Text& path) {
  const dos::Text cut = dos::CutTo(path);
  std::memcpy(record.Path, cut.data(), cut.size());
  record.PathLength = static_cast<std::uint8_t>(cut.size());
}

dos::Text PathOf(const StackRec& record) {
  return dos::Text(record.Path, record.PathLength);
}

void ReleaseStackRec(StackRec* record) {
  record->~StackRec();
  dos::FreeBlock(record, kStackRecBytes);
}

}  // namespace

void NewStackRec(StackRec*& link) {
  if (dos::LargestFreeBlock() < kStackRecBytes) ShowErrorAndHelp(kNoMemoryForStackRec);
  // Construction in place sets PathLength to 0 and Next to null, which makes the raw block an end
  // record; the characters of Path stay unset.
  link = new (dos::AllocBlock(kStackRecBytes)) StackRec;
}

void NewStackList(StackList& list) {
  NewStackRec(list.first);
  list.end = list.first;
}

bool HasEntries(const StackList& list) { return list.first->Next != nullptr; }

void AppendPath(StackList& list, const dos::Text& path) {
  SetPath(*list.end, path);
  NewStackRec(list.end->Next);
  list.end = list.end->Next;
}

dos::Text PopPath(StackList& list) {
  StackRec* first = list.first;
  // The text is copied out before the record holding it is released.
  dos::Text path = PathOf(*first);
  list.first = first->Next;
  ReleaseStackRec(first);
  return path;
}

void SpliceChildren(StackList& pending, StackList& children) {
  StackRec* oldFirst = pending.first;
  // The children's end record becomes a copy of pending's first record, link included, so no chain
  // is walked: with {A} + {X}, the record behind X now holds A.
  children.end->PathLength = oldFirst->PathLength;
  std::memcpy(children.end->Path, oldFirst->Path, oldFirst->PathLength);
  children.end->Next = oldFirst->Next;
  // With pending empty, its end record was the one copied, so the end moves to the copy.
  if (pending.end == oldFirst) pending.end = children.end;
  pending.first = children.first;
  ReleaseStackRec(oldFirst);
  NewStackList(children);
}

}  // namespace hunt

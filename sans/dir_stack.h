// A stack of directory paths for the /S walk, one memory-pool block a node.
#pragma once

#include "dos.h"

namespace sans {

struct DirNode;

// A linked list of nodes on a bottom marker ("Leer") that is never taken off.
// Each node is one AllocBlock block, given back when it is popped; a stack is
// never released as a whole (the program ends soon after the walk).
struct DirStack {
  DirNode* top = nullptr;
};

// A new stack: the marker node alone. The memory stop when the pool is empty.
DirStack CreateDirStack();
// Puts `path` (cut to 255 characters) on top; the memory stop when the pool
// cannot give a node.
void PushDir(DirStack& stack, const dos::Text& path);
// Takes the top path off and gives its node back; on an empty stack, returns
// "" and changes nothing.
dos::Text PopDir(DirStack& stack);
// True when only the marker is left.
bool DirStackEmpty(const DirStack& stack);

}  // namespace sans

// A stack of directory paths for the /S walk, one memory-pool block a node.
#include "dir_stack.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace sans {

// Keeps paths in a linked list of pool blocks, last in, first out. CreateDirStack must come first:
// the emptiness test reads through the top node, and the marker it puts down is the one node with
// a null link.
struct DirNode {
  DirNode* below;
  std::uint8_t length;
  char text[dos::kMaxText];
};

namespace {

constexpr char kMarkerText[] = "Leer";

DirNode* NewNode(const dos::Text& text, DirNode* below) {
  dos::Text cut = dos::CutTo(text);
  auto* node = new (dos::AllocBlock(sizeof(DirNode))) DirNode;
  node->below = below;
  node->length = std::uint8_t(cut.size());
  std::memcpy(node->text, cut.data(), cut.size());
  return node;
}

}  // namespace

DirStack CreateDirStack() { return DirStack{NewNode(kMarkerText, nullptr)}; }

void PushDir(DirStack& stack, const dos::Text& path) { stack.top = NewNode(path, stack.top); }

dos::Text PopDir(DirStack& stack) {
  if (DirStackEmpty(stack)) return {};
  DirNode* node = stack.top;
  // The text has no terminator, hence the stored length; it is copied before the block goes back.
  dos::Text path(node->text, node->length);
  stack.top = node->below;
  node->~DirNode();
  dos::FreeBlock(node, sizeof(DirNode));
  return path;
}

bool DirStackEmpty(const DirStack& stack) { return stack.top->below == nullptr; }

}  // namespace sans

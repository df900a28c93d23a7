// The name lists of headertracker: singly linked texts ending in an end node, with an index for lookups.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

#include "name_index.h"
#include "text_arena.h"

namespace tracer {

// One node of a name list. The end node has no text (text == nullptr) and no
// link; every other node holds a copy of an added text.
struct NameNode {
  const char* text;
  std::size_t size;
  NameNode* next;

  std::string_view Text() const { return {text, size}; }
};

// A name list: its handle (the first node), the position that appends use
// (kept on the end node), the index of its texts, and the storage for both.
// The index is built on the first lookup and kept up to date from then on,
// so lists that are never searched do not pay for it.
// Nodes and texts are never freed while the list lives, so walks, handles
// and positions stay valid whatever is added.
struct NameList {
  NameNode* first = nullptr;
  NameNode* end = nullptr;
  NameIndex index;
  bool indexed = false;
  TextArena storage;
};

// Creates the end node and points the handle and the append position at it;
// on no memory: FehlerMelden("InitList", memory).
void InitList(NameList& list);

// Adds a copy of text at position and moves position on: the node there takes
// the new text, and its old text and link move into a new node behind it.
// With position on the end node this appends and leaves position on the new
// end node. On no memory: FehlerMelden("Einfuegen", memory).
void Einfuegen(NameList& list, NameNode*& position, std::string_view text);

// Einfuegen at the list's own end position.
void Append(NameList& list, std::string_view text);

// Returns true when an entry equal to text, byte for byte, was ever added.
// On no memory for the index: FehlerMelden("Einfuegen", memory).
bool Contains(NameList& list, std::string_view text);

// Sorts the entries stably by unsigned byte order ("A" < "a", "\"" < "<",
// "ab" < "abc"); the handle then refers to the new first node, the end node
// stays last. Needs no memory; O(n log n).
void Sortieren(NameList& list);

// Writes each entry as a line on out, then one more line end. A null handle:
// FehlerMelden("Keine Daten zum Ausgeben vorhanden.").
void ListeAusgeben(const NameNode* handle, std::FILE* out);

// Returns true when a node is an entry, false for the end node.
inline bool IsEntry(const NameNode* node) { return node->next != nullptr; }

}  // namespace tracer

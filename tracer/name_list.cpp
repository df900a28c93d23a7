// Creating, extending, sorting and printing the name lists.
#include "name_list.h"

#include <cstring>
#include <new>

#include "error_exit.h"
#include "messages.h"

namespace tracer {

namespace {

// Builds linked lists whose nodes and text copies both come from the list's own storage. InitList
// must run first, because Einfuegen writes into the node at the given position and reads its old
// content. The first call of Contains indexes the entries present, and from then on Einfuegen
// feeds the index too. Sortieren is a merge sort that relinks the existing nodes and copies no
// text.
NameNode* NewNode(NameList& list) {
  void* raw = list.storage.Allocate(sizeof(NameNode));
  if (raw == nullptr) return nullptr;
  return new (raw) NameNode{nullptr, 0, nullptr};
}

// Byte order by unsigned character code; a prefix comes first.
bool Less(const NameNode* a, const NameNode* b) {
  const std::size_t common = a->size < b->size ? a->size : b->size;
  const int order = common == 0 ? 0 : std::memcmp(a->text, b->text, common);
  return order != 0 ? order < 0 : a->size < b->size;
}

// Merges two sorted chains ending in nullptr; on equal texts the left one goes
// first, which keeps the sort stable.
NameNode* Merge(NameNode* left, NameNode* right) {
  NameNode head{nullptr, 0, nullptr};
  NameNode* tail = &head;
  while (left != nullptr && right != nullptr) {
    // taken is a reference to left or right itself, so advancing it below moves the head of the
    // chain that gave the node.
    NameNode*& taken = Less(right, left) ? right : left;
    tail->next = taken;
    tail = taken;
    taken = taken->next;
  }
  tail->next = left != nullptr ? left : right;
  return head.next;
}

// Sorts a chain of count nodes ending in nullptr; recursion depth is log2(count).
NameNode* SortChain(NameNode* chain, std::size_t count) {
  if (count < 2) return chain;
  NameNode* last_left = chain;
  // Stops on the last node of the left half: for count 5 it steps once, to the second node, which
  // splits the chain into 2 and 3.
  for (std::size_t i = 1; i < count / 2; ++i) last_left = last_left->next;
  NameNode* right = last_left->next;
  last_left->next = nullptr;
  return Merge(SortChain(chain, count / 2), SortChain(right, count - count / 2));
}

}  // namespace

void InitList(NameList& list) {
  NameNode* end = NewNode(list);
  if (end == nullptr) FehlerMelden("InitList", true);
  list.first = end;
  list.end = end;
}

void Einfuegen(NameList& list, NameNode*& position, std::string_view text) {
  NameNode* moved = NewNode(list);
  if (moved == nullptr) FehlerMelden("Einfuegen", true);
  char* copy = static_cast<char*>(list.storage.Allocate(text.size() + 1));
  if (copy == nullptr) FehlerMelden("Einfuegen", true);
  if (!text.empty()) std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  if (list.indexed && !list.index.Add({copy, text.size()})) FehlerMelden("Einfuegen", true);

  // The text goes into the node already there, so list.first stays correct even when the first
  // entry is added or something is put in front of it.
  NameNode* here = position;
  *moved = *here;
  here->next = moved;
  here->text = copy;
  here->size = text.size();
  // Only an append moves the end; an insertion before an entry leaves it alone.
  if (list.end == here) list.end = moved;
  position = moved;
}

void Append(NameList& list, std::string_view text) {
  Einfuegen(list, list.end, text);
}

bool Contains(NameList& list, std::string_view text) {
  if (!list.indexed) {
    for (const NameNode* node = list.first; IsEntry(node); node = node->next) {
      if (!list.index.Add(node->Text())) FehlerMelden("Einfuegen", true);
    }
    list.indexed = true;
  }
  return list.index.Contains(text);
}

void Sortieren(NameList& list) {
  std::size_t count = 0;
  NameNode* last = nullptr;
  for (NameNode* node = list.first; IsEntry(node); node = node->next) {
    ++count;
    last = node;
  }
  if (count < 2) return;
  // SortChain needs a chain ending in nullptr, so the end node is cut off here and linked back
  // behind the last sorted entry.
  last->next = nullptr;
  NameNode* sorted = SortChain(list.first, count);
  NameNode* tail = sorted;
  while (tail->next != nullptr) tail = tail->next;
  tail->next = list.end;
  list.first = sorted;
}

void ListeAusgeben(const NameNode* handle, std::FILE* out) {
  if (handle == nullptr) FehlerMelden(kNoList, false);
  for (const NameNode* node = handle; IsEntry(node); node = node->next) {
    std::fwrite(node->text, 1, node->size, out);
    std::fputc('\n', out);
  }
  std::fputc('\n', out);
}

}  // namespace tracer

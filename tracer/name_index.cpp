// Open-addressing hash set of texts held elsewhere.
#include "name_index.h"

#include <functional>
#include <new>

namespace tracer {

namespace {
// Stores each text's hash, address and length in a power-of-two table and steps to the next slot
// on a collision. Add makes room before it searches, so Find always meets a free slot and its
// endless loop stops. Contains answers for an empty set without touching the table, which may not
// have been allocated yet.
constexpr std::size_t kFirstCapacity = 64;

std::uint64_t HashOf(std::string_view text) {
  return std::hash<std::string_view>{}(text);
}
}  // namespace

NameIndex::~NameIndex() {
  delete[] slots_;
}

const NameIndex::Slot* NameIndex::Find(std::string_view text, std::uint64_t hash) const {
  const std::size_t mask = capacity_ - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.data == nullptr) return &slot;
    if (slot.hash == hash && std::string_view(slot.data, slot.size) == text) return &slot;
  }
}

bool NameIndex::Contains(std::string_view text) const {
  if (used_ == 0) return false;
  return Find(text, HashOf(text))->data != nullptr;
}

bool NameIndex::Grow() {
  const std::size_t capacity = capacity_ == 0 ? kFirstCapacity : capacity_ * 2;
  Slot* slots = new (std::nothrow) Slot[capacity]();
  if (slots == nullptr) return false;
  for (std::size_t i = 0; i < capacity_; ++i) {
    const Slot& old = slots_[i];
    if (old.data == nullptr) continue;
    // The stored hash places an entry again without reading its text: with 128 slots, hash 200
    // starts at 200 & 127 = 72. Entries are already distinct, so no texts are compared.
    std::size_t j = old.hash & (capacity - 1);
    while (slots[j].data != nullptr) j = (j + 1) & (capacity - 1);
    slots[j] = old;
  }
  delete[] slots_;
  slots_ = slots;
  capacity_ = capacity;
  return true;
}

bool NameIndex::Add(std::string_view text) {
  // Kept at most half full, so probe runs stay short.
  if ((used_ + 1) * 2 > capacity_ && !Grow()) return false;
  const std::uint64_t hash = HashOf(text);
  Slot* slot = const_cast<Slot*>(Find(text, hash));
  if (slot->data != nullptr) return true;
  *slot = Slot{hash, text.data(), text.size()};
  ++used_;
  return true;
}

}  // namespace tracer

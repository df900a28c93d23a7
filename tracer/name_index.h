// A hash set of texts beside a name list, so a lookup costs the same for ten entries or a million.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tracer {

// Remembers texts by reference: the characters must stay where they are for
// as long as the index lives (the name lists never move or free a text).
class NameIndex {
 public:
  NameIndex() = default;
  NameIndex(const NameIndex&) = delete;
  NameIndex& operator=(const NameIndex&) = delete;
  ~NameIndex();

  // Returns true when a text equal byte for byte was added before.
  bool Contains(std::string_view text) const;

  // Records text (a second equal text is not recorded again); returns false
  // when no memory is left, leaving the index as it was.
  bool Add(std::string_view text);

 private:
  struct Slot {
    std::uint64_t hash;
    const char* data;  // nullptr marks a free slot
    std::size_t size;
  };
  const Slot* Find(std::string_view text, std::uint64_t hash) const;
  bool Grow();

  Slot* slots_ = nullptr;
  std::size_t capacity_ = 0;  // a power of two, or 0
  std::size_t used_ = 0;
};

}  // namespace tracer

// Append-only storage for the texts and nodes of the name lists.
#pragma once

#include <cstddef>

namespace tracer {

// Hands out memory that stays put until the arena is destroyed; nothing is
// freed one by one, which is how the name lists use it.
class TextArena {
 public:
  TextArena() = default;
  TextArena(const TextArena&) = delete;
  TextArena& operator=(const TextArena&) = delete;
  ~TextArena();

  // Returns size bytes aligned for any object; nullptr when no memory is left.
  void* Allocate(std::size_t size);

 private:
  struct Block;
  Block* blocks_ = nullptr;
  char* next_ = nullptr;
  std::size_t left_ = 0;
};

}  // namespace tracer

// Block-wise storage for name list texts and nodes.
#include "text_arena.h"

#include <new>

namespace tracer {

namespace {
// Serves requests by moving a pointer through 64 KiB blocks, and starts another block when the
// room left in the current one is too small. Each block begins with a header linking to the block
// made before it, and the destructor follows that chain to release them all.
constexpr std::size_t kBlockSize = 64 * 1024;
constexpr std::size_t kAlign = alignof(std::max_align_t);

std::size_t RoundUp(std::size_t size) {
  return (size + kAlign - 1) / kAlign * kAlign;
}
}  // namespace

struct TextArena::Block {
  Block* previous;
};

TextArena::~TextArena() {
  while (blocks_ != nullptr) {
    Block* previous = blocks_->previous;
    ::operator delete(blocks_, std::nothrow);
    blocks_ = previous;
  }
}

void* TextArena::Allocate(std::size_t size) {
  size = RoundUp(size == 0 ? 1 : size);
  if (size > left_) {
    const std::size_t header = RoundUp(sizeof(Block));
    // With 16-byte alignment, 20000 bytes exceed the 16384 limit and get a block of their own,
    // whereas 100 bytes open one with 65520 usable.
    const std::size_t payload = size > kBlockSize / 4 ? size : kBlockSize - header;
    if (payload > static_cast<std::size_t>(-1) - header) return nullptr;
    void* raw = ::operator new(header + payload, std::nothrow);
    if (raw == nullptr) return nullptr;
    Block* block = static_cast<Block*>(raw);
    block->previous = blocks_;
    blocks_ = block;
    char* start = static_cast<char*>(raw) + header;
    if (payload != kBlockSize - header) return start;  // a large text gets its own block
    next_ = start;
    left_ = payload;
  }
  void* result = next_;
  next_ += size;
  left_ -= size;
  return result;
}

}  // namespace tracer

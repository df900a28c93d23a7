// The memory pool: blocks from the host's heap, counted against the pool's size.
#include <cstdlib>

#include "dos.h"
#include "host/host_state.h"

namespace dos {

std::size_t LargestFreeBlock() {
  const host::HostState& state = host::State();
  // Tested first because the subtraction is unsigned and would wrap.
  if (state.memoryUsed >= state.memoryLimit) return 0;
  const std::uint64_t free = state.memoryLimit - state.memoryUsed;
  return free > SIZE_MAX ? SIZE_MAX : std::size_t(free);
}

void* AllocBlock(std::size_t size) {
  if (size > LargestFreeBlock()) MemoryStop();
  // One byte for size 0 keeps null a sign of failure alone; the pool still counts 0.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (!block) MemoryStop();
  host::State().memoryUsed += size;
  return block;
}

void FreeBlock(void* block, std::size_t size) {
  if (!block) return;
  std::free(block);
  host::HostState& state = host::State();
  // `size` must be the size allocated; the clamp keeps the count from wrapping below zero.
  state.memoryUsed -= size < state.memoryUsed ? size : state.memoryUsed;
}

}  // namespace dos

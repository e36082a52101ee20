/*
 * Takes a snapshot of the C library's heap counters and the device's physical memory.
 */
#include "game/foundation/debug/memory_figures.h"

#include <malloc.h>
#include <unistd.h>

namespace game {

MemoryFigures MemoryFigures::Now() {
  const struct mallinfo2 heap = mallinfo2();
  const auto pages = static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES));
  // Blocks mapped outside the arena count as both reserved and allocated.
  return {pages * static_cast<std::uint64_t>(sysconf(_SC_PAGE_SIZE)) / kMegabyte, heap.arena + heap.hblkhd,
          heap.uordblks + heap.hblkhd, heap.fordblks};
}

}  // namespace game

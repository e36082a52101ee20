/*
 * Replaces the global new and delete so that heap requests can be counted thread by thread. The
 * forms of new end in Allocate, which raises the calling thread's counter; the forms of delete
 * leave the counter alone. To measure a stretch of code, subtract two readings of
 * AllocationsOnThisThread taken on the same thread.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace bench {
namespace {

// Its constant start value makes it ready for allocations made before main.
thread_local std::uint64_t allocations = 0;

void* Allocate(std::size_t size, std::size_t alignment = 0) {
  // Counted before the attempt, so a request that fails counts too.
  ++allocations;
  // malloc(0) may return null, which the throwing forms would take for exhausted memory.
  if (size == 0) size = 1;
  // aligned_alloc gets a multiple of the alignment: 40 bytes aligned to 32 become (40 + 31) / 32 *
  // 32 = 64.
  void* memory = alignment > alignof(std::max_align_t)
                     ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                     : std::malloc(size);
  return memory;
}

}  // namespace

std::uint64_t AllocationsOnThisThread() { return allocations; }

}  // namespace bench

// Every form of the global allocator counts, and frees with free(), so that memory from either side may meet.
void* operator new(std::size_t size) {
  if (void* memory = bench::Allocate(size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* memory = bench::Allocate(size, static_cast<std::size_t>(alignment))) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
// Hands a null from Allocate to the caller instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return bench::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return bench::Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return bench::Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return bench::Allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

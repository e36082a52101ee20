/*
 * A request only sets a flag; the next RunMemoryRelease clears it and trims the heap once, however
 * many requests came before.
 */
#include "engine/runtime/unused_memory.h"

#include <malloc.h>

#include <utility>

namespace engine {
namespace {

bool requested = false;

}  // namespace

void ReleaseUnusedMemory() { requested = true; }

void RunMemoryRelease() {
  if (std::exchange(requested, false)) malloc_trim(0);
}

}  // namespace engine

/*
 * Keeps the script's place and one counter per step in a shared anonymous mapping, which forked
 * children write to as well.
 */
#include "playtest/progress.h"

#include <sys/mman.h>

#include <new>

#include "engine/core/log.h"

namespace playtest {

Progress::Progress(std::size_t stepCount) {
  void* memory = mmap(nullptr, sizeof(Place) + stepCount * sizeof(double), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) engine::Fatal("There is no memory to keep the script's place in.");
  _place = new (memory) Place;
  // The counters lie right behind the place. Anonymous memory starts zeroed, so each begins at 0.
  _counters = {reinterpret_cast<double*>(_place + 1), stepCount};
}

Progress::~Progress() { munmap(_place, sizeof(Place) + _counters.size_bytes()); }

}  // namespace playtest

/*
 * Hands out slots in a table of counters, where a handle is alive while its count equals its
 * slot's. Ending adds one to the count, which outdates every copy at once, and frees the slot for
 * reuse.
 */
#include "engine/core/lifetime.h"

#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kReservedSlot[] = {1};

struct Slots {
  std::vector<std::uint32_t> generations{kReservedSlot[0]};
  std::vector<std::uint32_t> unused;
};

/// Never destroyed, since statics hold lifetimes.
Slots& TheSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

constinit const std::uint32_t* Lifetime::_generations = kReservedSlot;

Lifetime Lifetime::Begin() {
  static_assert(kReservedSlot[0] == kEndless);
  Slots& slots = TheSlots();
  if (slots.unused.empty()) {
    slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    slots.generations.push_back(0);
    // Growth may move the table, and `IsAlive` reads through this pointer.
    _generations = slots.generations.data();
  }
  const std::uint32_t slot = slots.unused.back();
  slots.unused.pop_back();
  return {slot, slots.generations[slot]};
}

void Lifetime::End() const {
  if (_slot == 0 || !IsAlive()) return;
  // Slot 1 begins as {1, 0}; once ended, its next use is {1, 1}.
  ++TheSlots().generations[_slot];
  TheSlots().unused.push_back(_slot);
}

}  // namespace engine

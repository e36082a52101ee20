#pragma once

#include "engine/scene/component.h"

// For a member handle that holds at most one running routine.

namespace engine {

inline void ClearRoutine(Routine& slot) { std::exchange(slot, {}).Stop(); }

/// Stops what the slot holds and starts `routine` in its place.
inline void ReplaceRoutine(Component& owner, Routine& slot, Routine routine) {
  std::exchange(slot, routine).Stop();
  owner.StartRoutine(std::move(routine));
}

/// Continues a routine that was stopped when its node was deactivated.
inline void ResumeRoutine(Component& owner, const Routine& slot) {
  if (slot && !slot.IsDone() && !slot.IsRunning()) owner.StartRoutine(slot);
}

}  // namespace engine

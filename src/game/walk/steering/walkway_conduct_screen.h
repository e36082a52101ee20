#pragma once

#include "engine/core/lifetime.h"

namespace game {

/// What the steering tells the walk's screen: that the player turns the camera about the resting pet while the
/// steering is paused, and leads the pet again once it resumes. The walk's screen answers it; the steering holds it
/// by a `Ref`.
class WalkwayConductScreen {
 public:
  virtual ~WalkwayConductScreen() = default;

  virtual engine::Lifetime Life() const = 0;

  virtual void SetOperationCamera(bool camera) = 0;
};

}  // namespace game

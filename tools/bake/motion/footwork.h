#pragma once

#include <span>

#include "bake/motion/rig.h"

namespace bake {

/// Where the root has carried the pet in one frame, and how the ground slopes there.
struct Placement {
  explicit Placement(const Controls& pose);

  engine::Vec3 ToWorld(engine::Vec3 point) const { return position + rotation * point; }
  engine::Vec3 ToLocal(engine::Vec3 point) const { return glm::inverse(rotation) * (point - position); }

  engine::Vec3 position;
  engine::Quat rotation;
};

/// Lifts and curls the paws that the gait has in the air at this point of its cycle.
void SwingLegs(Controls& pose);

/// Pins every planted paw to one spot of the world for as long as it is down, however the root travels and turns, and
/// carries it smoothly to its next spot while it is up. This is what makes a gait out of lifting the paws in turn.
/// A paw is pinned where the controls have it halfway through its stay, or at the clip's start or end if it is down
/// then.
void PlantPaws(const Rig& rig, std::span<const Controls> frames, float frameSeconds,
               std::span<Corrections> corrections);

}  // namespace bake

#pragma once

#include <span>

#include "bake/motion/rig.h"

namespace bake {

/// Lets the ears and the tail lag behind the body and swing on when it stops, each as a mass on a damped spring.
/// They have come to rest by the last frame.
void FollowThrough(const Rig& rig, std::span<const Controls> frames, float frameSeconds,
                   std::span<Corrections> corrections);

}  // namespace bake

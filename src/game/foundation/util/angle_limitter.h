/*
 * Wraps angles in degrees into one turn around zero, singly or for each axis of a vector.
 */
#pragma once

#include "engine/core/math.h"

namespace game {

class AngleLimitter {
 public:
  /// From -180 up to, but without, 180.
  static float Limit180(float degrees) {
    // fmod keeps the sign and stays within one turn, so a single shift is enough: 540 leaves 180
    // and gives -180, while -190 gives 170.
    const float turn = std::fmod(degrees, 360.0f);
    return turn >= 180 ? turn - 360 : turn < -180 ? turn + 360 : turn;
  }

  static engine::Vec3 Limit180(engine::Vec3 degrees) {
    return {Limit180(degrees.x), Limit180(degrees.y), Limit180(degrees.z)};
  }
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game {

/// What the walk's camera keeps out of: the park's trees, shrubs, flower beds, flowers, lamps, benches and statues,
/// each marked in the scene by a node "Solid" at its foot whose child "Reach" lies as far out and as high as it.
class SceneryClearance {
 public:
  /// An upright drum of scenery.
  struct Solid {
    engine::Vec2 centre;
    float radius = 0;
    float top = 0;
    bool Holds(engine::Vec3 point) const;
  };

  /// Takes every active mark of the open scenes.
  void Collect();
  const std::vector<Solid>& Solids() const { return _solids; }

  /// Where a camera that looks at `look` from `wanted` goes so that it stands outside every solid and sees `look`
  /// over or past them: it rises over what is low, and draws in towards `look` in front of what is too tall.
  engine::Vec3 Clear(engine::Vec3 look, engine::Vec3 wanted) const;

  /// Where a camera at `at` goes to stand at least `room` metres from `centre` (the pet): straight up, onto the dome of
  /// that radius over it, so that it passes over what it would brush and never sideways into the scenery beside.
  static engine::Vec3 Over(engine::Vec3 centre, float room, engine::Vec3 at);

 private:
  std::vector<Solid> _solids;
};

}  // namespace game

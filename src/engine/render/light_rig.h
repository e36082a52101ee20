#pragma once

#include "engine/core/math.h"

namespace engine {

enum class Daylight { morning, noon, dusk, night };

/// The light of one view. Key, sky and bounce are linear and add up to about 1 on a well-lit surface at noon.
struct LightRig {
  static LightRig For(Daylight daylight);

  /// Display-space multiplier of a typical surface, relative to noon. It tints what is not lit vertex by vertex.
  Vec3 Tint() const;

  Vec3 key;           ///< The sun or the lamp.
  Vec3 sky;           ///< From above.
  Vec3 bounce;        ///< From the floor.
  Vec3 rim;           ///< Added along furry outlines, in display space.
  Vec3 keyDirection;  ///< Unit length, towards the light.
};

}  // namespace engine

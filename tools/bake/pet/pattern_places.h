#pragma once

#include "bake/pet/sculpt.h"

namespace bake {

// A painted pattern is laid on the pet's side: the body is projected along x, and the head and the rump are unrolled
// around upright axes. Both sides share these coordinates, and the sign of "_transform_x" picks the side.

/// Metres; x is always positive. `onHead` is the head's share of the point.
Vec2 PatternCoordinates(const Sculpt& sculpt, Vec3 p, float onHead);

struct PatternPlace {
  Vec2 centre;  ///< In pattern coordinates.
  float width;  ///< Metres.
};

PatternPlace CheekPlace(const Sculpt& sculpt);
PatternPlace FlankPlace(const Sculpt& sculpt);
/// On the rump beside the tail, since the editor shows this place from behind, where a tail is seen end on.
PatternPlace TailPlace(const Sculpt& sculpt);

}  // namespace bake

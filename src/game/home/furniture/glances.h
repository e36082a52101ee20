#pragma once

#include <functional>

#include "game/pet/animation/animal_animation_common.h"

namespace game {

/// A neck value on the other side of the middle, at least half way out.
float FlipGlance(float value);

/// The idle looking about of a cat on a perch, for ever. Now and then the head flips between up and down, and takes
/// the horizontal value that `turn` makes of the present one.
engine::Routine Glances(engine::Ref<AnimalAnimationCommon> driver, std::function<float(float)> turn);

}  // namespace game

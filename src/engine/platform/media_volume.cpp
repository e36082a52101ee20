/*
 * Clamps each step: from 15, a press up gives 16, cut to 15.
 */
#include "engine/platform/media_volume.h"

#include <algorithm>

namespace engine {

void MediaVolume::Press(bool up) { _step = std::clamp(_step + (up ? 1 : -1), 0, kSteps); }

}  // namespace engine

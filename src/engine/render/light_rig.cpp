/*
 * Holds a fixed light for each time of day and derives a tint from it. `Tint` compares the light
 * on a typical surface with that at noon, so noon itself gives 1.
 */
#include "engine/render/light_rig.h"

namespace engine {
namespace {

Vec3 TypicalLight(const LightRig& rig) {
  constexpr float kTypicalKey = 0.7f;
  return glm::mix(rig.bounce, rig.sky, 0.5f) + rig.key * kTypicalKey;
}

}  // namespace

LightRig LightRig::For(Daylight daylight) {
  const Vec3 high = glm::normalize(Vec3(-0.42f, 0.72f, -0.66f));
  const Vec3 low = glm::normalize(Vec3(-0.55f, 0.58f, -0.62f));
  switch (daylight) {
    case Daylight::morning:
      return {{0.60f, 0.58f, 0.50f}, {0.54f, 0.56f, 0.62f}, {0.58f, 0.51f, 0.47f}, {1.0f, 0.95f, 0.85f}, low};
    case Daylight::dusk:
      return {{0.68f, 0.51f, 0.32f}, {0.50f, 0.43f, 0.45f}, {0.58f, 0.42f, 0.35f}, {1.0f, 0.68f, 0.42f}, low};
    case Daylight::night:
      return {{0.64f, 0.52f, 0.34f}, {0.31f, 0.30f, 0.38f}, {0.42f, 0.32f, 0.29f}, {0.62f, 0.68f, 0.95f}, high};
    case Daylight::noon:
      break;
  }
  // Noon, and any value outside the enum, ends up here.
  return {{0.57f, 0.58f, 0.56f}, {0.55f, 0.53f, 0.53f}, {0.60f, 0.50f, 0.43f}, {1.0f, 0.88f, 0.70f}, high};
}

// The square root takes the linear ratio roughly to display space: a quarter of noon's light gives
// a tint of 0.5.
Vec3 LightRig::Tint() const { return glm::sqrt(TypicalLight(*this) / TypicalLight(For(Daylight::noon))); }

}  // namespace engine

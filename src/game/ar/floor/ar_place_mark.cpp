/*
 * Shows a pulsing mark where the pet's body will be, turned by the same FacingAlong as the pet
 * itself.
 */
#include "game/ar/floor/ar_place_mark.h"

#include <cmath>

#include "engine/core/time.h"
#include "game/ar/floor/ar_floor_manager.h"

namespace game {

ENGINE_COMPONENT(ARPlaceMark);

void ARPlaceMark::Show(engine::Vec3 feet, engine::Vec3 up, engine::Vec3 viewer) {
  const auto facing = ARFloorManager::FacingAlong(engine::Normalized(viewer - feet), up);
  engine::Node& node = GetNode();
  node.SetPosition(facing ? feet + *facing * kBodyReach : feet);
  if (facing) node.SetRotation(engine::LookRotation(*facing, up));
  // The pulse restarts only when the mark was hidden, not on each move.
  if (!node.IsActive()) {
    _seconds = 0;
    node.SetActive(true);
  }
}

void ARPlaceMark::Hide() { GetNode().SetActive(false); }

void ARPlaceMark::Update() {
  _seconds = std::fmod(_seconds + engine::Time::Delta(), kPulseSeconds);
  // At 0.3 s, a quarter of the pulse, the scale peaks at 1.04.
  const float scale = 1 + kPulse * std::sin(_seconds / kPulseSeconds * 2 * engine::kPi);
  GetNode().SetLocalScale(engine::Vec3(scale));
}

}  // namespace game

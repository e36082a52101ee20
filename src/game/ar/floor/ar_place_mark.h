#pragma once

#include "engine/scene/node.h"

namespace game {

/// The mark on the floor where the pet will stand, while the player looks for a place to put it. It lies flat in the
/// floor's plane, so it shrinks and tilts with the distance as the floor does.
class ARPlaceMark final : public engine::Component {
 public:
  /// The pet's paws will be at `feet`, on a floor of up direction `up`, and it will face `viewer`.
  void Show(engine::Vec3 feet, engine::Vec3 up, engine::Vec3 viewer);
  void Hide();

 private:
  /// Metres from the pet's origin, by its hind paws, to the middle of its body.
  static constexpr float kBodyReach = 0.2f;
  /// The pulse of a notice: 4% every 1.2 s.
  static constexpr float kPulse = 0.04f, kPulseSeconds = 1.2f;

  void Update() override;

  float _seconds = 0;
};

}  // namespace game

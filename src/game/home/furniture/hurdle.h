#pragma once

#include "game/home/furniture/interior_kind.h"

namespace game {

class Interior_Hurdle;

/// Jumps the bar, there and back again, and always leaves from a landing.
class AnimalJumpHurdle final : public AnimalInteriorMove<Interior_Hurdle> {
 private:
  /// The steps whose up points are the run-up places.
  static constexpr int kNearSide = 2;
  static constexpr int kFarSide = 4;

  void OnSetInterior() override { StartLeave(OnLeaveHurdle()); }
  void OnAbandon() override { _isJump = _inNear = false; }
  std::optional<Spread> StaySeconds() const override { return Spread{15, 20}; }

  engine::Routine OnApproachHurdle();
  engine::Routine OnJumpHurdle(int next);
  engine::Routine OnJumpHurdleInternal();
  engine::Routine OnLeaveHurdle();

  bool _isJump = false;           ///< Walking up to the bar.
  bool _inNear = false;           ///< From the walk to the first run-up place until the exit.
  int _currentIndex = kNearSide;  ///< The side that the pet is on, or is jumping to.
};

/// The up points of steps 0 and 1 are the exits of the near and the far side; the pet arrives by the first. Step 2 is
/// the bar. For a small pet, entries 5 to 7 stand in for steps 2 to 4. The scale is the pet's size.
class Interior_Hurdle final : public InteriorKind<AnimalJumpHurdle, Interior_Base::InteriotType::HURDLE, 8> {
 public:
  engine::Vec3 GetStepPosition(int step, float scale) const override;
  engine::Vec3 GetStepUpPosition(int step, float scale) const override;
};

}  // namespace game

#pragma once

#include "game/home/furniture/interior_kind.h"

namespace game {

class Interior_CatTower;

/// Climbs deck by deck, sits and looks around, and climbs down. Step 0 is the floor.
///
/// One routine follows `_targetStep`, so a leave never cuts a jump: it only sets the target to the floor.
class AnimalMountCatTower final : public AnimalInteriorMove<Interior_CatTower> {
 public:
  /// Also picks the third or the fourth deck.
  void SetAutomatic(engine::Action autoNotify) override;

  /// Without `SetAutomatic` the cat climbs to the first deck, and then follows these.
  void MountStepUp() { _stepChange = 1; }
  void MountStepDown() { _stepChange = -1; }

 private:
  void OnSetInterior() override;
  void OnAbandon() override;
  std::optional<Spread> StaySeconds() const override { return Spread{45, 60}; }

  engine::Routine OnMountTower();
  engine::Routine OnJumpUp();
  engine::Routine OnStayTower();
  engine::Routine OnJumpDown();
  engine::Routine OnAroundGirth();
  void StopAround();
  bool IsOnTarget() const { return _currentStep == _targetStep; }

  int _currentStep = 0;
  int _targetStep = 0;
  int _stepChange = 0;
  bool _isStay = false;  ///< Seated.
};

/// A step for each deck, with the take-off for the jump onto it as its up point.
class Interior_CatTower final
    : public InteriorKind<AnimalMountCatTower, Interior_Base::InteriotType::CATTOWER, 4, UsableBy::Cats> {};

}  // namespace game

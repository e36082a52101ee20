#pragma once

#include "game/home/furniture/interior_kind.h"

namespace game {

class Interior_Cage;

/// Rubs its flank against the cage at the back of the room.
class AnimalRubAgainst final : public AnimalInteriorMove<Interior_Cage> {
 public:
  /// For tests: the side of the cage.
  bool LocationFix = false;
  bool DirectionRight = false;

 private:
  void OnSetInterior() override;
  void OnAbandon() override { _isDirectionLimit = false; }
  std::optional<Spread> StaySeconds() const override { return Spread{5, 10}; }
  float GetMoveDirectionLimit() const override;

  engine::Routine OnApproachCage();
  engine::Routine OnRubAgainstCage();
  engine::Routine OnLeaveCage();

  engine::Vec3 _cagePosition{0};  ///< Where the walk along the bars begins.
  bool _RubSideRight = false;
  bool _isDirectionLimit = false;  ///< Steering gently, along the bars.
};

/// It stands at the same place in every room, so it needs no steps.
class Interior_Cage final
    : public InteriorKind<AnimalRubAgainst, Interior_Base::InteriotType::CAGE, 0, UsableBy::Cats> {};

}  // namespace game

#pragma once

#include "game/home/furniture/interior_kind.h"

namespace game {

class Interior_SmellPlant;

/// Sniffs a plant, and sits beside it in between.
class AnimalSmellPlant final : public AnimalInteriorMove<Interior_SmellPlant> {
 public:
  /// For tests: always sniffs, or always sits.
  bool ActionFix = false;
  bool ActionSmell = false;

 private:
  void OnSetInterior() override { StartLeave(OnLeavePlant()); }
  void OnAbandon() override { _isStay = false; }
  std::optional<Spread> StaySeconds() const override { return Spread{10, 15}; }

  engine::Routine OnApproachPlant();
  engine::Routine OnStayPlant();
  engine::Routine OnLeavePlant();

  bool _isStay = false;
};

/// Step 0 is the plant, and its up point is where the pet stands.
class Interior_SmellPlant final : public InteriorKind<AnimalSmellPlant, Interior_Base::InteriotType::PLANT, 1> {};

}  // namespace game

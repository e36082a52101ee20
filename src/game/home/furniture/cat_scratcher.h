#pragma once

#include "game/home/furniture/interior_kind.h"

namespace game {

class Interior_CatScratcher;

/// Sizes a post up, from the front or by walking to its side, and sharpens its claws on it.
class AnimalCatScratcher final : public AnimalInteriorMove<Interior_CatScratcher> {
 public:
  /// For tests: whether the cat walks to the side.
  bool ActionFix = false;
  bool AroundScratcher = false;

 private:
  void OnSetInterior() override { StartLeave(OnLeaveScratcher()); }
  void OnAbandon() override { _isScratch = _isSeated = _isAround = false; }
  std::optional<Spread> StaySeconds() const override { return Spread{10, 15}; }

  engine::Routine OnApproachScratcher();
  engine::Routine OnStayCatScrather();
  engine::Routine OnLeaveScratcher();
  engine::Routine SitAWhile();

  bool _isScratch = false;
  bool _isSeated = false;
  bool _isAround = false;  ///< At the post's side, or bound for it.
};

/// Step 0 is the post, with its up point in front; the up points of steps 1 and 2 are at its sides.
class Interior_CatScratcher final
    : public InteriorKind<AnimalCatScratcher, Interior_Base::InteriotType::CATSCRATCHER, 3, UsableBy::Cats> {};

}  // namespace game

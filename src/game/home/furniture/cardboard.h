#pragma once

#include "game/home/furniture/interior_kind.h"

namespace game {

class Interior_Cardboard;

/// Jumps into a box, from the front or the back, and lounges in it.
class AnimalEnterCardboard final : public AnimalInteriorMove<Interior_Cardboard> {
 public:
  /// For tests: whether the cat walks around first, what it does inside (0 rests, 1 sits, 2 sleeps, 3 lies), and
  /// whether it stretches afterwards.
  bool ApproachFix = false;
  bool AroundFix = false;
  bool StayFix = false;
  int StayPattern = 0;
  bool ExitFix = false;
  bool StretchFix = false;

 private:
  enum class Pattern { Rest, Sit, Sleep, Lie, Count };

  void OnSetInterior() override { StartLeave(OnLeaveCardboard()); }
  void OnAbandon() override { _isEnter = _isAction = false; }
  std::optional<Spread> StaySeconds() const override { return Spread{45, 60}; }

  engine::Routine OnApproachCardboard();
  engine::Routine OnAroundCardboard();
  engine::Routine OnPopinCardboard();
  engine::Routine OnStayCardboard();
  engine::Routine OnLeaveCardboard();
  Pattern DrawStayPattern() const;
  Report TakePosture(Pattern pattern);

  bool _isEnter = false;
  bool _isAction = false;  ///< Lying, sleeping or licking: it must sit up to get out.
};

/// Step 0 is the box, with its up point in front; the up point of step 1 is behind it.
class Interior_Cardboard final
    : public InteriorKind<AnimalEnterCardboard, Interior_Base::InteriotType::CARDBOARD, 2, UsableBy::Cats> {};

}  // namespace game

#pragma once

#include "game/home/furniture/interior_kind.h"

namespace game {

class Interior_Window;

/// Jumps onto the sill, and sits or lies there looking about, with a yawn or a stretch now and then.
class AnimalJumpWindow final : public AnimalInteriorMove<Interior_Window> {
 public:
  /// For tests: the side to which the cat turns as it jumps, its posture, and where it looks while seated.
  bool JumpFix = false;
  bool JumpRight = false;
  bool ActionFix = false;
  bool ActionSit = false;
  bool AroundInRoom = false;

 private:
  void OnSetInterior() override;
  void OnAbandon() override { _isJumpWindow = false; }
  std::optional<Spread> StaySeconds() const override { return Spread{45, 60}; }

  engine::Routine OnMountWindow();
  engine::Routine OnStayWindow();
  engine::Routine OnOneshotAction();
  engine::Routine OnLeaveWindow();
  engine::Routine Settle();
  engine::Routine OnAroundGirth(bool inroom);

  bool _jumpSideRight = false;
  bool _isJumpWindow = false;  ///< From the jump up until the jump down.
};

/// One of the two windows in the back wall. They are at the same place in every room, so it needs no steps.
class Interior_Window final
    : public InteriorKind<AnimalJumpWindow, Interior_Base::InteriotType::WINDOW, 0, UsableBy::Cats> {
 public:
  /// The Japanese room has no sills.
  bool IsUsable(Animal animalType) const override;

  /// As seen from the room: on the side of negative x.
  bool IsRight() const { return _isRight; }
  void SetRight(bool isRight) { _isRight = isRight; }

 private:
  bool _isRight = false;
};

}  // namespace game

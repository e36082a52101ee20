/*
 * Gives a lying pet's behaviours their animations and leaves the timing to the classes they build
 * on. The gestures on the side are held ones: each plays, lasts two to three seconds, then asks
 * for the side pose again, which ends it, and this recurs for the continue count.
 */
#pragma once

#include "game/pet/stances/repeated_action.h"

// What a pet does while it lies awake.

namespace game {

/// Lies on its belly.
class AnimalThinkStance_Lie : public AnimalThinkStanceBase {
 protected:
  Report PlayPose() override { return _animalAnimation->OnLie(0); }
};

/// Lies on its side.
class AnimalThinkStance_Lieside : public AnimalThinkStanceBase {
 protected:
  Report PlayPose() override { return _animalAnimation->OnLieSide(); }
};

/// Lies alert, as after the command.
class AnimalThinkStance_DownC_Idle : public AnimalThinkStance_Lie {
 protected:
  Report PlayPose() override { return _animalAnimation->OnLie(2); }
};

// The bark is awaited ahead of the inherited action and outside it, so it sounds once whatever the
// continue count.
class AnimalThinkStance_DownC_Shout final : public AnimalThinkStance_DownC_Idle {
  engine::Routine OnActionInternal() override {
    co_await _animalAnimation->OnShout(false, 0);
    co_await AnimalThinkStance_DownC_Idle::OnActionInternal();
  }
};

class AnimalLieSide_Lickbody final : public HeldGesture<AnimalThinkStance_Lieside> {
  Report PlayGesture() override { return _animalAnimation->OnLickbody(); }
};

class AnimalLieSide_Lickhand final : public HeldGesture<AnimalThinkStance_Lieside> {
  Report PlayGesture() override { return _animalAnimation->OnLickHand(); }
};

class AnimalLieSide_FacedUp final : public HeldGesture<AnimalThinkStance_Lieside> {
  Report PlayGesture() override { return _animalAnimation->OnFacedup(); }
};

class AnimalLieSide_FacedUpStretch final : public HeldGesture<AnimalThinkStance_Lieside> {
  Report PlayGesture() override { return _animalAnimation->OnFacedUpStretch(); }
};

}  // namespace game

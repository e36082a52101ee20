/*
 * Ties sitting gestures to animations, while the template that a class picks decides how its
 * gesture ends. A repeated gesture is awaited and then followed by just the `_param0` pause, so
 * its animation has to come back to the pose by itself. A held one lasts until `PlayPose` is
 * called again. Both count `_continueCnt` down to zero, so a count of zero or less plays nothing.
 */
#pragma once

#include "game/pet/stances/repeated_action.h"

// What a pet does while it sits.

namespace game {

/// Sits upright.
class AnimalThinkStance_Sit : public AnimalThinkStanceBase {
 protected:
  Report PlayPose() override { return _animalAnimation->OnSit(); }
};

/// Sits on one hip.
class AnimalThinkStance_Sitside : public AnimalThinkStanceBase {
 protected:
  Report PlayPose() override { return _animalAnimation->OnSitSide(); }
};

class AnimalSit_Scratch final : public RepeatedGesture<AnimalThinkStance_Sit> {
  Report PlayGesture() override { return _animalAnimation->OnScratch(); }
};

class AnimalSit_Beg final : public RepeatedGesture<AnimalThinkStance_Sit> {
  Report PlayGesture() override { return _animalAnimation->OnSitBeg(); }
};

class AnimalSit_Paw final : public RepeatedGesture<AnimalThinkStance_Sit> {
  Report PlayGesture() override { return _animalAnimation->OnPaw(); }
};

class AnimalSit_PawOther final : public RepeatedGesture<AnimalThinkStance_Sit> {
  Report PlayGesture() override { return _animalAnimation->OnPawOther(); }
};

class AnimalSit_LickHand final : public RepeatedGesture<AnimalThinkStance_Sit> {
  Report PlayGesture() override { return _animalAnimation->OnLickHand(); }
};

class AnimalSit_Yawn final : public RepeatedGesture<AnimalThinkStance_Sit> {
  Report PlayGesture() override { return _animalAnimation->OnYawn(); }
};

class AnimalSit_Shout final : public RepeatedGesture<AnimalThinkStance_Sit> {
  static constexpr float kAngle = 10;

  Report PlayGesture() override { return _animalAnimation->OnShout(false, kAngle); }
};

// Held, because the licking goes on until the upright pose is asked for again; a `RepeatedGesture`
// would not ask for it.
class AnimalSit_Lickbody final : public HeldGesture<AnimalThinkStance_Sit> {
  Report PlayGesture() override { return _animalAnimation->OnLickbody(); }
};

// The gesture is the pose's own animation, so each count asks for the side sit again and then
// waits `_param0` seconds.
class AnimalSitside_Idle final : public RepeatedGesture<AnimalThinkStance_Sitside> {
  Report PlayGesture() override { return _animalAnimation->OnSitSide(); }
};

class AnimalSitside_Scratch final : public RepeatedGesture<AnimalThinkStance_Sitside> {
  Report PlayGesture() override { return _animalAnimation->OnScratch(); }
};

class AnimalSitside_Grooming final : public RepeatedGesture<AnimalThinkStance_Sitside> {
  Report PlayGesture() override { return _animalAnimation->OnGrooming(); }
};

}  // namespace game

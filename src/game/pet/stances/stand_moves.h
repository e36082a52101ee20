#pragma once

#include "game/pet/stances/repeated_action.h"

// What a pet does on its feet, calm or cross.

namespace game {

/// Stands.
class AnimalThinkStance_Stand : public AnimalThinkStanceBase {
 protected:
  Report PlayPose() override { return _animalAnimation->OnIdle(); }
};

/// Stands on edge, and calms down when it is left.
class AnimalThinkStance_StandExcite : public AnimalThinkStanceBase {
 protected:
  Report PlayPose() override { return _animalAnimation->OnIdleExcite(); }
};

class AnimalStand_SmellGround final : public HeldGesture<AnimalThinkStance_Stand> {
  Report PlayGesture() override { return _animalAnimation->OnSmell(); }
};

class AnimalStand_Stamp final : public HeldGesture<AnimalThinkStance_Stand> {
  Report PlayGesture() override { return _animalAnimation->OnStamp(); }
  Spread HoldSeconds() const override { return {1, 1.5f}; }
};

class AnimalStand_Stretch final : public RepeatedGesture<AnimalThinkStance_Stand> {
  Report PlayGesture() override { return _animalAnimation->OnStretch(); }
};

class AnimalStand_Sneeze final : public RepeatedGesture<AnimalThinkStance_Stand> {
  Report PlayGesture() override { return _animalAnimation->OnSneeze(); }
};

class AnimalStand_TiltHead final : public RepeatedGesture<AnimalThinkStance_Stand> {
  Report PlayGesture() override { return _animalAnimation->OnTiltHead(); }
};

class AnimalStand_SpinLeft final : public RepeatedGesture<AnimalThinkStance_Stand> {
  Report PlayGesture() override { return _animalAnimation->OnSpin(false); }
};

class AnimalStand_SpinRight final : public RepeatedGesture<AnimalThinkStance_Stand> {
  Report PlayGesture() override { return _animalAnimation->OnSpin(true); }
};

class AnimalAnger_Threat final : public RepeatedGesture<AnimalThinkStance_StandExcite> {
  Report PlayGesture() override { return _animalAnimation->OnThreat(); }
};

/// Shakes twice for each count.
class AnimalStand_Shake final : public Repeated<AnimalThinkStance_Stand> {
  engine::Routine Once() override;
};

/// Paws at the floor, and stares at it in between.
class AnimalStand_Touch final : public Repeated<AnimalThinkStance_Stand> {
  engine::Routine OnActionInternal() override;
  engine::Routine Once() override;
  engine::Routine OnNeckGround();

  bool _isPawing = false;
};

/// Only the voice is heard; the pet keeps standing.
class AnimalStand_Voice : public Repeated<AnimalThinkStance_Stand> {
  virtual const char* Voice() const = 0;
  engine::Routine Once() override;
};

class AnimalStand_VoiceTilt final : public AnimalStand_Voice {
  const char* Voice() const override { return "TiltHead"; }
};

class AnimalStand_VoiceDown final : public AnimalStand_Voice {
  const char* Voice() const override { return "DownB"; }
};

/// Barks once or twice for each count.
class AnimalAnger_Shout final : public Repeated<AnimalThinkStance_StandExcite> {
  engine::Routine Once() override;
};

}  // namespace game

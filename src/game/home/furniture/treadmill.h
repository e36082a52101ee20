#pragma once

#include "game/home/furniture/interior_kind.h"

namespace engine {
class AudioSource;
}

namespace game {

class Interior_Treadmill;

/// Walks or runs on the spot, now a little faster and now a little slower than the belt.
class AnimalTreadmill final : public AnimalInteriorMove<Interior_Treadmill> {
 public:
  /// For tests: whether the pet runs.
  bool RunTypeFix = false;
  bool Running = false;

 private:
  void OnSetInterior() override { StartLeave(OnLeaveTreadmill()); }
  void OnAbandon() override { _isRun = _runKeep = _inNear = false; }
  void OnLateUpdate() override;
  std::optional<Spread> StaySeconds() const override { return Spread{45, 60}; }

  engine::Routine OnApproachTreadmill();
  engine::Routine OnKeepTreadmill();
  engine::Routine OnLeaveTreadmill();
  engine::Routine StepOff();

  bool _isRun = false;    ///< On the belt.
  bool _runKeep = false;  ///< Held at `_keepPosition`, against the root motion.
  bool _inNear = false;   ///< Off the circle around the treadmill.
  engine::Vec3 _keepPosition{0};
};

/// Step 0 is the middle of the belt, and the pet comes and goes by its up point. It jumps on from the up point of step
/// 1, and off from that step's down point.
class Interior_Treadmill final : public InteriorKind<AnimalTreadmill, Interior_Base::InteriotType::TREADMILL, 2> {
 public:
  void Declare(engine::Fields& fields) override;
  void ForceStop() override { StopControl(); }

  /// The rollers and the sound follow gradually.
  void StartControl(float mps) { _targetSpeed = mps; }
  void StopControl() { _targetSpeed = 0; }

  float MaxSpeed = 1.5f;   ///< Metres a second at which the rollers' clip and the sound play as they were made.
  float PitchStep = 0.5f;  ///< Change of the sound's pitch, or volume, in a second.
  float RollerStep = 1;    ///< Metres a second that the rollers gain or lose in a second.
  float PitchMin = 0.5f;
  bool FadeType = false;  ///< The sound's volume follows the belt, instead of its pitch.

 private:
  void Start() override;
  void Update() override;

  void TurnRollers();
  void FollowByVolume(engine::AudioSource& sound) const;
  void FollowByPitch(engine::AudioSource& sound) const;

  engine::Ref<engine::AudioSource> _audioSource;
  engine::Ref<engine::Animator> _rollerAnimator;
  float _targetSpeed = 0;
  float _rollerSpeed = 0;
};

}  // namespace game

#pragma once

#include "game/play/toys/catch_toy_player.h"

namespace game {

class FlyingDiskManager;

/// The player's thrower of flying-disc play, in free play and in the competition. The player chooses a disc, holds
/// the throw button to charge the range, lets go to throw, waits while the pet brings the disc back, strokes it or
/// takes the disc, and the disc wears by one use. Its manager, on the same object, makes the throw and the score.
class CatchToyPlayer_FlyingDisk : public CatchToyPlayer {
 public:
  /// Handlers that the disc menu sets; each may be empty.
  struct CatchToyControllerCommand_FlyingDisk {
    engine::Action OnFoul;              ///< A throw turned out foul, before the foul is handled.
    engine::Action OnFinishDialog;      ///< The question whether to finish opens.
    engine::Action OnFinishDialogBack;  ///< The player answered it by going back to throwing.
  };

  CatchToyControllerCommand_FlyingDisk CommandDisk;

  void StartToyPlayer(engine::Action finishNotify) override;
  void CallTimeLimit() override;
  /// The direction of the next throw.
  virtual engine::Quat GetThrowRotation() const;

  bool IsFoul() const;
  bool IsTimeLimit() const { return _timeLimit; }
  /// Ends when the manager has handled the foul of the current disc.
  engine::Routine OnFoulProcess();
  /// The result of the competition begins: the disc in the hand goes.
  void SetRewardState();
  engine::Ref<FlyingDiskManager> Manager() const { return _flyingDiskManager; }

 protected:
  void OnStart() override;
  void RegisterDevelopmentDispText() override {}
  engine::Routine LoadAssetBundle(int toyId, engine::Callback<void(std::shared_ptr<engine::Template>)> loaded) override;
  void PostToySelect() override {}
  /// The pets look at their base attention, never at the disc in the hand.
  void SetAnimalAttentionTransform(bool toToy) override;
  engine::Routine OnThrowPhase(ThrowCallback thrown) override;
  void PostToyThrow(bool cameraReady) override;
  engine::Routine OnWaitToyAnimal() override;
  void FinishCatchToy(bool timeLimit) override;
  engine::Vec3 HandTwistAxis() const override { return engine::kForward; }

  /// What follows a throw once the disc has come back or down: `caught` when a pet caught it, and then `pet` is the
  /// one that brings it, if any. A disc that came down uncaught has been gathered already, or its foul played out.
  virtual engine::Routine OnDiscBack(bool caught, engine::Ref<CatchToyAnimal> pet);

  /// The frame-by-frame wait after a throw: until a pet holds the disc, it is foul, or it has lain for `CollectTime`.
  engine::Routine WaitForDisc(std::shared_ptr<engine::Ref<CatchToyAnimal>> returning);
  /// Puts the disc back into the hand, gliding.
  void DiscIntoHand();
  /// The pet that caught the disc brings it: the view meets it and the player strokes it, `stroked` once he has.
  engine::Routine ReceiveDisc(engine::Ref<CatchToyAnimal> pet, Report stroked);
  /// A caught disc's reward in free play, its distance in the records, and the view's way back.
  void RecordCatch(engine::Ref<CatchToyAnimal> pet, bool stroked);
  /// The disc broke: it goes back into the hand, the player is told, and chooses another.
  engine::Routine OnDiscBroke(bool emptyStock);

  engine::Ref<FlyingDiskManager> _flyingDiskManager;
  float _resetStandbyLocation = 1;
};

/// A rival owner's thrower in the competition: a disc of the class, random ranges and side turns, a pause between
/// throws, and another disc every three to five throws.
class CatchToyPlayer_FlyingDiskAuto final : public CatchToyPlayer_FlyingDisk {
 public:
  static constexpr int kFallbackDisc = 16;

  void Declare(engine::Fields& fields) override;

  engine::Vec2 NextThrowInterval{1, 2};  ///< Seconds of pause before each throw.
  engine::Vec2 ThrowSideAngle{-10, 10};  ///< Degrees of side turn of each throw.

  void StartToyPlayer(engine::Action finishNotify) override;
  engine::Quat GetThrowRotation() const override { return engine::Euler(0, _currentSideAngle, 0); }

 protected:
  void OnStart() override;
  engine::Routine OnToyThrow() override;
  engine::Routine OnDiscBack(bool caught, engine::Ref<CatchToyAnimal> pet) override;

 private:
  engine::Routine ReadyThrowToy(int toyId);
  /// Back toward the middle of the field after a throw that went near its edge, keeping the pitch.
  void FaceFieldMiddle();
  /// Draws the range, the side turn and the shift of the next throw.
  void AimThrow();
  /// The owner's swing, with the disc in the hand, until the disc leaves it.
  engine::Routine SwingDisc();
  int DrawDisc() const;

  float _currentSideAngle = 0;
  int _remainSameDisk = 3;
};

}  // namespace game

#pragma once

#include "game/pet/moves/shiba_dog_datas.h"
#include "game/play/disc/flying_disk_class_settings.h"
#include "game/play/toys/catch_toy_animal.h"

namespace game {

/// A pet that plays with flying discs: the player's in free play and in the competition, and the rivals' dogs. It
/// runs under the top of the disc's flight, times its run to meet the disc at the catch point that the disc worked
/// out at the throw, jumps and takes it in the air; on a failed throw the jump knocks the disc away. A disc on the
/// ground is fetched as a room toy is; a foul stops the pet where it stands.
///
/// Between throws it waits at a stand-by place in front of the thrower's view, which the play manager moves.
class CatchToyAnimal_FlyingDisk final : public CatchToyAnimal {
 public:
  static constexpr float kCatchHeightTolerance = 0.08f;  ///< Metres between mouth and disc for a catch in the air.
  static constexpr float kFastestRun = 3;                ///< Metres a second.

  /// Called when the pet jumps for the disc of a failed throw that is not foul; may be empty.
  engine::Action OnFailedCatch;

  void SetCatchToyAnimal(PetData accessor, int infoid, engine::Vec3 basePosition) override;
  using CatchToyAnimal::SetCatchToyAnimal;
  void FinishCatchToy(bool game) override;
  /// Only the record's level is read: the thrown disc's.
  void GiveReward(const ThrowToyParam& toyParam, bool posi_nage, bool stroke, bool current) override;
  void SetBasePosition(engine::Vec3 basePosition) override;
  float GetBackBasePositionMps() const override;
  float GetBasePositionCheckRange() const override { return 0; }
  bool IsIdleStampAction() const override { return false; }
  bool IsReLottery() const override { return false; }
  using CatchToyAnimal::DecideCatchToy;
  void DecideCatchToy(engine::Ref<CatchObjectToy> toy, ReturnStartNotify returnStartNotify,
                      ReturnFinishNotify returnFinishNotify) override;
  /// The breed of a pet with a record, else the rival's catcher type.
  int GetAnimalType() const override;

  /// A rival's disc level and catcher type (its breed).
  void SetGameParameter(int level, int animalType);
  void SetResetLocationMode(bool on) { _resetLocationMode = on; }
  /// The stand-by place: `position` plus the pet's offset turned by the yaw of `rotation`.
  void SetStandbyPosition(engine::Vec3 position, engine::Quat rotation);
  /// The saved disc level plus 1 for a pet with a record, else the rival's level.
  int GetDiskLevel() const;
  void IncreaseGratificationPoint(FlyingDiskClass distanceClass, CatchObjectToy::RESULTTYPE result);
  /// The jump whose peak meets the disc's catch point; a pounce, perhaps of zeros, when no jump does.
  ShibaDogDatas::JumpData GetJumpTrigger(bool& pounce) const;
  static float LimitFollowSpeed(float mps) { return std::min(mps, kFastestRun); }

 protected:
  engine::Routine MoveBasePositionRoutine() override;
  engine::Routine FollowCurrentObjectRoutine() override;
  engine::Routine CatchCurrentObjectRoutine() override;

 private:
  engine::Routine OnSetStandbyPosition();
  engine::Routine CheckJostleOff();
  engine::Routine OnFoulStop();
  engine::Routine JumpRoutine(bool high, float highValue, float jumpTime, float speed);
  /// The jump's time is up: it plays slower each frame; false once it is down to its own pace.
  bool SlowJump(float& speed);
  /// A frame of the jump with the disc near the mouth, which has `moved` since the last: a held disc follows the
  /// mouth, one within reach is caught or, after a failed or foul throw, struck away. True where it was struck.
  bool MeetDiscInJump(engine::Vec3 mouth, engine::Vec3 moved, bool success, float scale);
  /// Turns the neck toward the attention now and then, as a pet that keeps an eye on things.
  void StepNeck(float& countDown);
  void SetJostleColliders(bool enabled);

  engine::Vec3 _standbyPosition{0};
  bool _resetLocationMode = true;
  int _gameDiskLevel = 15;
  int _gameAnimalType = CatchObjectToy::kHandCatcher;
};

}  // namespace game

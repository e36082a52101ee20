#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class CatToyFeather;
class CatToyFeatherTemptSettings;

/// The wand on each feather model. It hangs in front of the camera rig, turned by the player's drag, rests or tempts,
/// measures how its attention point moves and turns that into tempt points, takes the cat's swats, and sways its
/// dangling end (the animator's "horizontal" and "vertical") from its swings and from hits.
///
/// It moves nothing until the mode has bound it with `SetFeatherData`, so that a shop may show the same model.
class CatToyFeatherObject final : public engine::Component {
 public:
  enum class SOUNDFEATHER { NORMAL, LEVEL1, LEVEL2, LEVEL3, LEVEL4, LEVEL5 };

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  /// Where the cat looks and whose motion counts; the wand's own node when it has none.
  engine::Ref<engine::Node> AttentionLocation;
  /// Where a swat lands.
  engine::Ref<engine::Node> HitLocation;
  float AvoidanceRange = 0.3f;         ///< Metres of a dodge, in the camera's frame.
  float AvoidanceContinueTime = 0.5f;  ///< Seconds that a dodge is held.
  SOUNDFEATHER SoundType = SOUNDFEATHER::NORMAL;

  int ToyID() const { return _toyID; }
  bool IsStandby() const { return _isStandby; }
  bool IsHitted() const { return _isHitted; }

  /// Binds the wand to the mode and places it at once, at rest. `offset` is metres in the camera's frame before the
  /// cat's scale, and `standbyEuler` the rest orientation in degrees relative to the camera.
  void SetFeatherData(int toyId, engine::Ref<engine::Node> pet, engine::Ref<CatToyFeather> mode, engine::Vec3 offset,
                      engine::Vec3 standbyEuler, engine::Vec3 pinOffset);
  void SetTemptSettings(std::shared_ptr<CatToyFeatherTemptSettings> settings) { _temptSettings = std::move(settings); }
  /// Degrees from the drag, relative to the camera.
  void SetFeatherDirectionEuler(float pitch, float yaw) { _direction = {pitch, yaw, 0}; }
  void StartStandBy();
  void StartTemptaion();

  engine::Vec3 GetAttentionPosition() const;
  /// The points of the last motion that the cat has not yet taken, with 10 more when it was of the cat's favourite
  /// kind (a `FeatherActionType`).
  float PopLastTempValue(int favoriteAction);
  /// Forgets the last motion's points.
  void ClearLastTempValue() { _lastTemptAmount = 0; }

  engine::Vec3 GetBasePosition() const;
  engine::Quat GetBaseRotation() const;
  void SetObjectTransformInformation(engine::Vec3 position, engine::Quat rotation, engine::Vec3 scale);
  void SetObjectTransformPosRot(engine::Vec3 position, engine::Quat rotation);
  void SetObjectTransformRot(engine::Quat rotation);

  void Avoidance(float horizontal, float vertical);
  void ClearAvoidance();
  bool IsAvoidance() const { return _currentAvoidance != engine::Vec2(0); }

  /// A swat: false while the wand dodges. Otherwise plays the catch sound, marks the hit and gives where it landed.
  bool CallHit(engine::Vec3& hitPoint);
  void ClearHitted() { _isHitted = false; }
  void CallSwingSound();

 private:
  void Start() override;
  void LateUpdate() override;

  engine::Node& Moved() const;
  engine::Node* Frame() const;
  engine::Vec3 PetScale() const;
  void ChangeState(engine::Routine routine);

  engine::Routine OnStandBy();
  engine::Routine OnTemptaion();
  engine::Routine TurnToBase();
  engine::Routine OnSmoothDirection();
  engine::Routine OnSmoothAvoidance();
  engine::Routine OnTerminateAnimation();

  std::shared_ptr<CatToyFeatherTemptSettings> _temptSettings;
  engine::Ref<engine::Node> _targetAnimal;
  engine::Ref<engine::Animator> _myAnimator;
  engine::Ref<engine::AudioSource> _myAudioSource;
  engine::Vec3 _featherOffset{0, -0.04f, 0};
  engine::Ref<engine::Node> _pinObject;
  engine::Vec3 _pinOffset;
  int _toyID = 0;
  bool _bound = false;
  engine::Routine _currentState;
  bool _isStandby = true;
  engine::Vec3 _direction;
  engine::Quat _currentDirection{1, 0, 0, 0};
  engine::Quat _standbyDirection{1, 0, 0, 0};
  engine::Vec2 _avoidance;
  engine::Vec2 _avoidanceTime;
  engine::Vec2 _currentAvoidance;
  int _lastTemptType = 0;
  float _lastTemptAmount = 0;
  int _soundInterval = 0;
  bool _isHitted = false;
  bool _hittedTerminate = false;
  engine::Ref<CatToyFeather> _catToyFeather;
};

}  // namespace game

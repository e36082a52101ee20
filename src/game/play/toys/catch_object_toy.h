#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class Collider;
class RigidBody;
}  // namespace engine

namespace game {

/// Anything that the player throws and a pet catches: a ball, a bone, a disc. It is free, or held by one holder (a
/// pet's catch point or the player's hand), into whose pose it blends over a short time.
///
/// While held, its body is kinematic and its collider a trigger; whatever solid it then touches, other than a pet's
/// jostle colliders, stops being solid until the toy leaves it or is destroyed, so that a toy in a mouth never shoves
/// the furniture. Derived toys replace the flight model and the hold pose; the base keeps the rest.
class CatchObjectToy : public engine::Component {
 public:
  /// Catcher types 0 to 5 are the catching pet's breed (`typeInAnimal`); 6 is the player's hand.
  static constexpr int kCatcherTypes = 7;
  static constexpr int kHandCatcher = 6;

  /// How the toy sits in one kind of holder.
  struct CatchStatus {
    void Declare(engine::Fields& fields);

    float jawValue = 0;            ///< Jaw opening while a pet holds it: 0 shut, 1 the open bind pose.
    engine::Vec3 catchedPosition;  ///< Metres, in the holder's frame.
    engine::Vec3 catchedRotation;  ///< Degrees, Euler angles in the holder's frame.
  };

  enum class SOUNDTOY { NONE, LEVEL1, LEVEL2, LEVEL3, LEVEL4, LEVEL5, DUCK, SOFT, HARD, MEET };
  /// How a disc throw ended.
  enum class RESULTTYPE { EXCELLENT, SUCCESS, FAILED };

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  // Authored on the toy's model.

  std::vector<CatchStatus> CatchStatus_Dogs = std::vector<CatchStatus>(kCatcherTypes);  ///< By catcher type.
  /// Drag after a collision: x when the drag was 0, else the drag times y.
  engine::Vec2 DragCollection{0.25f, 1.05f};
  bool IsCustomGravity = false;
  engine::Vec3 CustomGravity;  ///< Metres per second squared, used when `IsCustomGravity`.
  SOUNDTOY SoundType = SOUNDTOY::NONE;

  int ToyID() const { return _toyID; }
  RESULTTYPE ResultType() const { return _resultType; }
  bool IsWarningFoul() const { return _isWarningFoul; }
  bool IsFoul() const { return _isFoul; }
  engine::Vec3 FoulPosition() const { return _foulPosition; }

  void SetToyID(int id) { _toyID = id; }
  /// Metres per frame over the last free frame.
  engine::Vec3 GetLastVelocity() const { return _lastVelocity; }

  /// Takes the toy into a holder. False, changing nothing, when it is held already; without a holder it lets go and
  /// answers false. `warp` puts it in place at once instead of blending.
  bool DoCatch(int animalType, engine::Ref<engine::Node> holdTransform, bool isRelative, bool warp);
  void DoRelease();
  /// Knocks a free toy away from `position` at `power` metres per second.
  void DoStrike(engine::Vec3 position, float power);
  bool IsCatchedMine(const engine::Node* catched) const { return _holdTransform && _holdTransform.Get() == catched; }
  float GetCatchedRange() const { return _catchedRange; }
  /// Horizontal metres from the throw, as far as it has come; the caught range while held relative, else 0.
  float GetNowFlyingRange() const;

  // What derived toys may replace.

  virtual engine::Vec3 ObjectPosition() const;
  /// Where the pets should run: the toy itself once it can be caught, else where it will land.
  virtual engine::Vec3 EstimatePosition() const;
  virtual float EstimateTime() const { return 0; }
  virtual engine::Vec3 GetGravity() const;
  /// Metres that a throw at 45 degrees with this launch speed covers from the toy's present height.
  virtual float GetBaseThrowRange(float power) const;
  virtual void SetFoulRange(float range, float warningRange);
  virtual void SetThrowPitch(float) {}
  virtual void SetThrowShift(float, float) {}
  /// `power` is the launch speed in metres per second for a room toy.
  virtual void ThrowObject(float power, float scale) { ThrowObject(power, RESULTTYPE::SUCCESS, scale); }
  virtual void ThrowObject(float power, RESULTTYPE type, float scale);
  virtual void CatchFailed() { _resultType = RESULTTYPE::FAILED; }
  virtual engine::Vec3 GetLandingPosition(engine::Vec3 basePosition, engine::Vec3 velocity) const;
  virtual void CalculationGroundPosition();
  virtual float GetJawValue() const;
  virtual engine::Vec3 GetCatchedRelativePosition();
  virtual engine::Quat GetCatchedRelativeRotation();
  virtual bool IsThrow() const { return _holdTransform && _holdLerp >= 1; }
  virtual bool IsCatched() const { return static_cast<bool>(_holdTransform); }
  virtual bool IsCanCatch() const { return true; }
  virtual bool IsTouchGround() const { return false; }
  virtual void PushHoldPosition(engine::Vec3 push) { _holdStartPosition += push; }

 protected:
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void CalcHoldPosition();
  /// The hold blend takes 1 / this seconds.
  virtual float GetHoldLerpScale() const { return 3; }
  virtual void OnAfterUpdate() {}
  virtual void OnPhysicsUpdate();
  virtual void OnDisposeInternal() {}
  virtual void OnContactEnterInternal(const engine::Collision&) {}
  virtual void OnZoneEnterInternal(engine::Collider& other);
  virtual void OnZoneStayInternal(engine::Collider& other) { OnZoneEnterInternal(other); }
  virtual void OnZoneExitInternal(engine::Collider& other);
  virtual void PlayCollisionSE();
  virtual void OnCatch(bool) {}
  virtual void OnRelease() {}
  virtual void OnStrike(engine::Vec3, float) {}

  const CatchStatus& CurrentStatus() const;
  /// Solid again, every collider that holding made a trigger.
  void RestoreStayColliders();

  int _toyID = 0;
  float _foulRange = 0;
  float _warningFoulRange = 0;
  engine::Ref<engine::Collider> _myCollider;
  engine::Ref<engine::RigidBody> _myBody;
  engine::Ref<engine::AudioSource> _myAudioSource;
  int _catchAnimalType = kHandCatcher;
  engine::Vec3 _holdStartPosition;
  engine::Quat _holdStartRotation{1, 0, 0, 0};
  engine::Ref<engine::Node> _holdTransform;
  float _holdLerp = 0;
  bool _isHoldRelative = true;
  engine::Vec3 _estimateGroundPosition;
  engine::Vec3 _beginThrowPosition;
  float _catchedRange = 0;
  RESULTTYPE _resultType = RESULTTYPE::SUCCESS;
  bool _isWarningFoul = false;
  bool _isFoul = false;
  engine::Vec3 _foulPosition;
  engine::Vec3 _lastPosition;
  engine::Vec3 _lastVelocity;
  bool _isHitSE = false;
  /// Only those that were solid when the held toy met them.
  std::vector<engine::Ref<engine::Collider>> _stayColliders;

 private:
  void Start() final;
  void Update() final;
  void LateUpdate() final;
  void OnDestroy() final;
  void OnCollisionEnter(const engine::Collision& collision) final;
  void OnTriggerEnter(engine::Collider& other) final { OnZoneEnterInternal(other); }
  void OnTriggerStay(engine::Collider& other) final { OnZoneStayInternal(other); }
  void OnTriggerExit(engine::Collider& other) final { OnZoneExitInternal(other); }
};

}  // namespace game

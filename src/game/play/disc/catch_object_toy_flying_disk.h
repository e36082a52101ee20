#pragma once

#include "game/play/toys/catch_object_toy.h"

namespace game {

/// The flying disc. From the throw until it touches something it follows a scripted curve in a tilted, turned frame
/// instead of the physics engine; at the throw it works out where the catching pet can meet it, at one of the heights
/// that the pet's jumps reach, and when. On contact it becomes an ordinary body. In flight it marks the throw foul once
/// it leaves the foul circle about the origin of the field.
///
/// The curve in the frame F of the throw, for a parameter t that runs from -h at the release through 0 at the top:
/// P(t) = peak + F * (-t^2 * tangentSlide, -t^2 * tangentPitch, t), h being half the throw's length in metres.
class CatchObjectToy_FlyingDisk final : public CatchObjectToy {
 public:
  void Declare(engine::Fields& fields) override;

  /// Degrees of roll in flight: x, negated, for a positive shift rate, y otherwise.
  engine::Vec2 ThrowRoll{-20, 20};

  engine::Vec3 EstimatePosition() const override;
  float EstimateTime() const override;
  /// The disc record's `distance` times the power; the power itself without a record.
  float GetBaseThrowRange(float power) const override;
  /// Degrees upward; a negative pitch spins the disc the other way.
  void SetThrowPitch(float pitch) override;
  /// `shift` in degrees of curve, `rate` from -1 to 1 for the roll.
  void SetThrowShift(float shift, float rate) override;
  using CatchObjectToy::ThrowObject;
  /// `power` is the throw range in metres, `scale` the catcher's size.
  void ThrowObject(float power, RESULTTYPE type, float scale) override;
  engine::Quat GetCatchedRelativeRotation() override { return _catchedRelativeRotation; }
  /// From the top of the curve on, or at once for a short throw; and wherever it lies once it is down, since a disc
  /// that another knocked down before its top would otherwise never be picked up.
  bool IsCanCatch() const override { return _shortRange || _passedTime >= 0 || IsTouchGround(); }
  /// The disc has left its scripted flight.
  bool IsTouchGround() const override;
  /// Units of the curve parameter a second.
  float GetFlySpeed() const { return _timeScale; }
  /// Seconds from the throw to the catch point, as worked out at the throw.
  float TotalTime() const { return _totalTime; }
  /// Where the catcher is to meet the disc, as worked out at the throw.
  engine::Vec3 CatchPoint() const { return _estimatePosition; }

 protected:
  void OnUpdate() override;
  void CalcHoldPosition() override;
  float GetHoldLerpScale() const override;
  void OnPhysicsUpdate() override;
  void OnContactEnterInternal(const engine::Collision& collision) override;
  void OnZoneEnterInternal(engine::Collider& other) override;
  void OnZoneStayInternal(engine::Collider&) override {}
  void OnZoneExitInternal(engine::Collider&) override {}
  void PlayCollisionSE() override {}
  void OnCatch(bool isPlayAudio) override;
  void OnRelease() override;
  void OnStrike(engine::Vec3 position, float power) override;

 private:
  /// A throw's length, and the turn in degrees that its sideways scatter gives it.
  struct Scatter {
    float length;
    float turn;
  };
  /// Draws the scatter of a throw of `power` from the disc's record; without one the throw goes straight.
  Scatter ScatterThrow(float power) const;
  /// Walks the flight curve from before its top for a point at a height that a pet of `scale` can catch at, which
  /// becomes the estimate; returns the curve's time there.
  float SearchCatchPoint(float h, float scale, bool superJump);
  engine::Vec3 CurvePoint(float t) const;

  float _throwShift = 0;
  float _throwPitch = 0;
  float _throwShiftRate = 0;
  float _rollDirection = 1;
  engine::Quat _throwDirection{1, 0, 0, 0};
  float _throwYaw = 0;
  float _tangentPitch = 0;
  float _tangentSlide = 0;
  float _timeScale = 0;
  float _estimateTime = 0;
  float _totalTime = 0;
  engine::Vec3 _estimatePosition{0};
  float _passedTime = 0;
  engine::Vec3 _peakPosition{0};
  engine::Vec3 _lastParabola{0};
  bool _shortRange = false;
  bool _flying = false;
  engine::Quat _catchedRelativeRotation{1, 0, 0, 0};
  bool _holdFIx = false;
};

}  // namespace game

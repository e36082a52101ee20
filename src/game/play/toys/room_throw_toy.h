#pragma once

#include "game/play/toys/catch_object_toy.h"

namespace game {

/// What the room's balls and bones share: a launch along the camera's heading, a spin until the first bounce, a
/// rolling drag that grows with each bounce, and a knock-away by a pouncing cat.
class RoomThrowToy : public CatchObjectToy {
 public:
  void SetThrowPitch(float pitch) override { _throwPitch = pitch; }
  void SetThrowShift(float shift, float) override { _throwShift = shift; }
  using CatchObjectToy::ThrowObject;
  void ThrowObject(float power, float scale) override;
  /// False from a throw until the first contact: the pets run to the landing estimate meanwhile.
  bool IsCanCatch() const override { return _isCanCatch; }

 protected:
  /// Degrees a second about each axis.
  virtual engine::Vec3 DrawSpin() const = 0;
  virtual void OnThrown() {}

  void OnContactEnterInternal(const engine::Collision& collision) override;
  void OnCatch(bool isPlayAudio) override;
  void OnStrike(engine::Vec3 position, float power) override;

  bool _throwedRoll = false;
  bool _isCanCatch = false;
  float _throwPitch = 0;  ///< Degrees; negative throws upwards.
  float _throwShift = 0;  ///< Degrees of yaw added to the camera's.

 private:
  engine::Routine OnThrowedRoll();
};

/// A ball: it spins about one axis in flight.
class CatchObjectToy_Sphere final : public RoomThrowToy {
 protected:
  engine::Vec3 DrawSpin() const override;
};

/// A bone. It tumbles in flight, and is taken by whichever end lies on the side that the hold pose expects.
class CatchObjectToy_Capsule final : public RoomThrowToy {
 public:
  engine::Vec3 GetCatchedRelativePosition() override;
  engine::Quat GetCatchedRelativeRotation() override;

 protected:
  engine::Vec3 DrawSpin() const override;
  void OnThrown() override;

 private:
  void CalcReverseDirection();

  bool _calcDirection = false;     ///< The mirror decision of this throw is made.
  bool _reverseDirection = false;  ///< The hold pose is mirrored.
};

}  // namespace game

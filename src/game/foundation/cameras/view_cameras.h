#pragma once

#include "engine/scene/node.h"
#include "game/foundation/widgets/gestures.h"

namespace game {

/// A camera that the player turns, slides over the floor and raises, within the room and short of its furniture.
class FreeCamera final : public engine::Component {
 public:
  enum class CtrlMode { Rotate, TrackMove, VerticalMove };

  /// Once a frame.
  void Exec(const SwipeInput& swipe, CtrlMode mode);
};

/// A fixed viewpoint, which the player can turn a little and pull in.
class RoomCameraController final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  /// Once a frame.
  void Exec(const SwipeInput& swipe, const PinchInOut& pinch);

 private:
  void Start() override;

  engine::Ref<engine::Node> _parent;
  float _dollyDistance = 1;
  float _yawMin = -40, _yawMax = 40;
  float _pitchMin = -15, _pitchMax = 15;
  float _moveSpeed = 3;
  float _rotationSpeed = 60;

  engine::Vec3 _initRot;
  float _dolly = 0;
  float _yaw = 0;
  float _pitch = 0;
  bool _initialized = false;
};

}  // namespace game

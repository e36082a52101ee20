#pragma once

#include "engine/scene/component.h"

namespace game {

/// Gives one body of a rope a gravity of its own instead of the world's, and tells how far it moved in the last frame.
class RopeCustomGravity final : public engine::Component {
 public:
  void SetCustomGravity(engine::Vec3 gravity) {
    _customGravity = gravity;
    _isCutomGravity = true;
  }
  void ResetCustomGravity() { _isCutomGravity = false; }
  bool IsCustom() const { return _isCutomGravity; }
  engine::Vec3 Gravity() const { return _customGravity; }
  /// Metres moved in the last frame, not divided by its time.
  engine::Vec3 GetLastVelocity() const { return _lastVelocity; }

  /// For the rope, once a frame with the body's new position.
  void Follow(engine::Vec3 position) {
    _lastVelocity = position - _lastPosition;
    _lastPosition = position;
  }

 private:
  bool _isCutomGravity = false;
  engine::Vec3 _customGravity{0};
  engine::Vec3 _lastPosition{0};
  engine::Vec3 _lastVelocity{0};
};

}  // namespace game

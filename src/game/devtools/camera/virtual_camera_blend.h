#pragma once

#include "engine/scene/component.h"

namespace game::devtools {

/// Sits on a camera and films what a virtual camera, its shot, frames: a track or a script moves the shot, and the
/// camera stays on it. Where the shot cuts away, the camera blends across to the new framing instead of jumping.
class VirtualCameraBlend final : public engine::Component {
 public:
  float blendTime = 0.6f;    ///< Seconds of a blend.
  float cutDistance = 0.5f;  ///< Metres that the shot moves in one frame to count as a cut.
  float cutAngle = 25;       ///< Degrees, likewise.

  /// The virtual camera, made at the first call; it starts where the camera stands.
  engine::Node& Shot();
  /// Seconds left of the blend under way, or 0.
  float Blending() const { return _blendLeft; }
  int Cuts() const { return _cuts; }

 private:
  void LateUpdate() override;
  void OnDestroy() override;

  engine::Ref<engine::Node> _shot;
  engine::Vec3 _lastShotPosition{0};
  engine::Quat _lastShotRotation{1, 0, 0, 0};
  engine::Vec3 _fromPosition{0};
  engine::Quat _fromRotation{1, 0, 0, 0};
  float _blendLeft = 0;
  int _cuts = 0;
};

}  // namespace game::devtools

#pragma once

#include "engine/core/math.h"
#include "engine/render/light_rig.h"

namespace engine {

/// Everything that drawing needs to know of a camera and its light.
struct View {
  Vec3 Position() const { return Vec3(cameraToWorld[3]); }

  /// A direction given as right, up and away from the camera.
  Vec3 ToWorld(const Vec3& direction) const { return glm::normalize(Vec3(cameraToWorld * Vec4(direction, 0.0f))); }

  /// The rim light always stands behind the subject, to the right.
  Vec3 RimDirection() const { return ToWorld({0.7f, 0.5f, 0.55f}); }

  Mat4 cameraToWorld{1.0f};  ///< Without scale.
  Mat4 projection{1.0f};     ///< To clip space with y up.
  LightRig light = LightRig::For(Daylight::noon);
  int furShells = 0;
  /// The picture's height as a part of the screen's 3D picture: a pet gets its fur shells by its size on the screen.
  float shareOfScreen = 1.0f;
  float time = 0.0f;
};

}  // namespace engine

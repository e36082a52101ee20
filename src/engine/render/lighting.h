#pragma once

#include <optional>

#include "engine/render/light_rig.h"
#include "engine/scene/component.h"

namespace engine {

/// The light of a scene: a time of day, and what the author changed about it. The one enabled last counts.
class Lighting final : public Component {
 public:
  /// The scene's light, or the studio's where the scene has none.
  static LightRig Current(Quat cameraRotation);

  /// Noon light from the upper left of the camera, whichever way it faces.
  static LightRig Studio(Quat cameraRotation);

  void SetPreset(Daylight preset) { _preset = preset; }
  /// Scales the light from the sky and the floor, not the key's.
  void SetAmbientIntensity(float intensity) { _ambientIntensity = intensity; }
  float AmbientIntensity() const { return _ambientIntensity; }

  LightRig Rig() const;

  void Declare(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Daylight _preset = Daylight::noon;
  float _ambientIntensity = 1.0f;
  std::optional<Vec3> _keyDirection;
  std::optional<Vec3> _key;
  std::optional<Vec3> _sky;
  std::optional<Vec3> _bounce;
  std::optional<Vec3> _rim;
};

}  // namespace engine

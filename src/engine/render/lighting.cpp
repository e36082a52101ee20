/*
 * Chooses the light for a view. Enabled components register themselves in a shared list; `Current`
 * takes the rig of the last one there, or the studio light if the list is empty.
 */
#include "engine/render/lighting.h"

#include "engine/scene/component_list.h"

namespace engine {
namespace {

ComponentList<Lighting> enabledLightings;

}  // namespace

ENGINE_COMPONENT(Lighting);

LightRig Lighting::Current(Quat cameraRotation) {
  const Lighting* newest = nullptr;
  enabledLightings.ForEach([&](const Lighting& lighting) { newest = &lighting; });
  return newest ? newest->Rig() : Studio(cameraRotation);
}

LightRig Lighting::Studio(Quat cameraRotation) {
  LightRig rig = LightRig::For(Daylight::noon);
  // Only the flattened view direction turns the light, so tilting the camera does not tilt the
  // key.
  rig.keyDirection = LookRotation(Flat(cameraRotation * kForward)) * rig.keyDirection;
  return rig;
}

LightRig Lighting::Rig() const {
  const LightRig preset = LightRig::For(_preset);
  // The order must match the fields of `LightRig`, since they share a type. The ambient intensity
  // scales the author's own sky and bounce too: 0.5 turns a sky of 0.55 into 0.275.
  return {_key.value_or(preset.key), _sky.value_or(preset.sky) * _ambientIntensity,
          _bounce.value_or(preset.bounce) * _ambientIntensity, _rim.value_or(preset.rim),
          Normalized(_keyDirection.value_or(preset.keyDirection))};
}

void Lighting::Declare(Fields& fields) {
  fields("preset", _preset);
  fields("ambientIntensity", _ambientIntensity);
  fields("keyDirection", _keyDirection);
  fields("key", _key);
  fields("sky", _sky);
  fields("bounce", _bounce);
  fields("rim", _rim);
}

void Lighting::OnEnable() { enabledLightings.Add(*this); }

void Lighting::OnDisable() { enabledLightings.Remove(*this); }

}  // namespace engine

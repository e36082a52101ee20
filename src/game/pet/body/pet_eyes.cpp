/*
 * Drives the eye shader from four control nodes. Start picks out the eye material on this node's
 * renderer, and each LateUpdate turns the controls' local positions into lid and gaze values for
 * it.
 */
#include "game/pet/body/pet_eyes.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "game/pet/body/animal_utils.h"

namespace game {
namespace {

using engine::Vec3;

/// Layers of motion add up, and may overshoot.
Vec3 ControlOf(const engine::Node& node) {
  return glm::clamp(node.LocalPosition() / PetEyes::kControlTravel, -1.0f, 1.0f);
}

/// Shut, smiling, worried.
engine::Vec4 LidOf(const engine::Node& node) {
  const Vec3 control = ControlOf(node);
  // A control lowered by its full travel has y = -1 and gives a shut value of 1. Negative z is cut
  // to 0, so it adds no smile.
  return {-control.y, std::max(control.z, 0.0f), control.x, 0};
}

}  // namespace

ENGINE_COMPONENT(PetEyes);

void PetEyes::Declare(engine::Fields& fields) {
  fields.Required("leftLid", _leftLid);
  fields.Required("rightLid", _rightLid);
  fields.Required("leftPupil", _leftPupil);
  fields.Required("rightPupil", _rightPupil);
}

void PetEyes::Start() {
  const auto renderer = GetNode().Get<engine::Renderer>();
  if (!renderer) return;
  for (const auto& material : renderer->OwnMaterials()) {
    // If several names match, the last one is kept.
    if (AnimalUtils::IsEyeMaterialName(material->Name())) _material = material;
  }
}

void PetEyes::LateUpdate() {
  if (!_material) return;
  _material->SetVector("_LeftLid", LidOf(*_leftLid));
  _material->SetVector("_RightLid", LidOf(*_rightLid));
  // The shader takes one gaze for both eyes, so pupils at 1 and 0 give 0.5.
  _material->SetVector("_Gaze", engine::Vec4((ControlOf(*_leftPupil) + ControlOf(*_rightPupil)) / 2.0f, 0));
}

}  // namespace game

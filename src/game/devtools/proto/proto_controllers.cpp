#include "game/devtools/proto/proto_controllers.h"

#include <cmath>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/pet/body/animal_utils.h"

namespace game::devtools {
namespace {

using engine::Input;
using engine::Key;
using engine::Vec3;

float Axis(Key negative, Key positive) {
  return (Input::KeyHeld(positive) ? 1.f : 0.f) - (Input::KeyHeld(negative) ? 1.f : 0.f);
}

constexpr float kStillStick = 0.01f;

}  // namespace

ENGINE_COMPONENT(ProtoCharacterController);
ENGINE_COMPONENT(ProtoTextureChanger);

void SetDamped(engine::Animator& animator, std::string_view name, float value, float damp, float seconds) {
  const float now = animator.GetFloat(name);
  const float share = damp <= 0 ? 1 : 1 - std::exp(-seconds / damp);
  animator.SetFloat(name, now + (value - now) * share);
}

void ProtoJoystickToEvents::FromStick(float h, float v, const engine::Node& root, const engine::Node& camera,
                                      float& speed, float& direction) {
  Vec3 view = camera.Forward();
  view.y = 0;
  const engine::Quat toView = engine::LookRotation(glm::length(view) > 1e-5f ? glm::normalize(view) : engine::kForward);
  const Vec3 stick = toView * Vec3(-h, 0, v);
  speed = std::min(glm::length(engine::Vec2(h, v)), 1.f);
  direction = 0;
  if (speed <= kStillStick) return;
  const Vec3 forward = root.Forward();
  const float lengths = glm::length(forward) * glm::length(stick);
  const float angle =
      lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(forward, stick) / lengths, -1.f, 1.f)));
  direction = (forward.z * stick.x - forward.x * stick.z < 0 ? -angle : angle) / 180;
}

void ProtoJoystickToEvents::GetLeftStickFromCam(const engine::Node& root, const engine::Node& camera, float& speed,
                                                float& direction) {
  FromStick(Axis(Key::A, Key::D), Axis(Key::S, Key::W), root, camera, speed, direction);
}

void ProtoJoystickToEvents::GetLeftStick(float& horizontal, float& vertical) {
  horizontal = -Axis(Key::A, Key::D);
  vertical = Axis(Key::S, Key::W);
}

void ProtoJoystickToEvents::GetRightStick(float& horizontal2, float& vertical2) {
  horizontal2 = Axis(Key::J, Key::L);
  vertical2 = Axis(Key::K, Key::I);
}

void ProtoCharacterController::Start() { ctrlTouchBody._animator = animator; }

void ProtoCharacterController::Update() {
  const auto camera = engine::Camera::Main();
  if (!animator || !myTransform || !camera) return;
  const float dt = engine::Time::Delta();
  ProtoJoystickToEvents::GetLeftStickFromCam(*myTransform, camera->GetNode(), speed, direction);
  ProtoJoystickToEvents::GetRightStick(horizontal2, vertical2);
  animator->SetFloat("TurnDirection", turnDirection);
  animator->SetFloat("JumpHeight", jumpHeight);
  animator->SetFloat("LeftRight", leftRight);
  if (Input::KeyDown(Key::F)) animator->SetTrigger(triggerName_Fire1);
  if (Input::KeyDown(Key::R)) animator->SetTrigger(triggerName_Fire2);
  if (Input::KeyDown(Key::T)) animator->SetTrigger(triggerName_Fire3);
  if (Input::KeyDown(Key::Space)) animator->SetTrigger(triggerName_Jump);
  // E holds the damped locomotion where it is.
  if (!Input::KeyHeld(Key::E)) {
    SetDamped(*animator, "Direction", directionSpeed * direction, 0.2f, dt);
    SetDamped(*animator, "Speed", speed, 0.1f, dt);
  }
  const int neck = animator->GetLayerIndex("Neck Layer Mask");
  if (neck >= 0) animator->SetLayerWeight(neck, std::min(std::abs(horizontal2) + std::abs(vertical2), 1.f));
  SetDamped(*animator, "NeckHorizontal", horizontal2, 0.2f, dt);
  SetDamped(*animator, "NeckVertical", -vertical2, 0.2f, dt);
  if (isSpeedTest) animator->SetFloat("Speed", speedTest);
}

void ProtoCtrlTouchBody::Do(float lr, float fb, float seconds) const {
  if (!_animator) return;
  SetDamped(*_animator, "TouchBodyLR", lr, 0.1f, seconds);
  SetDamped(*_animator, "TouchBodyFB", fb, 0.1f, seconds);
}

void ProtoCtrlGoodFeeling::Do(float goodfeeling, float seconds) const {
  if (_animator) SetDamped(*_animator, "GoodFeeling", 2 * goodfeeling, 0.1f, seconds);
}

void ProtoCtrlTwist::Do(float twist, float excite, float seconds) const {
  if (!_animator) return;
  SetDamped(*_animator, "Twist", twist, 0.1f, seconds);
  SetDamped(*_animator, "Excite", excite, 0.1f, seconds);
}

std::vector<std::shared_ptr<engine::Material>> ProtoTextureChanger::MaterialsOf(const std::string& role) const {
  std::vector<std::shared_ptr<engine::Material>> found;
  if (!myObj) return found;
  const std::string name = dogName + "_" + role;
  for (const auto& renderer : myObj->GetAllInChildren<engine::Renderer>()) {
    for (const auto& material : renderer->OwnMaterials()) {
      if (material && material->Name().starts_with(name)) found.push_back(material);
    }
  }
  return found;
}

void ProtoTextureChanger::Start() {
  SetTex();
  if (!dirtyTex) return;
  for (const std::string& role : {bodyMaterialName, furMaterialName}) {
    for (const auto& material : MaterialsOf(role)) material->SetTexture("_DirtyMap", dirtyTex);
  }
}

void ProtoTextureChanger::SetTex() {
  if (textures.empty() || !myObj) return;
  texNum = std::clamp(texNum, 0, static_cast<int>(textures.size()) - 1);
  for (const auto& material : MaterialsOf(bodyMaterialName))
    material->SetTexture(bodyTexAttributeName, textures[texNum]);
  for (const auto& material : MaterialsOf(furMaterialName)) material->SetTexture(furTexAttributeName, textures[texNum]);
  jumpToTexNum = false;
  texName = textures[texNum] ? textures[texNum]->Name() : "";
}

void ProtoTextureChanger::SetDirty() {
  for (const std::string& role : {bodyMaterialName, furMaterialName}) {
    for (const auto& material : MaterialsOf(role)) material->SetFloat(AnimalUtils::DIRTY_ID, dirtyValue);
  }
}

void ProtoTextureChanger::SetFurMask(bool isSetTex) {
  if (!furMaskTex) return;
  for (const auto& material : MaterialsOf(furMaterialName)) {
    material->SetTexture(AnimalUtils::FUR_MASK_ID, isSetTex ? furMaskTex : nullptr);
  }
}

void ProtoTextureChanger::Update() {
  const int count = static_cast<int>(textures.size());
  if (count > 0 && Input::KeyDown(Key::Up)) {
    texNum = (texNum + 1) % count;
    SetTex();
  }
  if (count > 0 && Input::KeyDown(Key::Down)) {
    texNum = (texNum - 1 + count) % count;
    SetTex();
  }
  if (jumpToTexNum) SetTex();
  SetDirty();
  SetFurMask(furMaskOn);
}

}  // namespace game::devtools

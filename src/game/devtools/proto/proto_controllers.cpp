/*
 * Reads keys as named axes and buttons, turns them into a pet's speed and signed turn, and eases
 * the animator's parameters towards them; a second component swaps textures on the pet's
 * materials. `ProtoCharacterController` samples the input into its public fields each frame, then
 * fires triggers and drives its helpers. The damped values are read back from the animator before
 * each step, so the helpers hold no easing state of their own.
 */
#include "game/devtools/proto/proto_controllers.h"

#include <cmath>
#include <optional>
#include <span>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/pet/body/animal_utils.h"

namespace game::devtools {
namespace {

using engine::Input;
using engine::Key;
using engine::Vec3;

// Gives -1, 0 or 1, and 0 when both keys are held. There is no ramp here; the smoothing is left to
// `SetDamped`.
float KeyAxis(Key negative, Key positive) {
  return (Input::KeyHeld(positive) ? 1.f : 0.f) - (Input::KeyHeld(negative) ? 1.f : 0.f);
}

struct NamedAxis {
  std::string_view name;
  Key negative, positive;
};
constexpr NamedAxis kAxes[] = {{"Horizontal", Key::A, Key::D},
                               {"Vertical", Key::S, Key::W},
                               {"Horizontal2", Key::J, Key::L},
                               {"Vertical2", Key::K, Key::I},
                               {"Z Axis", Key::U, Key::O}};

struct NamedKey {
  std::string_view name;
  Key key;
};
constexpr NamedKey kButtons[] = {
    {"Fire1", Key::F}, {"Fire2", Key::R}, {"Fire3", Key::T}, {"Jump", Key::Space}, {"LPress", Key::E}};
constexpr NamedKey kKeys[] = {{"up", Key::Up},       {"down", Key::Down},   {"left", Key::Left},
                              {"right", Key::Right}, {"space", Key::Space}, {"return", Key::Enter}};

std::optional<Key> Find(std::span<const NamedKey> table, std::string_view name) {
  const auto found = std::ranges::find(table, name, &NamedKey::name);
  if (found != table.end()) return found->key;
  return std::nullopt;
}

/// A named button, or a letter key by its lower-case name.
std::optional<Key> KeyNamed(std::string_view name) {
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
    // Needs the letters of `Key` to follow one another from A: "d" becomes `Key::A` + 3.
    return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'a'));
  }
  return Find(kKeys, name);
}

// At or below this speed the stick counts as released and its direction stays 0.
constexpr float kStillStick = 0.01f;

}  // namespace

ENGINE_COMPONENT(ProtoCharacterController);
ENGINE_COMPONENT(ProtoTextureChanger);

// Closes a share of the gap that depends on elapsed time and not on the number of frames: with
// `damp` 0.1, one step of 0.1 s covers about 63 %, and so do two of 0.05 s. A `damp` of 0 or less
// sets the value at once and avoids the division.
void SetDamped(engine::Animator& animator, std::string_view name, float value, float damp, float seconds) {
  const float now = animator.GetFloat(name);
  const float share = damp <= 0 ? 1 : 1 - std::exp(-seconds / damp);
  animator.SetFloat(name, now + (value - now) * share);
}

void ProtoJoystickToEvents::FromStick(float h, float v, const engine::Node& root, const engine::Node& camera,
                                      float& speed, float& direction) {
  Vec3 view = camera.Forward();
  view.y = 0;
  // Only the camera's heading counts. One that looks straight up or down has none, and normalizing
  // a zero vector would give no usable rotation, so `kForward` stands in.
  const engine::Quat toView = engine::LookRotation(glm::length(view) > 1e-5f ? glm::normalize(view) : engine::kForward);
  const Vec3 stick = toView * Vec3(-h, 0, v);
  // Two keys at once give a length of 1.41, which is capped so that a diagonal is no faster than a
  // straight walk.
  speed = std::min(glm::length(engine::Vec2(h, v)), 1.f);
  direction = 0;
  if (speed <= kStillStick) return;
  const Vec3 forward = root.Forward();
  const float lengths = glm::length(forward) * glm::length(stick);
  // Rounding can push the cosine just past 1, where `acos` gives NaN; hence the clamp. The length
  // test avoids dividing by zero.
  const float angle =
      lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(forward, stick) / lengths, -1.f, 1.f)));
  // The sign comes from the vertical part of the cross product of forward and stick. With root and
  // camera both looking along +z, D gives the stick (-1, 0, 0) and a direction of -0.5, A gives
  // 0.5, and S gives 1.
  direction = (forward.z * stick.x - forward.x * stick.z < 0 ? -angle : angle) / 180;
}

float ProtoInput::Axis(std::string_view name) {
  if (name == "Mouse ScrollWheel") return Input::Wheel();
  const auto found = std::ranges::find(kAxes, name, &NamedAxis::name);
  return found == std::end(kAxes) ? 0 : KeyAxis(found->negative, found->positive);
}

bool ProtoInput::ButtonDown(std::string_view name) {
  const auto key = Find(kButtons, name);
  return key && Input::KeyDown(*key);
}

bool ProtoInput::ButtonHeld(std::string_view name) {
  const auto key = Find(kButtons, name);
  return key && Input::KeyHeld(*key);
}

bool ProtoInput::KeyDown(std::string_view name) {
  const auto key = KeyNamed(name);
  return key && Input::KeyDown(*key);
}

void ProtoJoystickToEvents::GetLeftStickFromCam(const engine::Node& root, const engine::Node& camera, float& speed,
                                                float& direction) {
  FromStick(ProtoInput::Axis("Horizontal"), ProtoInput::Axis("Vertical"), root, camera, speed, direction);
}

void ProtoJoystickToEvents::GetLeftStick(float& horizontal, float& vertical) {
  // Negated as in `FromStick`, but not turned by the camera.
  horizontal = -ProtoInput::Axis("Horizontal");
  vertical = ProtoInput::Axis("Vertical");
}

void ProtoJoystickToEvents::GetRightStick(float& horizontal2, float& vertical2) {
  horizontal2 = ProtoInput::Axis("Horizontal2");
  vertical2 = ProtoInput::Axis("Vertical2");
}

void ProtoJoystickToEvents::GetZAxis(float& zAxis) { zAxis = ProtoInput::Axis("Z Axis"); }

// The helpers take their references here, so `animator` and `myTransform` must be set before this
// runs; assigning them later does not reach the helpers.
void ProtoCharacterController::Start() {
  locomotion = {animator, myTransform};
  ctrlNeck = {animator};
  ctrlTouchBody = {animator};
}

void ProtoCharacterController::Update() {
  const auto camera = engine::Camera::Main();
  if (!animator || !myTransform || !camera) return;
  const float dt = engine::Time::Delta();
  joystickToEvents.GetLeftStickFromCam(*myTransform, camera->GetNode(), speed, direction);
  joystickToEvents.GetLeftStick(horizontal, vertical);
  joystickToEvents.GetRightStick(horizontal2, vertical2);
  joystickToEvents.GetZAxis(zAxis);
  // Written each frame without damping, so a change to these public fields shows on the next
  // update.
  animator->SetFloat("TurnDirection", turnDirection);
  animator->SetFloat("JumpHeight", jumpHeight);
  animator->SetFloat("LeftRight", leftRight);
  if (ProtoInput::ButtonDown("Fire1")) animator->SetTrigger(triggerName_Fire1);
  if (ProtoInput::ButtonDown("Fire2")) animator->SetTrigger(triggerName_Fire2);
  if (ProtoInput::ButtonDown("Fire3")) animator->SetTrigger(triggerName_Fire3);
  if (ProtoInput::ButtonDown("Jump")) animator->SetTrigger(triggerName_Jump);
  // Held, it keeps the damped locomotion where it is.
  if (!ProtoInput::ButtonHeld("LPress")) locomotion.Do(speed, directionSpeed * direction, dt);
  ctrlNeck.Do(horizontal2, vertical2, dt);
  // Comes after the locomotion so that the test speed overrides the damped one. When the test
  // ends, easing goes on from the test's value.
  if (isSpeedTest) animator->SetFloat("Speed", speedTest);
}

void ProtoCtrlLocomotion::Do(float speed, float direction, float seconds) const {
  if (!_animator) return;
  SetDamped(*_animator, "Direction", direction, 0.2f, seconds);
  SetDamped(*_animator, "Speed", speed, _speedDampTime, seconds);
}

void ProtoCtrlNeck::Do(float neckHorizontal, float neckVertical, float seconds) const {
  if (!_animator) return;
  const int neck = _animator->GetLayerIndex("Neck Layer Mask");
  // The weight follows the keys at once while the two angles below ease. Without that layer only
  // the weight is skipped.
  if (neck >= 0) _animator->SetLayerWeight(neck, std::min(std::abs(neckHorizontal) + std::abs(neckVertical), 1.f));
  SetDamped(*_animator, "NeckHorizontal", neckHorizontal, _horizontalDampTime, seconds);
  SetDamped(*_animator, "NeckVertical", -neckVertical, _verticalDampTime, seconds);
}

// Meant to be called each frame, with 0 as well, since a released touch eases back only while
// calls go on.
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

// Matches "Shiba_Fur" and "Shiba_Fur (Instance)", for example. No match gives an empty list, and
// the callers' loops then do nothing.
std::vector<std::shared_ptr<engine::Material>> ProtoTextureChanger::MaterialsOf(const std::string& role) const {
  std::vector<std::shared_ptr<engine::Material>> found;
  const std::string name = dogName + "_" + role;
  for (const auto& material : myMaterials) {
    if (material && (material->Name() == name || material->Name() == name + " (Instance)")) found.push_back(material);
  }
  return found;
}

// `myObj`, the textures and `dirtyTex` must be set before this runs: the materials are gathered
// and the dirt map is applied only here.
void ProtoTextureChanger::Start() {
  if (myObj) {
    for (const auto& renderer : myObj->GetAllInChildren<engine::Renderer>()) {
      for (const auto& material : renderer->OwnMaterials()) myMaterials.push_back(material);
    }
  }
  SetTex();
  if (!dirtyTex) return;
  for (const std::string& role : {bodyMaterialName, furMaterialName}) {
    for (const auto& material : MaterialsOf(role)) material->SetTexture("_DirtyMap", dirtyTex);
  }
}

void ProtoTextureChanger::SetTex() {
  if (textures.empty() || !myObj) return;
  // With 5 textures, 9 becomes 4 and -1 becomes 0, so a number set from outside cannot index past
  // the list.
  texNum = std::clamp(texNum, 0, static_cast<int>(textures.size()) - 1);
  for (const auto& material : MaterialsOf(bodyMaterialName))
    material->SetTexture(bodyTexAttributeName, textures[texNum]);
  for (const auto& material : MaterialsOf(furMaterialName)) material->SetTexture(furTexAttributeName, textures[texNum]);
  // Cleared only once a texture has been applied; while there are no textures the request stays
  // pending.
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
    // A null texture takes the mask off.
    material->SetTexture(AnimalUtils::FUR_MASK_ID, isSetTex ? furMaskTex : nullptr);
  }
}

void ProtoTextureChanger::Update() {
  const int count = static_cast<int>(textures.size());
  if (count > 0 && ProtoInput::KeyDown(inputKeyName1)) {
    texNum = (texNum + 1) % count;
    SetTex();
  }
  if (count > 0 && ProtoInput::KeyDown(inputKeyName2)) {
    // Adding `count` keeps the remainder from going negative: with 5 textures, 0 steps back to 4.
    // The test of `count` above also prevents a remainder by zero.
    texNum = (texNum - 1 + count) % count;
    SetTex();
  }
  if (jumpToTexNum) SetTex();
  // Applied each frame, so whoever sets `dirtyValue` or `furMaskOn` need not call anything.
  SetDirty();
  SetFurMask(furMaskOn);
}

}  // namespace game::devtools

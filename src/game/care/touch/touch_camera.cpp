/*
 * Moves the main camera through a touch session with two routines that share its transform. One
 * slot holds the current blend, either the approach or a change of view; the other holds the free
 * orbit, which skips its frames while a blend runs. A change of view ends by storing where the
 * framed bone was, and the orbit works from that stored pose. SetCommunicationTarget comes first,
 * since without a target the routines end at once.
 */
#include "game/care/touch/touch_camera.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/routine_slot.h"

namespace game {
namespace {

using engine::Node;
using engine::Quat;
using engine::Time;
using engine::Vec3;

constexpr float kFullTurn = 360;
constexpr float kSearchReach = 5;

Node& Eye() { return engine::Camera::Main()->GetNode(); }

// Gives 0 for +z and 90 for +x, in degrees. For (-1, 0, 0) atan2 yields -90, which Repeat wraps to
// 270.
float HeadingOf(Vec3 direction) {
  return engine::Repeat(std::atan2(direction.x, direction.z) * engine::kRadToDeg, kFullTurn);
}

float HeadingOf(const Node& node) { return node.EulerAngles().y; }

Quat Yaw(float heading) { return engine::Euler(0, heading, 0); }

/// Carries the camera from where it was when this was made to a goal that may move.
class Glide {
 public:
  explicit Glide(float seconds) : _seconds(seconds) {}

  bool IsComplete() const { return _blend >= 1; }

  void Step(Vec3 position, Quat rotation) {
    // Progress is linear and stops at 1. With 0.5 seconds and frames of 0.125 it gains a quarter
    // each time and is complete on the fourth step; after that Step puts the camera exactly on the
    // goal.
    _blend = std::min(_blend + Time::Delta() / _seconds, 1.0f);
    Eye().SetPosition(engine::Lerp(_position, position, _blend));
    Eye().SetRotation(engine::Lerp(_rotation, rotation, _blend));
  }

 private:
  float _seconds;
  float _blend = 0;
  // The start pose is read when the object is made, so assigning a new Glide restarts from
  // wherever the camera is now.
  Vec3 _position = Eye().Position();
  Quat _rotation = Eye().Rotation();
};

}  // namespace

ENGINE_COMPONENT(TouchCommunicationCamera);

void TouchCommunicationCamera::StanceSetting::Declare(engine::Fields& fields) {
  fields("CameraRotation", CameraRotation);
  fields("CameraOffset", CameraOffset);
  fields("CameraRange", CameraRange);
}

void TouchCommunicationCamera::Declare(engine::Fields& fields) {
  fields.Required("StanceSettings", StanceSettings);
  fields("TargetTransformName", TargetTransformName);
  fields("ChangingTime", ChangingTime);
  fields("CameraRollSpeed", CameraRollSpeed);
  fields("CameraEnableField", CameraEnableField);
}

void TouchCommunicationCamera::SetCommunicationTarget(engine::Ref<Node> pet) {
  engine::ClearRoutine(_changingCameraRoutine);
  engine::ClearRoutine(_updateFreeCameraRoutine);
  _targetAnimal = pet;
  _targetTransform = pet ? pet->Search(TargetTransformName) : nullptr;
  if (!_targetTransform) _targetTransform = pet;
  if (pet) engine::ReplaceRoutine(*this, _updateFreeCameraRoutine, FreeCameraRotate());
}

Vec3 TouchCommunicationCamera::StartApproachCamera(StancePattern stance, float range) {
  if (CameraEnableField) CameraEnableField->SetEnabled(true);
  const Vec3 spot = GetStartCameraPosition(range);
  if (CameraEnableField) CameraEnableField->SetEnabled(false);
  engine::ReplaceRoutine(*this, _changingCameraRoutine, OnApproachCamera(stance, spot, range));
  return spot;
}

// Tries in turn the camera's own place if the field lies under it, a sweep behind the camera, a
// sweep towards the pet, and the field's edge on the way to the world origin, which ignores the
// range. If nothing is hit, or without a field, the camera stays put. A found spot keeps the
// camera's height.
Vec3 TouchCommunicationCamera::GetStartCameraPosition(float range) const {
  constexpr float kAboveField = 2.5f;
  constexpr float kSweepHeight = 0.1f;
  const Vec3 camera = Eye().Position();
  if (!CameraEnableField) return camera;
  if (CameraEnableField->Raycast({{camera.x, kAboveField, camera.z}, -engine::kUp}, kSearchReach)) return camera;

  const Vec3 origin{camera.x, kSweepHeight, camera.z};
  std::optional<Vec3> spot = SweepForSpot(origin, HeadingOf(Eye()), -engine::kForward, range);
  if (!spot) {
    const float toPet = _targetAnimal ? HeadingOf(_targetAnimal->Position() - camera) : HeadingOf(Eye());
    spot = SweepForSpot(origin, toPet, engine::kForward, range);
  }
  if (!spot) {
    const engine::Ray toMiddle{origin, engine::Normalized(-engine::Flat(origin))};
    if (const auto hit = CameraEnableField->Raycast(toMiddle, kSearchReach)) spot = hit->point;
  }
  return spot ? Vec3(spot->x, camera.y, spot->z) : camera;
}

std::optional<Vec3> TouchCommunicationCamera::SweepForSpot(Vec3 origin, float heading, Vec3 way, float range) const {
  constexpr int kRays = 39;
  constexpr float kStepDegrees = 5;
  constexpr float kFar = 999;
  std::optional<Vec3> spot;
  float least = 0;
  for (int ray = 0; ray < kRays; ++ray) {
    if (const auto hit = CameraEnableField->Raycast({origin, Yaw(heading) * way}, kSearchReach)) {
      const float distance = _targetAnimal ? glm::length(engine::Flat(hit->point - _targetAnimal->Position())) : kFar;
      if (distance >= range && (!spot || distance < least)) {
        spot = hit->point;
        least = distance;
      }
    }
    // The heading swings to alternate sides: 0, +5, -5, +10, -10 and so on, up to 95 degrees
    // either way with 39 rays. The step grows by 5 each time because it has to cross the middle
    // again.
    heading += static_cast<float>(ray + 1) * (ray % 2 == 0 ? kStepDegrees : -kStepDegrees);
  }
  return spot;
}

/// Waits at the spot and watches the pet come. Once it is near, the camera keeps its distance, and stays in front of
/// a pet that comes head on.
engine::Routine TouchCommunicationCamera::OnApproachCamera(StancePattern stance, Vec3 spot, float range) {
  constexpr float kEyeHeight = 0.3f;
  constexpr float kDescentSeconds = 0.5f;
  constexpr float kCatchUpSeconds = 0.1f;
  constexpr float kJumpMetres = 0.05f;
  constexpr float kHeadOnDegrees = 30;
  // Taken once for the whole approach. With the default offset and a pet of size 1 it is 0.3 +
  // 0.25 = 0.55 metres above the pet's position.
  const float height = (kEyeHeight + Setting(stance).CameraOffset.y) * GetTargetScale();
  Glide glide(kDescentSeconds);
  Vec3 lastSpot = spot;
  bool isNear = false;
  bool isInFront = false;

  for (; _targetTransform; co_await engine::NextFrame()) {
    const Vec3 pet = _targetAnimal->Position();
    spot.y = pet.y + height;
    // A finished glide pins the camera to the spot, so a shift of more than 5 centimetres in a
    // frame would show as a jump; a short new glide smooths it.
    if (glide.IsComplete() && glm::distance(spot, lastSpot) > kJumpMetres) glide = Glide(kCatchUpSeconds);
    lastSpot = spot;
    glide.Step(spot, engine::LookRotation(Vec3(pet.x, _targetTransform->Position().y, pet.z) - spot));

    const Vec3 toSpot = engine::Flat(spot - pet);
    const Vec3 forward = Yaw(HeadingOf(*_targetAnimal)) * engine::kForward;
    // Both flags are settled once, on the first frame within twice the range (1.2 metres for a
    // range of 0.6), so a pet that turns later does not make the camera change sides.
    if (!isNear && glm::length(toSpot) < 2 * range) {
      isNear = true;
      isInFront = engine::Angle(toSpot, forward) < kHeadOnDegrees;
    }
    // The spot may stay farther off but comes no closer than the range: at 0.4 metres with a range
    // of 0.6 it is pushed back to 0.6. The next pass sets its height again.
    if (isNear) spot = pet + (isInFront ? forward : engine::Normalized(toSpot)) * std::max(glm::length(toSpot), range);
  }
}

void TouchCommunicationCamera::SetCameraSettings(StancePattern stance) {
  _relativeRotation = Setting(stance).CameraRotation;
  _relativeOffset = Setting(stance).CameraOffset * GetTargetScale();
  _relativeRange = GetCameraRelativeRange(stance);
}

void TouchCommunicationCamera::StartChangeCameraSettings(StancePattern stance, bool finish) {
  SetCameraSettings(stance);
  if (stance == StancePattern::STANCE_HIND) ResetRotationHorizontal();
  _finishedChangeCamera = finish;
  engine::ReplaceRoutine(*this, _changingCameraRoutine, OnChangeCameraSettings());
}

void TouchCommunicationCamera::StartResetCameraSettings() {
  _finishedChangeCamera = true;
  engine::ReplaceRoutine(*this, _changingCameraRoutine, OnChangeCameraSettings());
}

engine::Routine TouchCommunicationCamera::OnChangeCameraSettings() {
  Glide glide(ChangingTime);
  for (bool done = false; !done && _targetTransform; co_await engine::NextFrame()) {
    const Vec3 centre = _targetTransform->Position() + Yaw(HeadingOf(*_targetTransform)) * _relativeOffset;
    glide.Step(centre - OrbitRotation() * engine::kForward * _relativeRange, OrbitRotation());
    done = _finishedChangeCamera && glide.IsComplete();
  }
  if (!_targetTransform) co_return;
  // The orbit uses this frozen pose instead of the live bone, so the bone's animation does not
  // shake the view.
  _targetLastPosition = _targetTransform->Position() - _targetAnimal->Position();
  _targetLastRotation = Yaw(HeadingOf(*_targetTransform));
}

void TouchCommunicationCamera::ResetRotationHorizontal() {
  // Half a turn from the bone's heading makes the camera look back at the pet: for a heading of 30
  // the orbit is 210.
  if (_targetTransform) _freeRotationHorizontal = HeadingOf(*_targetTransform) + kFullTurn / 2;
}

void TouchCommunicationCamera::SetCameraActivate(bool active, bool freeRotation) {
  _activeCamera = active;
  if (active) _freeRotationHorizontal = engine::Repeat(HeadingOf(Eye()), kFullTurn);
  _freeRotateCamera = freeRotation;
}

Quat TouchCommunicationCamera::OrbitRotation() const {
  return engine::Euler(_relativeRotation + Vec3(0, _freeRotationHorizontal, 0));
}

engine::Routine TouchCommunicationCamera::FreeCameraRotate() {
  constexpr float kFartherFromTheSide = 0.5f;  // A pet is longer than it is wide.
  for (; _targetAnimal; co_await engine::NextFrame()) {
    if (!_activeCamera || IsChangingCamera()) continue;
    if (_freeRotateCamera) {
      // Holding both buttons gives 0. The right one lowers the heading: at 60 degrees a second, a
      // tenth of a second takes it from 10 to 4.
      const float input = static_cast<float>(FreeCameraRightRotate) - static_cast<float>(FreeCameraLeftRotate);
      _freeRotationHorizontal =
          engine::Repeat(_freeRotationHorizontal - Time::Delta() * CameraRollSpeed * input, kFullTurn);
    }
    const Vec3 centre = _targetAnimal->Position() + _targetLastPosition + _targetLastRotation * _relativeOffset;
    const float sideways = std::sin((_freeRotationHorizontal - HeadingOf(*_targetAnimal)) * engine::kDegToRad);
    // The sine is 0 when looking along the pet and 1 in size from the side, so a range of 0.6
    // becomes 0.9 at a right angle.
    const float range = (1 + std::abs(sideways) * kFartherFromTheSide) * _relativeRange;
    Eye().SetRotation(OrbitRotation());
    Eye().SetPosition(centre - OrbitRotation() * engine::kForward * range);
  }
}

}  // namespace game

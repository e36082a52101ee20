/*
 * Launches a toy along the camera's heading, turns it frame by frame until its first contact, and
 * changes its drag at each contact. A throw makes the collider solid and sets the velocity before
 * the subclass hook and the spin routine run. A contact clears the flag that the routine polls and
 * lets the toy be caught. The capsule also decides, once per throw, whether its hold pose is
 * mirrored.
 */
#include "game/play/toys/room_throw_toy.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/foundation/sound/audio.h"

namespace game {

ENGINE_COMPONENT(CatchObjectToy_Sphere);
ENGINE_COMPONENT(CatchObjectToy_Capsule);

namespace {

constexpr float kSpinMin = 540, kSpinMax = 720;  ///< Degrees a second.
constexpr float kStrikeLift = 0.05f;             ///< Metres that a strike lifts the toy off the floor.

float Spin() { return engine::Random::Range(kSpinMin, kSpinMax); }

/// Degrees; 0 for vectors too short to compare.
float AngleBetween(engine::Vec3 a, engine::Vec3 b) {
  const float lengths = std::sqrt(engine::SquaredLength(a) * engine::SquaredLength(b));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN; the clamp
  // prevents that.
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

}  // namespace

void RoomThrowToy::ThrowObject(float power, float scale) {
  CatchObjectToy::ThrowObject(power, RESULTTYPE::SUCCESS, scale);
  if (_myCollider) _myCollider->isTrigger = false;
  if (_myBody) {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    const float yaw = camera ? engine::Repeat(camera->GetNode().EulerAngles().y, 360) : 0;
    _myBody->drag = 0;
    // Pitch applies first and yaw second, so the shift turns the launch without changing its
    // height. With yaw 90, shift 0, pitch -30 and power 4, the velocity is 2 up and about 3.46
    // along +x.
    _myBody->velocity = engine::AngleAxis(yaw + _throwShift, engine::kUp) *
                        engine::AngleAxis(_throwPitch, engine::kRight) * engine::Vec3{0, 0, power};
    CalculationGroundPosition();
  }
  OnThrown();
  _isCanCatch = false;
  if (_myAudioSource && Audio::GameSE().toyThrow) _myAudioSource->PlayOneShot(Audio::GameSE().toyThrow);
  StartRoutine(OnThrowedRoll());
}

engine::Routine RoomThrowToy::OnThrowedRoll() {
  const engine::Vec3 spin = DrawSpin();
  _throwedRoll = true;
  while (_throwedRoll) {
    // Multiplying on the right turns the toy about its own axes. At 600 degrees a second and 60
    // frames a second, a step is 10 degrees.
    GetNode().SetRotation(GetNode().Rotation() * engine::Euler(spin * engine::Time::Delta()));
    co_await engine::NextFrame();
  }
}

void RoomThrowToy::OnContactEnterInternal(const engine::Collision&) {
  // Zero drag marks the first contact after a throw or strike. With DragCollection at (0.5, 2),
  // three contacts give 0.5, 1 and 2.
  if (_myBody) _myBody->drag = _myBody->drag == 0 ? DragCollection.x : _myBody->drag * DragCollection.y;
  _throwedRoll = false;
  _isCanCatch = true;
}

void RoomThrowToy::OnCatch(bool) {
  _isHoldRelative = true;
  // A trigger does not push other bodies, so the held toy stays out of collisions until
  // ThrowObject makes it solid again.
  if (_myCollider) _myCollider->isTrigger = true;
}

void RoomThrowToy::OnStrike(engine::Vec3 position, float power) {
  if (!_myBody) return;
  const float pitch = engine::Random::Range(-15.0f, -10.0f);
  const float yaw = engine::Random::Range(-15.0f, 15.0f);
  const engine::Vec3 away = GetNode().Position() - position;
  // A strike from the toy's own position has no direction to normalise; the zero vector then lifts
  // the toy without pushing it.
  engine::Vec3 dir = engine::SquaredLength(away) < 1e-10f ? engine::Vec3{0} : engine::Normalized(away);
  dir = engine::Euler(pitch, yaw, 0) * dir;
  GetNode().SetPosition(GetNode().Position() + engine::Vec3{0, kStrikeLift, 0});
  _myBody->drag = 0;
  _myBody->velocity = dir * power;
  _myBody->WakeUp();
}

engine::Vec3 CatchObjectToy_Sphere::DrawSpin() const { return {Spin(), 0, 0}; }

engine::Vec3 CatchObjectToy_Capsule::DrawSpin() const {
  const float x = Spin(), y = Spin(), z = Spin();
  return {x, y, z};
}

void CatchObjectToy_Capsule::OnThrown() {
  // The draws are named first because the evaluation order of call arguments is unspecified.
  const float x = engine::Random::Range(-90.0f, 90.0f), y = engine::Random::Range(-90.0f, 90.0f),
              z = engine::Random::Range(-90.0f, 90.0f);
  GetNode().SetRotation(engine::Euler(x, y, z));
  _calcDirection = false;
  _reverseDirection = false;
}

// Mirrors the hold when the toy's down end is nearer to the pose's up than its up end: at 120
// degrees for up, down is at 60, so it mirrors; a tie at 90 does not. The answer is kept until the
// next throw, so position and rotation agree even if the toy turns between the two calls.
void CatchObjectToy_Capsule::CalcReverseDirection() {
  if (_calcDirection) return;
  _calcDirection = true;
  const engine::Quat rotation = GetNode().Rotation();
  const engine::Vec3 ref = engine::Euler(CurrentStatus().catchedRotation) * engine::kUp;
  _reverseDirection = AngleBetween(rotation * -engine::kUp, ref) < AngleBetween(rotation * engine::kUp, ref);
}

engine::Vec3 CatchObjectToy_Capsule::GetCatchedRelativePosition() {
  CalcReverseDirection();
  engine::Vec3 position = CurrentStatus().catchedPosition;
  if (_reverseDirection) position.x = -position.x;
  return position;
}

engine::Quat CatchObjectToy_Capsule::GetCatchedRelativeRotation() {
  CalcReverseDirection();
  engine::Vec3 angles = CurrentStatus().catchedRotation;
  if (_reverseDirection) angles.z = -angles.z;
  return engine::Euler(angles);
}

}  // namespace game

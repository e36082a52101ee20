/*
 * Flies a thrown disc along a precomputed curve and hands it to the physics body on contact.
 * ThrowObject fixes the curve, its speed and the catch estimate from the pitch and shift stored
 * beforehand, so SetThrowPitch and SetThrowShift have to come first; OnUpdate then moves the node
 * along CurvePoint. The body's kinematic flag and the collider's trigger flag carry the state:
 * kinematic and trigger in flight, dynamic and solid after OnZoneEnterInternal or OnStrike, and
 * back again in OnRelease. Once held, the disc is blended toward its holder by CalcHoldPosition.
 */
#include "game/play/disc/catch_object_toy_flying_disk.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "game/content/master/master.h"
#include "game/foundation/sound/audio.h"
#include "game/pet/moves/shiba_dog_datas.h"

namespace game {

ENGINE_COMPONENT(CatchObjectToy_FlyingDisk);

namespace {

constexpr float kShortestThrow = 3;             ///< Metres: any throw flies at least this far.
constexpr float kShortThrow = 4;                ///< Below this a throw can be caught from its start.
constexpr float kFlySpeed = 2;                  ///< Curve units a second from `kShortThrow` on.
constexpr float kSearchStart = 0.8f;            ///< Of h: where the search for a catch point begins.
constexpr float kSearchStep = 0.033f;           ///< Seconds of flight between two points tried.
constexpr int kSearchPoints = 256;              ///< The search gives up after so many.
constexpr float kSpinRate = 720;                ///< Degrees a second.
constexpr float kBounceSpeed = 3;               ///< Metres a second off whatever ends the flight.
constexpr float kStrikeScatter = 30;            ///< Degrees either side of the push.
constexpr float kEdgeReach = 0.1f;              ///< Metres from the hold point to the disc's front edge.
constexpr float kFastHold = 10, kSlowHold = 3;  ///< Of the hold blend, a second.

float Radians(float degrees) { return degrees * engine::kDegToRad; }

void Play(const engine::Ref<engine::AudioSource>& source, const sounds::Clip& clip) {
  if (source && clip) source->PlayOneShot(clip);
}

}  // namespace

void CatchObjectToy_FlyingDisk::Declare(engine::Fields& fields) {
  CatchObjectToy::Declare(fields);
  fields("throwRoll", ThrowRoll);
}

float CatchObjectToy_FlyingDisk::GetBaseThrowRange(float power) const {
  const auto disc = _toyID >= 0 ? Master::Disc::GetParam(_toyID) : nullptr;
  return disc ? disc->distance * power : power;
}

// The sign steers the spin alone: -15 gives the curve 15 degrees upward and sets _rollDirection to
// -1.
void CatchObjectToy_FlyingDisk::SetThrowPitch(float pitch) {
  _throwPitch = std::abs(pitch);
  _rollDirection = pitch < 0 ? -1.0f : 1.0f;
}

void CatchObjectToy_FlyingDisk::SetThrowShift(float shift, float rate) {
  _throwShift = shift;
  _throwShiftRate = rate;
}

bool CatchObjectToy_FlyingDisk::IsTouchGround() const { return _myBody && !_myBody->isKinematic; }

// At t = -h this is the release point and at t = h a point 2h along the throw axis, because the
// squared terms cancel against those in _peakPosition.
engine::Vec3 CatchObjectToy_FlyingDisk::CurvePoint(float t) const {
  return _peakPosition + _throwDirection * engine::Vec3{-t * t * _tangentSlide, -t * t * _tangentPitch, t};
}

void CatchObjectToy_FlyingDisk::ThrowObject(float power, RESULTTYPE type, float scale) {
  CatchObjectToy::ThrowObject(power, type, scale);

  const Scatter scatter = ScatterThrow(power);
  // The floor keeps h at 1.5 or more, so the divisions by h and h * h below stay finite.
  const float x = std::max(scatter.length, kShortestThrow);
  // Both speeds meet at the limit, 0.35 * 4 + 0.6 = 2; the shortest throw of 3 m flies at 1.65.
  _timeScale = x < kShortThrow ? 0.35f * x + 0.6f : kFlySpeed;
  _shortRange = x < kShortThrow;

  const float e =
      type == RESULTTYPE::EXCELLENT ? engine::Random::Range(0.3f, 0.5f) * scale : std::max(scale - 1, 0.0f) * -0.05f;
  const float b = std::atan2(e, x) * engine::kRadToDeg;

  const float yaw = engine::Repeat(engine::EulerAngles(GetNode().Rotation()).y, 360);
  GetNode().SetRotation(engine::Euler(0, yaw, 0));
  _throwYaw = yaw;
  _throwDirection = engine::Euler(-b, _throwYaw + _throwShift + scatter.turn, 0);

  const float h = x / 2;
  _passedTime = -h;
  const engine::Vec3 start = GetNode().Position();
  // On a level axis the start height cancels out of the top, which lies at h * h * tan(pitch) +
  // h^0.25: h = 16 without pitch gives 2 m.
  _tangentPitch = std::tan(Radians(_throwPitch)) + (std::pow(h, 0.25f) - start.y) / (h * h);
  _tangentSlide = std::tan(Radians(_throwShift / h));
  // Solves CurvePoint(-h) = start for the peak, which has to be set before SearchCatchPoint walks
  // the curve.
  _peakPosition = start + _throwDirection * engine::Vec3{h * h * _tangentSlide, h * h * _tangentPitch, h};

  const float m = SearchCatchPoint(h, scale, /*superJump=*/type == RESULTTYPE::EXCELLENT);
  // Turns curve units into seconds: h = 5, m = 4 and a speed of 2 give 4.5 s.
  _totalTime = _estimateTime = (h + m) / _timeScale;
  _lastParabola = start;
  _flying = true;

  Play(_myAudioSource, Audio::GameSE().disc);
  _isWarningFoul = false;
  _isFoul = false;
}

// Offsets along and across the throw combine as a right triangle: d = 10 and l = 1 give a length
// of 10.05 and a turn of 5.7 degrees. The floor under d keeps the turn within 90 degrees either
// way.
CatchObjectToy_FlyingDisk::Scatter CatchObjectToy_FlyingDisk::ScatterThrow(float power) const {
  const auto disc = Master::Disc::GetParam(_toyID);
  if (!disc) {
    engine::LogWarning("フライングディクスのマスターデータが存在しません : {0}", _toyID);
    return {power, 0};
  }
  const float d = disc->distance * power + engine::Random::Range(-disc->verticalSlide / 2, disc->verticalSlide / 2);
  const float l = engine::Random::Range(-disc->horizontalSlide / 2, disc->horizontalSlide / 2);
  // The turn follows the lateral offset, so that the disc's sideways scatter shows in the direction it takes.
  return {std::sqrt(l * l + d * d), std::atan2(l, std::max(d, 1e-4f)) * engine::kRadToDeg};
}

// Tries points on the way down, from t = 0.8 * h: with h = 5 and a speed of 2 it starts at 4 and
// goes on by 0.066. If no point fits, _estimatePosition keeps the last one tried and the returned
// time lies one step beyond it.
float CatchObjectToy_FlyingDisk::SearchCatchPoint(float h, float scale, bool superJump) {
  float m = kSearchStart * h;
  for (int k = 0; k < kSearchPoints; ++k) {
    _estimatePosition = CurvePoint(m);
    m += _timeScale * kSearchStep;
    if (ShibaDogDatas::CheckHeightArea(_estimatePosition.y, scale, superJump)) return m - _timeScale * kSearchStep;
  }
  return m;
}

void CatchObjectToy_FlyingDisk::OnUpdate() {
  if (_holdTransform || IsTouchGround() || !_flying) return;
  const float delta = engine::Time::Delta();
  // Stored before the move, so that a contact can set the disc back to it and a foul is recorded
  // at the last place inside the circle.
  _lastParabola = GetNode().Position();
  _passedTime += delta * _timeScale;
  _estimateTime -= delta;
  GetNode().SetPosition(CurvePoint(_passedTime));

  // The spin reads its own yaw back from the rotation that the last step left.
  const float roll = _throwShiftRate * (_throwShiftRate > 0 ? -ThrowRoll.x : ThrowRoll.y);
  const float spin = engine::EulerAngles(GetNode().Rotation()).y + kSpinRate * delta * _rollDirection;
  GetNode().SetRotation(engine::Euler(0, _throwYaw, roll) * engine::Euler(0, spin, 0));

  const float distance = glm::length(engine::Flat(GetNode().Position()));
  // The foul latches until the next throw, so _foulPosition keeps the first crossing, while the
  // warning is worked out anew below. A range of 0 turns either check off.
  if (!_isFoul && _foulRange > 0 && distance >= _foulRange) {
    _isFoul = true;
    _foulPosition = _lastParabola;
  }
  _isWarningFoul = _warningFoulRange > 0 && distance >= _warningFoulRange;
}

// A follower is led to the top of the curve first, then to the catch point, and to the disc itself
// once the catch time has run out or physics has taken over.
engine::Vec3 CatchObjectToy_FlyingDisk::EstimatePosition() const {
  if (IsTouchGround() || _estimateTime < 0) return GetNode().Position();
  return IsCanCatch() ? _estimatePosition : _peakPosition;
}

// Before the top this is the time left to it: _passedTime = -5 at a speed of 2 gives 2.5 s. Before
// the first throw _passedTime is 0, so IsCanCatch holds and the zero _timeScale is not divided by.
float CatchObjectToy_FlyingDisk::EstimateTime() const {
  return IsCanCatch() ? _estimateTime : -_passedTime / _timeScale;
}

// Triggers are passed through unless they belong to a flying disc, so two discs can knock each
// other down.
void CatchObjectToy_FlyingDisk::OnZoneEnterInternal(engine::Collider& other) {
  if (_holdTransform || !_flying || (_myCollider && !_myCollider->isTrigger)) return;
  if (other.isTrigger && !other.GetNode().GetInParents<CatchObjectToy_FlyingDisk>()) return;
  const engine::Vec3 contact = GetNode().Position();
  // Steps back to the point before the contact, so that the body does not start out inside what it
  // hit.
  GetNode().SetPosition(_lastParabola);
  _flying = false;
  if (_myBody) {
    // Has to read the flag before the next line clears it.
    if (_myBody->isKinematic) Play(_myAudioSource, Audio::GameSE().discGround);
    _myBody->isKinematic = false;
    _myBody->useGravity = !IsCustomGravity;
    const engine::Vec3 away = contact - _lastParabola;
    // The disc goes on in the direction of its last step; a step too short to have a direction
    // leaves it at rest.
    _myBody->velocity = glm::length(away) < 1e-5f ? engine::Vec3{0} : engine::Normalized(away) * kBounceSpeed;
    _myBody->WakeUp();
  }
  if (_myCollider) _myCollider->isTrigger = false;
}

// The first contact sets the drag and later ones multiply it: a DragCollection of (1, 2) gives 1,
// 2, 4. OnRelease and OnStrike start the series again.
void CatchObjectToy_FlyingDisk::OnContactEnterInternal(const engine::Collision&) {
  if (!_myBody) return;
  _myBody->drag = _myBody->drag == 0 ? DragCollection.x : _myBody->drag * DragCollection.y;
}

void CatchObjectToy_FlyingDisk::OnPhysicsUpdate() {
  if (_myBody && !_myBody->isKinematic) _myBody->velocity += CustomGravity * engine::Time::Delta();
}

// Restores what a flight depends on: OnUpdate skips a dynamic body, and OnZoneEnterInternal
// ignores a solid collider.
void CatchObjectToy_FlyingDisk::OnRelease() {
  _flying = false;
  if (_myBody) {
    _myBody->isKinematic = true;
    _myBody->drag = 0;
  }
  if (_myCollider) _myCollider->isTrigger = true;
}

// Knocks the disc level, away from `position`; a striker on the same spot gives a yaw of 0 before
// the scatter.
void CatchObjectToy_FlyingDisk::OnStrike(engine::Vec3 position, float power) {
  if (!_myBody) return;
  _flying = false;
  if (_myCollider) _myCollider->isTrigger = false;
  const engine::Vec3 away = engine::Flat(GetNode().Position() - position);
  const float yaw =
      std::atan2(away.x, away.z) * engine::kRadToDeg + engine::Random::Range(-kStrikeScatter, kStrikeScatter);
  _myBody->isKinematic = false;
  _myBody->useGravity = !IsCustomGravity;
  _myBody->drag = 0;
  _myBody->velocity = engine::Euler(0, yaw, 0) * engine::Vec3{0, 0, power};
  _myBody->WakeUp();
  Play(_myAudioSource, Audio::GameSE().discCatch);
}

void CatchObjectToy_FlyingDisk::OnCatch(bool isPlayAudio) {
  _flying = false;
  _catchedRelativeRotation = engine::Euler(CurrentStatus().catchedRotation);
  if (isPlayAudio) {
    // A disc keeps its spin angle when a mouth takes it.
    _catchedRelativeRotation =
        _catchedRelativeRotation * engine::Euler(0, engine::EulerAngles(GetNode().Rotation()).y, 0);
    Play(_myAudioSource, Audio::GameSE().discCatch);
  }
  // Holding without the sound skips the ground tilt in CalcHoldPosition altogether.
  _holdFIx = !isPlayAudio;
}

float CatchObjectToy_FlyingDisk::GetHoldLerpScale() const {
  return IsTouchGround() || !_isHoldRelative ? kSlowHold : kFastHold;
}

// Needs _holdTransform set. The blend runs from the pose at the start of the hold to the holder's
// current pose, so it follows a moving holder.
void CatchObjectToy_FlyingDisk::CalcHoldPosition() {
  engine::Node& holder = *_holdTransform;
  const engine::Quat holderRotation = holder.Rotation();
  const engine::Vec3 p = _isHoldRelative ? GetCatchedRelativePosition() : engine::Vec3{0};
  const engine::Vec3 target = holder.Position() + holderRotation * p;
  const engine::Quat targetRotation =
      holderRotation * (_isHoldRelative ? _catchedRelativeRotation : engine::Quat{1, 0, 0, 0});
  if (_holdLerp < 1) _holdLerp = std::min(_holdLerp + engine::Time::Delta() * GetHoldLerpScale(), 1.0f);
  engine::Vec3 position = engine::Lerp(_holdStartPosition, target, engine::Clamp01(_holdLerp));
  engine::Quat rotation = engine::Lerp(_holdStartRotation, targetRotation, _holdLerp);

  if (!_holdFIx) {
    // Tilts the disc up while its front edge would be under the ground, as a dog lifts a disc that lies flat.
    const float g = CurrentStatus().catchedRotation.x;
    const float edge = (holderRotation * engine::Euler(g, 0, 0) * engine::Vec3{0, 0, kEdgeReach}).y;
    if (position.y + edge < 0) {
      const float depth = -(position.y + edge);
      const float reach = p.z + kEdgeReach;
      // A depth of 0.1 at a reach of 0.2 adds 30 degrees; from depth = reach on asin has no
      // answer, so the disc stands upright.
      const float extra = depth < reach ? std::asin(depth / reach) * engine::kRadToDeg : 90;
      // Reads where the disc is now in the holder's frame, before the new position is written, to
      // choose the way it tilts.
      const engine::Vec3 seen = glm::inverse(holderRotation) * (GetNode().Position() - holder.Position());
      const float sign = seen.z < 0 ? 1.0f : -1.0f;
      const engine::Quat tilted = holderRotation * engine::Euler(std::min(g + extra, 90.0f) * sign, 0, 0);
      position = engine::Lerp(_holdStartPosition, holder.Position() + tilted * p, engine::Clamp01(_holdLerp));
      position.y = std::max(position.y, 0.0f);
      rotation = engine::Lerp(_holdStartRotation, tilted * _catchedRelativeRotation, _holdLerp);
    } else {
      // With its edge clear of the ground once, the disc is not tilted again until OnCatch resets
      // the flag.
      _holdFIx = true;
    }
  }
  GetNode().SetPosition(position);
  GetNode().SetRotation(rotation);
}

}  // namespace game

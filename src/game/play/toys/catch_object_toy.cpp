/*
 * Moves a toy between free motion and a holder's grip, and plays its impact sounds. Whether
 * _holdTransform is set steers most steps: Update adds custom gravity to a loose body, and
 * LateUpdate places a held toy once the frame's updates are done. DoCatch records the pose from
 * which CalcHoldPosition blends; DoRelease gives the body back to physics, and ThrowObject builds
 * on it. Colliders met while held gather in _stayColliders, which release and destruction empty
 * again.
 */
#include "game/play/toys/catch_object_toy.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/foundation/sound/audio.h"
#include "game/pet/body/jostle.h"

namespace game {

namespace {

constexpr float kRearmHeight = 0.1f;  ///< Metres: a toy sounds again only after it has risen this high.

// An empty list gives null, which PlayCollisionSE takes as silence. The pointer leads into the
// list itself, so the list must outlive its use.
const sounds::Clip* RandomOf(const sounds::Clips& clips) {
  return clips.empty() ? nullptr : &clips[engine::Random::Range(0, static_cast<int>(clips.size()))];
}

}  // namespace

void CatchObjectToy::CatchStatus::Declare(engine::Fields& fields) {
  fields("jawValue", jawValue);
  fields("catchedPosition", catchedPosition);
  fields("catchedRotation", catchedRotation);
}

void CatchObjectToy::Declare(engine::Fields& fields) {
  Component::Declare(fields);
  fields.Required("catchStatus", CatchStatus_Dogs);
  fields("dragCollection", DragCollection);
  fields("isCustomGravity", IsCustomGravity);
  fields("customGravity", CustomGravity);
  fields("soundType", SoundType);
}

engine::Result<> CatchObjectToy::Validate() const {
  // CurrentStatus clamps its index to 0 to 6 but does not look at the size, so a shorter list
  // would be read past its end.
  if (std::ssize(CatchStatus_Dogs) != kCatcherTypes) {
    return engine::Error{"catchStatus needs seven hold poses: one for each of the six breeds, then the hand's"};
  }
  // The range and landing formulas also divide by this y, so it must not be zero.
  if (IsCustomGravity && CustomGravity.y >= 0) {
    return engine::Error{"customGravity must pull down, or the toy never lands and the pets wait for ever"};
  }
  return {};
}

void CatchObjectToy::Start() {
  _myCollider = GetNode().GetInChildren<engine::Collider>(engine::Inactive::Include);
  _myBody = GetNode().Get<engine::RigidBody>();
  _myAudioSource = GetNode().Get<engine::AudioSource>();
  if (_myAudioSource) _myAudioSource->group = &Audio::Mixer().se;
  // A catch may come before Start, when _myBody is still empty and DoCatch skips the body; the
  // held state is applied here instead.
  if (_holdTransform) {
    if (_myBody) _myBody->isKinematic = true;
    if (_myCollider) _myCollider->isTrigger = true;
  }
  _lastPosition = GetNode().Position();
  OnStart();
}

void CatchObjectToy::Update() {
  OnPhysicsUpdate();
  OnUpdate();
}

// Runs only for a loose body with the engine's gravity switched off, so the two gravities never
// add up.
void CatchObjectToy::OnPhysicsUpdate() {
  if (_myBody && !_myBody->isKinematic && !_myBody->useGravity)
    _myBody->velocity += CustomGravity * engine::Time::Delta();
}

void CatchObjectToy::LateUpdate() {
  const engine::Vec3 position = GetNode().Position();
  if (_holdTransform) {
    CalcHoldPosition();
  } else {
    _lastVelocity = position - _lastPosition;
  }
  // Read again, because CalcHoldPosition may have moved the toy; the first free frame then
  // measures its velocity from the place in the grip. While held, _lastVelocity keeps its last
  // free value.
  _lastPosition = GetNode().Position();
  _isHitSE = _isHitSE || _lastPosition.y > kRearmHeight;
  OnAfterUpdate();
}

void CatchObjectToy::OnDestroy() {
  RestoreStayColliders();
  OnDisposeInternal();
}

void CatchObjectToy::OnCollisionEnter(const engine::Collision& collision) {
  PlayCollisionSE();
  OnContactEnterInternal(collision);
}

const CatchObjectToy::CatchStatus& CatchObjectToy::CurrentStatus() const {
  // Out-of-range types take the nearest pose: 9 reads entry 6, the hand's, and -1 reads entry 0.
  return CatchStatus_Dogs[std::clamp(_catchAnimalType, 0, kCatcherTypes - 1)];
}

// Needs a holder. The offset turns with the holder but is not scaled by its size; a hold that is
// not relative sits exactly on the holder's origin.
void CatchObjectToy::CalcHoldPosition() {
  engine::Node& holder = *_holdTransform;
  const engine::Quat holderRotation = holder.Rotation();
  engine::Vec3 offset{0};
  engine::Quat target = holderRotation;
  if (_isHoldRelative) {
    offset = holderRotation * GetCatchedRelativePosition();
    target = holderRotation * GetCatchedRelativeRotation();
  }
  const engine::Vec3 place = holder.Position() + offset;
  // The goal is worked out anew each frame, so the blend ends on a moving holder. With scale 3 and
  // frames of 1/60 s, each adds 0.05 and the blend takes 20 frames.
  if (_holdLerp < 1) {
    _holdLerp = std::min(_holdLerp + engine::Time::Delta() * GetHoldLerpScale(), 1.0f);
    GetNode().SetPosition(engine::Lerp(_holdStartPosition, place, engine::Clamp01(_holdLerp)));
    GetNode().SetRotation(engine::Lerp(_holdStartRotation, target, _holdLerp));
  } else {
    GetNode().SetPosition(place);
    GetNode().SetRotation(target);
  }
}

bool CatchObjectToy::DoCatch(int animalType, engine::Ref<engine::Node> holdTransform, bool isRelative, bool warp) {
  if (_holdTransform) return false;
  if (!holdTransform) {
    DoRelease();
    return false;
  }
  _catchAnimalType = animalType;
  _holdTransform = holdTransform;
  // Measured before the holder carries the toy off: thrown from (0, 1, 0) and caught at (3, 0.5,
  // 4), the range is 5.
  _catchedRange = glm::length(engine::Flat(GetNode().Position() - _beginThrowPosition));
  _isHoldRelative = isRelative;
  _holdStartPosition = GetNode().Position();
  _holdStartRotation = GetNode().Rotation();
  // At 1, CalcHoldPosition skips the blend, so the toy reaches its place at the next LateUpdate
  // and not within this call.
  _holdLerp = warp ? 1 : 0;
  if (_myBody) {
    _myBody->isKinematic = true;
    _myBody->velocity = {};
    _myBody->angularVelocity = {};
  }
  OnCatch(isRelative);
  return true;
}

void CatchObjectToy::DoRelease() {
  _holdTransform = {};
  RestoreStayColliders();  // The rule holds only while held; a free toy must find the room solid.
  if (_myBody) {
    _myBody->isKinematic = false;
    // With custom gravity the engine's own stays off, which is the condition OnPhysicsUpdate waits
    // for.
    _myBody->useGravity = !IsCustomGravity;
    // A body that physics has put to sleep would otherwise hang where it was let go.
    _myBody->WakeUp();
  }
  OnRelease();
}

// Frees the toy and marks where its range starts, but gives it no velocity; both numbers are
// ignored here.
void CatchObjectToy::ThrowObject(float, RESULTTYPE type, float) {
  DoRelease();
  _beginThrowPosition = GetNode().Position();
  _catchedRange = 0;
  _resultType = type;
}

float CatchObjectToy::GetNowFlyingRange() const {
  // The range is frozen at the catch, since the walk home would otherwise shrink it.
  if (_holdTransform) return _isHoldRelative ? _catchedRange : 0;
  return glm::length(engine::Flat(GetNode().Position() - _beginThrowPosition));
}

engine::Vec3 CatchObjectToy::ObjectPosition() const { return GetNode().Position(); }

// A derived toy that answers false to IsCanCatch must have CalculationGroundPosition run first, as
// the estimate is only a stored value.
engine::Vec3 CatchObjectToy::EstimatePosition() const {
  return IsCanCatch() ? GetNode().Position() : _estimateGroundPosition;
}

engine::Vec3 CatchObjectToy::GetGravity() const { return IsCustomGravity ? CustomGravity : engine::Physics::kGravity; }

// From height 0 with a gravity y of -10, power 10 gives 7.07 m/s forward for 1.41 s, so 10 metres.
float CatchObjectToy::GetBaseThrowRange(float power) const {
  const engine::Vec3 v = engine::Euler(-45, 0, 0) * engine::Vec3{0, 0, power};
  return v.z * std::abs(2 * (v.y + GetNode().Position().y) / GetGravity().y);
}

void CatchObjectToy::SetFoulRange(float range, float warningRange) {
  _foulRange = range;
  _warningFoulRange = warningRange;
}

engine::Vec3 CatchObjectToy::GetLandingPosition(engine::Vec3 basePosition, engine::Vec3 velocity) const {
  const float t = std::abs(2 * (basePosition.y + velocity.y) / GetGravity().y);
  return basePosition + velocity * t;
}

// A snapshot from the present velocity, to be taken again whenever that changes. A toy without
// body is expected to stay where it is.
void CatchObjectToy::CalculationGroundPosition() {
  _estimateGroundPosition =
      _myBody ? GetLandingPosition(GetNode().Position(), _myBody->velocity) : GetNode().Position();
}

float CatchObjectToy::GetJawValue() const { return CurrentStatus().jawValue; }

engine::Vec3 CatchObjectToy::GetCatchedRelativePosition() { return CurrentStatus().catchedPosition; }

engine::Quat CatchObjectToy::GetCatchedRelativeRotation() { return engine::Euler(CurrentStatus().catchedRotation); }

void CatchObjectToy::DoStrike(engine::Vec3 position, float power) {
  if (_holdTransform) return;
  // Arms the sound by force, so a strike is heard even on a toy that has not risen since its last
  // one.
  _isHitSE = true;
  PlayCollisionSE();
  OnStrike(position, power);
}

void CatchObjectToy::PlayCollisionSE() {
  // A toy that rolls or rattles on the floor stays quiet until LateUpdate sees it above
  // kRearmHeight.
  if (!_myAudioSource || !_isHitSE || _holdTransform) return;
  const sounds::GameSe& clips = Audio::GameSE();
  const sounds::Clip* clip = nullptr;
  switch (SoundType) {
    case SOUNDTOY::NONE:
      break;
    case SOUNDTOY::LEVEL1:
      clip = RandomOf(clips.toyLv1);
      break;
    case SOUNDTOY::LEVEL2:
      clip = RandomOf(clips.toyLv2);
      break;
    case SOUNDTOY::LEVEL3:
      clip = RandomOf(clips.toyLv3);
      break;
    case SOUNDTOY::LEVEL4:
      clip = RandomOf(clips.toyLv4);
      break;
    case SOUNDTOY::LEVEL5:
      clip = RandomOf(clips.toyLv5);
      break;
    case SOUNDTOY::DUCK:
      clip = RandomOf(clips.duck);
      break;
    case SOUNDTOY::SOFT:
      clip = &clips.toySoft;
      break;
    case SOUNDTOY::HARD:
      clip = &clips.toyHard;
      break;
    case SOUNDTOY::MEET:
      clip = RandomOf(clips.toyMeet);
      break;
  }
  if (clip && *clip) _myAudioSource->PlayOneShot(*clip);
  _isHitSE = false;
}

// Also reached from every stay report, so colliders that the toy already touched when it was
// caught are found too.
void CatchObjectToy::OnZoneEnterInternal(engine::Collider& other) {
  // Colliders that were triggers before must stay off the list, or the restore would turn them
  // solid.
  if (!_holdTransform || other.isTrigger || other.GetNode().Get<AnimalJostleCollider>()) return;
  if (std::ranges::find(_stayColliders, &other) != _stayColliders.end()) return;
  other.isTrigger = true;
  _stayColliders.emplace_back(&other);
}

void CatchObjectToy::OnZoneExitInternal(engine::Collider& other) {
  const auto found = std::ranges::find(_stayColliders, &other);
  if (found == _stayColliders.end()) return;
  other.isTrigger = false;
  _stayColliders.erase(found);
}

void CatchObjectToy::RestoreStayColliders() {
  // The list is emptied before the walk, so an exit report arriving meanwhile finds nothing to
  // erase. A collider destroyed in the meantime leaves an empty reference, which is passed over.
  for (const engine::Ref<engine::Collider>& collider : std::exchange(_stayColliders, {})) {
    if (collider) collider->isTrigger = false;
  }
}

}  // namespace game

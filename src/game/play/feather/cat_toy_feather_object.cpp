/*
 * Moves the wand with the camera's rig and turns its motion into tempt, sound and sway.
 * `SetFeatherData` binds it to a cat and a mode; from then on `LateUpdate` places it while no
 * state routine runs, and the temptation routine places it itself. Routines begun in `Start` run
 * beside these: they smooth the direction, smooth the dodge and drive the animator's sway. They
 * meet in shared fields, as the base position and rotation are built from the smoothed dodge and
 * direction.
 */
#include "game/play/feather/cat_toy_feather_object.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/foundation/sound/audio.h"
#include "game/play/feather/cat_toy_feather.h"
#include "game/play/feather/cat_toy_feather_camera.h"
#include "game/play/feather/cat_toy_feather_tempt_settings.h"

namespace game {

ENGINE_COMPONENT(CatToyFeatherObject);

namespace {

constexpr float kTurnRate = 10;             ///< Of a blend per second: a change of state turns the wand in 0.1 s.
constexpr float kDirectionRate = 540;       ///< Degrees per second that the wand follows the drag.
constexpr float kDodgeTilt = 60;            ///< Degrees of tilt at a full dodge.
constexpr float kDodgeRate = 3;             ///< Metres per second of the dodge's glide.
constexpr float kSwayRelax = 4;             ///< Of the sway per second, back to rest.
constexpr float kSwayPerDegree = 1 / 15.f;  ///< A swing of 15 degrees sways the end fully.
constexpr float kKickRate = 20;             ///< Of the sway per second while a hit kicks it.
constexpr float kKickDamping = -0.98f;      ///< A kick swings back, a little weaker each time.
constexpr float kKickDone = 0.6f;           ///< A kick weaker than this stops once the sway has crossed rest.

/// The class of motion that the cat's favourite kind of motion stands for; `Vertical` is a class never reported.
int FavouriteClass(int favoriteAction) {
  switch (favoriteAction) {
    case 0:  // Normal
      return CatToyFeatherTemptSettings::kNormal;
    case 1:  // Rapid
      return CatToyFeatherTemptSettings::kQuick;
    case 2:  // Slow
      return CatToyFeatherTemptSettings::kSlow;
    case 3:  // Vertical
      return 4;
    default:
      return -1;
  }
}

/// The kick's next strength: once the sway has passed it, it swings back.
void Kick(float& sway, float& power) {
  if (power == 0) return;
  sway += kKickRate * power * engine::Time::Delta();
  // A weak kick ends while the sway is still on the side it comes from, and the relaxing in
  // `OnTerminateAnimation` brings it to rest. Each turn keeps 98% of the strength, so from 1 it
  // takes 26 turns to fall below 0.6 (about 0.591).
  if ((power > 0 && power < kKickDone && sway < 0) || (power < 0 && power > -kKickDone && sway > 0)) {
    power = 0;
  } else if ((power < 0 && sway < power) || (power > 0 && sway > power)) {
    power *= kKickDamping;
  }
}

float NewKick(float power) {
  // A hit during a kick restores full strength without changing its direction; from rest the side
  // is drawn at random.
  if (power > 0) return 1;
  if (power < 0) return -1;
  return engine::Random::Range(-1.0f, 1.0f) < 0 ? -1.0f : 1.0f;
}

}  // namespace

void CatToyFeatherObject::Declare(engine::Fields& fields) {
  Component::Declare(fields);
  fields.Required("attentionLocation", AttentionLocation);
  fields.Required("hitLocation", HitLocation);
  fields("avoidanceRange", AvoidanceRange);
  fields("avoidanceContinueTime", AvoidanceContinueTime);
  fields("soundType", SoundType);
}

engine::Result<> CatToyFeatherObject::Validate() const {
  if (AvoidanceRange <= 0) return engine::Error{"avoidanceRange must be above 0: it divides the dodge's tilt"};
  // A drag of 25 degrees must move the attention point by a motion's length, or the cat is never tempted.
  constexpr float kSmallestReach = 0.24f;
  // On an arm of 0.24 m, a turn of 25 degrees moves the end by 2 x 0.24 x sin 12.5 degrees, about
  // 0.104 m.
  if (AttentionLocation && glm::length(AttentionLocation->Position() - GetNode().Position()) < kSmallestReach) {
    return engine::Error{"attentionLocation lies less than 0.24 m from the wand's pivot, so a drag hardly moves it"};
  }
  return {};
}

void CatToyFeatherObject::Start() {
  _myAnimator = GetNode().GetInChildren<engine::Animator>();
  _myAudioSource = GetNode().GetInChildren<engine::AudioSource>();
  if (_myAudioSource) _myAudioSource->group = &Audio::Mixer().se;
  StartRoutine(OnSmoothDirection());
  StartRoutine(OnSmoothAvoidance());
  StartRoutine(OnTerminateAnimation());
}

engine::Node& CatToyFeatherObject::Moved() const { return _pinObject ? *_pinObject : GetNode(); }

engine::Node* CatToyFeatherObject::Frame() const {
  if (_catToyFeather && _catToyFeather->FeatherCamera() && _catToyFeather->FeatherCamera()->MainCameraParent()) {
    return _catToyFeather->FeatherCamera()->MainCameraParent().Get();
  }
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  return camera ? &camera->GetNode() : nullptr;
}

engine::Vec3 CatToyFeatherObject::PetScale() const {
  return _targetAnimal ? _targetAnimal->WorldScale() : engine::Vec3(1);
}

engine::Vec3 CatToyFeatherObject::GetBasePosition() const {
  const engine::Node* frame = Frame();
  if (!frame) return GetNode().Position();
  // Offset and dodge grow with the wand: at scale 1.5 an offset of 0.2 lies 0.3 out along the
  // frame's axes. The dodge shifts the wand sideways and up or down, not in depth.
  const float s = GetNode().LocalScale().x;
  const engine::Vec3 local{s * (_featherOffset.x + _currentAvoidance.x), s * (_featherOffset.y + _currentAvoidance.y),
                           s * _featherOffset.z};
  return frame->Position() + frame->Rotation() * local;
}

engine::Quat CatToyFeatherObject::GetBaseRotation() const {
  const engine::Node* frame = Frame();
  const engine::Quat turn = _isStandby ? _standbyDirection : _currentDirection;
  return frame ? frame->Rotation() * turn : turn;
}

void CatToyFeatherObject::SetObjectTransformInformation(engine::Vec3 position, engine::Quat rotation,
                                                        engine::Vec3 scale) {
  // With a pin, the pin takes the pose and the wand hangs from it by `_pinOffset`. The scale goes
  // to the wand either way, so the pin keeps its own.
  if (_pinObject) {
    _pinObject->SetPosition(position);
    _pinObject->SetRotation(rotation);
    GetNode().SetLocalPosition(_pinOffset);
  } else {
    GetNode().SetPosition(position);
    GetNode().SetRotation(rotation);
  }
  GetNode().SetLocalScale(scale);
}

void CatToyFeatherObject::SetObjectTransformPosRot(engine::Vec3 position, engine::Quat rotation) {
  const engine::Vec3 world = GetNode().WorldScale();
  const engine::Vec3 parent = GetNode().Parent() ? GetNode().Parent()->WorldScale() : engine::Vec3(1);
  // Dividing by the parent's scale gives the local scale that keeps the size: world 1.2 under a
  // parent of 2 is 0.6.
  SetObjectTransformInformation(position, rotation, world / parent);
}

void CatToyFeatherObject::SetObjectTransformRot(engine::Quat rotation) { Moved().SetRotation(rotation); }

void CatToyFeatherObject::SetFeatherData(int toyId, engine::Ref<engine::Node> pet, engine::Ref<CatToyFeather> mode,
                                         engine::Vec3 offset, engine::Vec3 standbyEuler, engine::Vec3 pinOffset) {
  _catToyFeather = mode;
  if (_currentState) _currentState.Stop();
  _currentState = {};
  _targetAnimal = pet;
  _featherOffset = offset;
  _standbyDirection = engine::Euler(standbyEuler);
  _pinOffset = pinOffset;
  engine::Node* parent = GetNode().Parent();
  // A parent that holds the mode itself is no pin, as moving it would carry along everything below
  // it.
  _pinObject = parent && !parent->Get<CatToyFeather>() ? parent : nullptr;
  _isStandby = true;
  _bound = true;
  SetObjectTransformInformation(GetBasePosition(), GetBaseRotation(), PetScale());
  _toyID = toyId;
  _isHitted = false;
}

void CatToyFeatherObject::LateUpdate() {
  // An empty `_currentState` means that no routine moves the wand, which is why `OnStandBy` clears
  // it at its end.
  if (_bound && !_currentState) SetObjectTransformInformation(GetBasePosition(), GetBaseRotation(), PetScale());
}

void CatToyFeatherObject::ChangeState(engine::Routine routine) {
  if (_currentState) _currentState.Stop();
  _currentState = std::move(routine);
  StartRoutine(_currentState);
}

void CatToyFeatherObject::StartStandBy() {
  // Does nothing when already in standby, so repeated calls don't restart the turn.
  if (!_isStandby) ChangeState(OnStandBy());
}

void CatToyFeatherObject::StartTemptaion() {
  if (_isStandby) ChangeState(OnTemptaion());
}

engine::Routine CatToyFeatherObject::TurnToBase() {
  const engine::Quat from = Moved().Rotation();
  float lerp = 0;
  while (lerp < 1) {
    lerp = std::min(lerp + kTurnRate * engine::Time::Delta(), 1.0f);
    // The goal is read anew each frame, so the turn ends on the base rotation even if the camera
    // moves meanwhile. Only the rotation is written here.
    SetObjectTransformRot(engine::Lerp(from, GetBaseRotation(), lerp));
    co_await engine::NextFrame();
  }
}

engine::Routine CatToyFeatherObject::OnStandBy() {
  // Set before the turn, since `GetBaseRotation` picks its direction by this flag.
  _isStandby = true;
  co_await TurnToBase();
  _currentState = {};
}

engine::Routine CatToyFeatherObject::OnTemptaion() {
  _isStandby = false;
  co_await TurnToBase();
  // Read after the turn, so that turning into place isn't measured as a motion.
  engine::Vec3 last = GetAttentionPosition();
  if (_temptSettings) _temptSettings->Reset();
  for (;;) {
    const engine::Vec3 now = GetAttentionPosition();
    SetObjectTransformPosRot(GetBasePosition(), GetBaseRotation());
    if (_temptSettings) {
      // A dodge also moves the attention point. Clearing the measurement, and any amount not yet
      // fetched, keeps that from tempting the cat.
      if (IsAvoidance()) {
        _temptSettings->Reset();
        _lastTemptType = 0;
        _lastTemptAmount = 0;
      } else {
        float amount = 0;
        int motion = 0;
        const float travel = glm::length(now - last) * GetNode().LocalScale().x;
        if (_temptSettings->IsTemptation(travel, amount, motion)) {
          _lastTemptAmount = amount;
          _lastTemptType = motion;
          if (motion == CatToyFeatherTemptSettings::kQuick) CallSwingSound();
        }
      }
    }
    last = now;
    co_await engine::NextFrame();
  }
}

engine::Vec3 CatToyFeatherObject::GetAttentionPosition() const {
  return AttentionLocation ? AttentionLocation->Position() : GetNode().Position();
}

float CatToyFeatherObject::PopLastTempValue(int favoriteAction) {
  // An amount is handed out once: 15 of the favourite class comes back as 25, and the next call
  // gives 0 until a new motion is recognised.
  float value = _lastTemptAmount;
  if (value > 0 && FavouriteClass(favoriteAction) == _lastTemptType) value += 10;
  _lastTemptAmount = 0;
  return value;
}

engine::Routine CatToyFeatherObject::OnSmoothDirection() {
  float pitch = 0, yaw = 0;
  for (;;) {
    float dodgePitch = 0, dodgeYaw = 0;
    if (IsAvoidance()) {
      // Position over range is the share of a full dodge, so half way out tilts the wand by 30
      // degrees. It uses the gliding position, not the target, so the tilt grows and fades with
      // the glide.
      dodgePitch = -_currentAvoidance.y / AvoidanceRange * kDodgeTilt;
      dodgeYaw = _currentAvoidance.x / AvoidanceRange * kDodgeTilt;
    }
    const float step = kDirectionRate * engine::Time::Delta();
    pitch = engine::MoveTowards(pitch, _direction.x + dodgePitch, step);
    yaw = engine::MoveTowards(yaw, _direction.y + dodgeYaw, step);
    _currentDirection = engine::Euler(pitch, yaw, 0);
    co_await engine::NextFrame();
  }
}

engine::Routine CatToyFeatherObject::OnSmoothAvoidance() {
  for (;;) {
    const float dt = engine::Time::Delta();
    for (int axis = 0; axis < 2; ++axis) {
      // Each axis has its own time. When it runs out only the target returns to 0; the position
      // glides back at 3 m/s, 0.05 m in a frame of 1/60 s.
      _avoidanceTime[axis] = std::max(_avoidanceTime[axis] - dt, 0.0f);
      if (_avoidanceTime[axis] == 0) _avoidance[axis] = 0;
      _currentAvoidance[axis] = engine::MoveTowards(_currentAvoidance[axis], _avoidance[axis], kDodgeRate * dt);
    }
    co_await engine::NextFrame();
  }
}

void CatToyFeatherObject::Avoidance(float horizontal, float vertical) {
  const bool wasDodging = IsAvoidance();
  // A zero leaves its axis alone, so a dodge under way there goes on. Any other value sets the
  // side and starts that axis's time again.
  if (horizontal != 0) {
    _avoidance.x = engine::Sign(horizontal) * AvoidanceRange;
    _avoidanceTime.x = AvoidanceContinueTime;
  }
  if (vertical != 0) {
    _avoidance.y = engine::Sign(vertical) * AvoidanceRange;
    _avoidanceTime.y = AvoidanceContinueTime;
  }
  if (!wasDodging && (horizontal != 0 || vertical != 0)) {
    // The count is reset so that the sound of a new dodge isn't skipped; further calls during the
    // dodge add none.
    _soundInterval = 0;
    CallSwingSound();
  }
}

void CatToyFeatherObject::ClearAvoidance() {
  // Only targets and times are cleared, so the wand glides back instead of jumping.
  _avoidance = {};
  _avoidanceTime = {};
}

bool CatToyFeatherObject::CallHit(engine::Vec3& hitPoint) {
  // During a dodge the swat misses: `hitPoint` stays untouched and no kick starts.
  if (IsAvoidance()) return false;
  hitPoint = HitLocation ? HitLocation->Position() : GetNode().Position();
  if (_myAudioSource && Audio::GameSE().catchFeather) _myAudioSource->PlayOneShot(Audio::GameSE().catchFeather);
  _isHitted = true;
  _hittedTerminate = true;
  return true;
}

void CatToyFeatherObject::CallSwingSound() {
  if (!_myAudioSource) return;
  // Counts calls down so that not every motion is heard: after a count of 2 the next call is
  // silent and the one after it plays.
  if (--_soundInterval > 0) return;
  const auto& sounds = Audio::GameSE();
  const sounds::Clip* clip = nullptr;
  switch (SoundType) {
    case SOUNDFEATHER::NORMAL:
      clip = &sounds.feather;
      break;
    case SOUNDFEATHER::LEVEL1:
      clip = &sounds.soundFeatherLv1;
      break;
    case SOUNDFEATHER::LEVEL2:
      clip = &sounds.soundFeatherLv2;
      break;
    case SOUNDFEATHER::LEVEL3:
      clip = &sounds.soundFeatherLv3;
      break;
    case SOUNDFEATHER::LEVEL4:
      clip = &sounds.soundFeatherLv4;
      break;
    case SOUNDFEATHER::LEVEL5:
      clip = &sounds.soundFeatherLv5;
      break;
  }
  if (clip && *clip) _myAudioSource->PlayOneShot(*clip);
  _soundInterval = engine::Random::Range(1, 3);
}

engine::Routine CatToyFeatherObject::OnTerminateAnimation() {
  if (!_myAnimator) co_return;
  constexpr float kShortest = 0.00001f;
  float hor = _myAnimator->GetFloat("horizontal");
  float ver = _myAnimator->GetFloat("vertical");
  float hp = 0, vp = 0;
  engine::Vec3 last = GetAttentionPosition();
  for (;;) {
    const float dt = engine::Time::Delta();
    const engine::Vec3 now = GetAttentionPosition();
    hor = engine::MoveTowards(hor, 0, kSwayRelax * dt);
    ver = engine::MoveTowards(ver, 0, kSwayRelax * dt);

    const engine::Vec3 pin = Moved().Position();
    const auto flat = [&](engine::Vec3 point) {
      const engine::Vec3 along = engine::Flat(point - pin);
      // A point right above or below the pin has no direction, and normalizing it would spread NaN
      // into the sway.
      return glm::length(along) < kShortest ? engine::Vec3(0) : glm::normalize(along);
    };
    const engine::Vec3 a = flat(last), b = flat(now);
    const float angle = engine::Angle(a, b);
    // The turn about the pin since the last frame sways the end, with its side taken from the
    // cross product: 3 degrees change `hor` by 0.2. Apart from relaxing, `ver` is moved by kicks
    // alone.
    hor += glm::cross(a, b).y < 0 ? angle * kSwayPerDegree : -angle * kSwayPerDegree;

    if (_hittedTerminate) {
      hp = NewKick(hp);
      vp = NewKick(vp);
      _hittedTerminate = false;
    }
    Kick(hor, hp);
    Kick(ver, vp);

    hor = std::clamp(hor, -1.0f, 1.0f);
    ver = std::clamp(ver, -1.0f, 1.0f);
    _myAnimator->SetFloat("horizontal", hor);
    _myAnimator->SetFloat("vertical", ver);
    last = now;
    co_await engine::NextFrame();
  }
}

}  // namespace game

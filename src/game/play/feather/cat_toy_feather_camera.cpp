/*
 * Drives a rig that carries the main camera, in two phases that each run as a routine. Raycasts
 * first find a start on the allowed floor, and the approach routine holds the rig there, looking
 * at the cat as it comes closer. The feather routine then ties the rig to the cat and blends
 * between stances, which the setters only request through `_nextStance`. Both write the same rig,
 * so starting the second stops the first. They end at once unless `Initialize` has made the rig
 * and a cat is set.
 */
#include "game/play/feather/cat_toy_feather_camera.h"

#include <cmath>
#include <optional>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace game {

ENGINE_COMPONENT(CatToyFeatherCamera);

namespace {

using Stance = CatToyFeatherCamera::CameraStance;

constexpr float kRayLength = 5;        ///< Metres of each ray of the start's search.
constexpr float kAboveTheRoom = 2.5f;  ///< The height from which the first ray looks down.
constexpr float kSweepHeight = 0.1f;   ///< The sweeps run this high, through the allowed floor.
constexpr int kSweepSteps = 19;        ///< Each way from the first yaw, 5 degrees apart.
constexpr float kSweepStep = 5;
constexpr float kFarFromEverything = 999;
constexpr float kFollowTolerance = 0.05f;  ///< Metres that the goal may move before the camera sets out again.
constexpr float kFrontDegrees = 30;        ///< A camera within this of the cat's heading waits in front of it.
// Where the camera stands in front of the cat, it holds still until its place has moved by more than a hair, or its
// turn by more than a hair's angle, and then eases after it at `kCatchUp` of the way left a second, until it is within
// `kSettled` of its place again.
constexpr float kHair = 0.002f;
constexpr float kHairDegrees = 0.5f;
constexpr float kSettled = 0.0005f;
constexpr float kSettledDegrees = 0.15f;
constexpr float kCatchUp = 20;

// The result is the share of the way covered per second, so 2 takes 0.5 s, 10 takes 0.1 s and 15
// about 0.07 s. The slow return to standby must be tested first, as it matches the second test
// too.
float BlendSpeed(Stance from, Stance to) {
  if (from == Stance::STANCE_AVOIDANCE && to == Stance::STANCE_STANDBY) return 2;  // A slow sigh after the swat.
  if (to == Stance::STANCE_AVOIDANCE || from == Stance::STANCE_AVOIDANCE) return 15;
  return 10;
}

/// The rig's way from where it stood to a goal that may move on: `speed` of the way a second, then on the goal.
class Glide {
 public:
  Glide(const engine::Node& rig, float speed)
      : _fromPosition(rig.Position()), _fromRotation(rig.Rotation()), _speed(speed) {}

  bool Arrived() const { return _done >= 1; }

  void Step(engine::Node& rig, engine::Vec3 goal, engine::Quat goalRotation) {
    if (Arrived()) {
      rig.SetPosition(goal);
      rig.SetRotation(goalRotation);
      return;
    }
    // The blend runs from the fixed start pose to this frame's goal, so a goal that moves on is
    // still met when `_done` reaches 1.
    _done = std::min(_done + _speed * engine::Time::Delta(), 1.0f);
    rig.SetPosition(_fromPosition + (goal - _fromPosition) * _done);
    rig.SetRotation(engine::Lerp(_fromRotation, goalRotation, _done));
  }

 private:
  engine::Vec3 _fromPosition;
  engine::Quat _fromRotation;
  float _speed;
  float _done = 0;
};

/// The rig where it has arrived: it holds still while the cat and the tempt only stir, so that the room behind the
/// cat stands still and keeps its picture, and eases after its place once that has moved by more than a hair.
class Slack {
 public:
  Slack(engine::Vec3 position, engine::Quat rotation) : _position(position), _rotation(rotation) {}

  void Step(engine::Node& rig, engine::Vec3 goal, engine::Quat goalRotation) {
    const auto beyond = [&](float metres, float degrees) {
      // Measured from where the rig stands, not from the last goal, so a slow drift adds up and is
      // followed in the end.
      return glm::length(goal - _position) > metres || engine::Angle(_rotation, goalRotation) > degrees;
    };
    // The wider threshold starts the move and the narrower one ends it, so the rig doesn't start
    // and stop by turns at a single limit.
    if (!_following) _following = beyond(kHair, kHairDegrees);
    if (!_following) return;
    // The exponential makes the easing independent of the frame rate: at 1/60 s the share is 1 -
    // exp(-20/60), about 0.28.
    const float share = 1 - std::exp(-kCatchUp * engine::Time::Delta());
    _position += (goal - _position) * share;
    _rotation = engine::Slerp(_rotation, goalRotation, share);
    rig.SetPosition(_position);
    rig.SetRotation(_rotation);
    _following = beyond(kSettled, kSettledDegrees);
  }

 private:
  engine::Vec3 _position;
  engine::Quat _rotation;
  bool _following = false;
};

}  // namespace

void CatToyFeatherCamera::Declare(engine::Fields& fields) {
  Component::Declare(fields);
  fields("standbyPosition", StandbyPosition);
  fields("standbyRotation", StandbyRotation);
  fields("temptPosition", TemptPosition);
  fields("temptRotation", TemptRotation);
  fields("avoidancePosition", AvoidancePosition);
  fields("avoidanceRotation", AvoidanceRotation);
  fields.Required("cameraEnableField", CameraEnableField);
  fields("cameraPositionOffset", CameraPositionOffset);
}

engine::Result<> CatToyFeatherCamera::Validate() const {
  if (StandbyPosition.z >= 0 || TemptPosition.z >= 0 || AvoidancePosition.z >= 0) {
    return engine::Error{"every stance's position needs a negative z, in front of the cat"};
  }
  if (CameraEnableField) {
    const engine::Bounds bounds = CameraEnableField->WorldBounds();
    if (bounds.min.y > kSweepHeight || bounds.max.y < kSweepHeight || bounds.max.y >= kAboveTheRoom) {
      return engine::Error{
          "cameraEnableField must span the height 0.1, which the search sweeps, and stay below 2.5, from which it "
          "looks down"};
    }
  }
  return {};
}

float CatToyFeatherCamera::PetScale() const { return _targetAnimal ? _targetAnimal->WorldScale().x : 1; }

void CatToyFeatherCamera::Initialize() {
  _mainCamera = engine::Camera::Main();
  engine::Node& rig = engine::Node::Create("Camera Parent");
  _mainCameraParent = rig;
  if (!_mainCamera) return;
  engine::Node& camera = _mainCamera->GetNode();
  // The rig takes the camera's pose before it becomes the parent, so the view doesn't jump and
  // turning the rig from here on turns the view.
  rig.SetPosition(camera.Position());
  rig.SetRotation(camera.Rotation());
  camera.SetParent(&rig, engine::Keep::World);
}

void CatToyFeatherCamera::LateUpdate() {
  // Only while the camera still hangs under this rig; below another parent the offset would mean
  // another place.
  if (_mainCamera && _mainCameraParent && _mainCamera->GetNode().Parent() == _mainCameraParent.Get()) {
    _mainCamera->GetNode().SetLocalPosition(CameraPositionOffset);
  }
}

void CatToyFeatherCamera::OnDestroy() {
  if (_mainCamera && _mainCameraParent) {
    engine::Node& camera = _mainCamera->GetNode();
    // The camera leaves the rig before the rig is destroyed, and takes the rig's pose without
    // `CameraPositionOffset`.
    camera.SetParent(nullptr, engine::Keep::World);
    camera.SetPosition(_mainCameraParent->Position());
    camera.SetRotation(_mainCameraParent->Rotation());
  }
  if (_mainCameraParent) engine::Destroy(_mainCameraParent);
}

engine::Vec3 CatToyFeatherCamera::StartApproachCamera() {
  if (CameraEnableField) CameraEnableField->GetNode().SetActive(true);
  const engine::Vec3 start = GetStartCameraPosition(GetStandbyRange() * PetScale());
  if (CameraEnableField) CameraEnableField->GetNode().SetActive(false);
  if (_apporoachCamera) _apporoachCamera.Stop();
  _apporoachCamera = OnApproachCamera(start);
  StartRoutine(_apporoachCamera);
  return start;
}

// Tries in turn the rig's own place if the floor lies under it, a sweep behind the rig, a sweep
// towards the cat, and the way to the world's origin. If all fail, the present position comes
// back. Rays settle only x and z; the height stays. Only the sweeps heed `range`.
engine::Vec3 CatToyFeatherCamera::GetStartCameraPosition(float range) const {
  const engine::Vec3 p = _mainCameraParent ? _mainCameraParent->Position() : GetNode().Position();
  if (!CameraEnableField) return p;
  engine::Collider& field = *CameraEnableField;
  if (field.Raycast({{p.x, kAboveTheRoom, p.z}, {0, -1, 0}}, kRayLength)) return p;

  const engine::Vec3 origin{p.x, kSweepHeight, p.z};
  const auto sweep = [&](float yaw0, engine::Vec3 axis) -> std::optional<engine::Vec3> {
    std::optional<engine::Vec3> best;
    float bestDistance = 0;
    for (int i = 0; i < 2 * kSweepSteps + 1; ++i) {
      // The rays fan out from the middle: i = 0, 1, 2, 3, 4 gives 0, +5, -5, +10, -10 degrees, up
      // to 95 either way.
      const int step = (i + 1) / 2;
      const float yaw = yaw0 + (i % 2 == 1 ? 1.0f : -1.0f) * kSweepStep * static_cast<float>(step);
      const auto hit = field.Raycast({origin, engine::Euler(0, yaw, 0) * axis}, kRayLength);
      if (!hit) continue;
      const float d =
          _targetAnimal ? glm::length(engine::Flat(hit->point - _targetAnimal->Position())) : kFarFromEverything;
      // The hit nearest to the cat but not closer than `range` wins: with 0.6, hits at 0.5, 0.9
      // and 1.4 m give 0.9. On a tie the smaller turn stays, and so does the first hit when there
      // is no cat.
      if (d >= range && (!best || d < bestDistance)) {
        best = engine::Vec3{hit->point.x, p.y, hit->point.z};
        bestDistance = d;
      }
    }
    return best;
  };

  const float rigYaw = _mainCameraParent ? _mainCameraParent->EulerAngles().y : 0;
  if (const auto found = sweep(rigYaw, {0, 0, -1})) return *found;
  float towardPet = rigYaw;
  if (_targetAnimal) {
    const engine::Vec3 to = engine::Flat(_targetAnimal->Position() - p);
    if (engine::SquaredLength(to) > 0) towardPet = engine::EulerAngles(engine::LookRotation(to)).y;
  }
  if (const auto found = sweep(towardPet, {0, 0, 1})) return *found;
  const auto home = field.Raycast({origin, engine::Normalized(engine::Vec3{-p.x, 0, -p.z})}, kRayLength);
  return home ? engine::Vec3{home->point.x, p.y, home->point.z} : p;
}

engine::Routine CatToyFeatherCamera::OnApproachCamera(engine::Vec3 target) {
  if (!_targetAnimal || !_mainCameraParent) co_return;
  engine::Node& rig = *_mainCameraParent;
  const engine::Ref<engine::Node> spine = _targetAnimal->Search("Spine3");
  Glide glide(rig, 2);
  engine::Vec3 lastTarget = target;
  const float s = PetScale();
  const float height = s * StandbyPosition.y;
  const float range = s * std::abs(StandbyPosition.z);
  bool near = false, inFront = false;
  while (_targetAnimal) {
    const engine::Vec3 pet = _targetAnimal->Position();
    target.y = pet.y + height;
    // Once arrived, the glide puts the rig straight on the target, so a jump of more than 5 cm
    // between two frames gets a new blend of 0.1 s.
    if (glide.Arrived() && glm::length(target - lastTarget) > kFollowTolerance) glide = Glide(rig, 10);
    lastTarget = target;
    const engine::Vec3 lookAt = spine ? spine->Position() : pet;
    glide.Step(rig, target, engine::LookRotation(lookAt - target));

    const engine::Vec3 forward = engine::Normalized(engine::Flat(_targetAnimal->Forward()));
    const engine::Vec3 d = engine::Flat(target - pet);
    const float r = glm::length(d);
    // Decided once, when the target is first within twice the range of the cat (1.2 m at the
    // defaults), so a later turn of the cat can't switch the camera's side.
    if (!near && r < 2 * range) {
      near = true;
      inFront = engine::Angle(d, forward) < kFrontDegrees;
    }
    if (near) {
      // Away from the cat's heading, the target stays put while the cat closes in and backs off
      // along the same line once the distance would fall below `range`: 0.5 m becomes 0.6. In
      // front, it keeps the same distance but lies on the heading.
      const engine::Vec3 direction = inFront ? forward : (r > 0.00001f ? d / r : engine::Vec3(0));
      target = pet + direction * std::max(r, range);
    }
    co_await engine::NextFrame();
  }
}

void CatToyFeatherCamera::StartFeatherCamera() {
  if (_apporoachCamera) _apporoachCamera.Stop();
  _apporoachCamera = {};
  if (_featherCamera) _featherCamera.Stop();
  _featherCamera = OnFeatherCamera();
  StartRoutine(_featherCamera);
}

engine::Routine CatToyFeatherCamera::OnFeatherCamera() {
  if (!_mainCameraParent) co_return;
  engine::Node& rig = *_mainCameraParent;
  _cameraStance = _nextStance = Stance::STANCE_STANDBY;
  Glide glide(rig, 2);
  std::optional<Slack> slack;
  engine::Vec3 movePosition = StandbyPosition;
  engine::Quat moveRotation = engine::Euler(StandbyRotation);
  const engine::Quat mirror = engine::Euler(0, 180, 0);
  while (_targetAnimal) {
    if (_nextStance != _cameraStance) {
      // The blend starts from where the rig is now, even in the middle of an earlier one. The
      // slack has to go, as it holds the former stance's pose.
      glide = Glide(rig, BlendSpeed(_cameraStance, _nextStance));
      slack.reset();
      switch (_nextStance) {
        case Stance::STANCE_STANDBY:
          movePosition = StandbyPosition;
          moveRotation = engine::Euler(StandbyRotation);
          break;
        case Stance::STANCE_TEMPT:
          movePosition = TemptPosition;
          moveRotation = engine::Euler(TemptRotation);
          break;
        case Stance::STANCE_AVOIDANCE:
          movePosition = AvoidancePosition;
          moveRotation = engine::Euler(AvoidanceRotation);
          break;
      }
      _cameraStance = _nextStance;
    }
    if (_cameraStance == Stance::STANCE_TEMPT) {
      // Worked out anew each frame, so the camera closes in as the tempt rises: at the default z
      // of -0.39 and -0.36, a tempt of 50 gives -0.375.
      movePosition = TemptPosition + (AvoidancePosition - TemptPosition) * engine::Clamp01(_temptValue / 100);
    }
    // The half turn faces the cat: with the cat at yaw 0, a stance at z -0.6 lands at +0.6, in
    // front of it.
    const engine::Quat q = mirror * _targetAnimal->Rotation();
    const engine::Vec3 goal = _targetAnimal->Position() + (q * movePosition) * PetScale();
    const engine::Quat goalRotation = q * moveRotation;
    if (slack) {
      slack->Step(rig, goal, goalRotation);
    } else {
      glide.Step(rig, goal, goalRotation);
      // The slack begins at the pose just reached, so the handover doesn't move the rig.
      if (glide.Arrived()) slack.emplace(goal, goalRotation);
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game

/*
 * Moves the thrower and the disc between throws, working on flat positions around the world
 * origin. OnResetLocationProcess watches a throw frame by frame and hands over to
 * FixedResetLocation, while a foul takes its own path through OnFoulProcess. In both, an automatic
 * thrower's own node is turned and moved here, and otherwise the camera component gets the target.
 * The routines share _isResetLocation, _forceCollectToy and _timeLimit and read them anew as
 * frames pass, so setting one changes a routine that is already running.
 */
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/play/disc/catch_object_toy_flying_disk.h"
#include "game/play/disc/catch_toy_animal_flying_disk.h"
#include "game/play/disc/catch_toy_player_flying_disk.h"
#include "game/play/disc/flying_disk_manager.h"
#include "game/play/toys/catch_toy_camera.h"
#include "game/play/toys/catch_toy_hud.h"

// Where the thrower stands: behind the catcher after each catch, back inside the field after a foul or a catch near
// its edge, and where a disc that nobody fetched is put back.

namespace game {

namespace {

constexpr float kStandbyInterval = 1;    ///< Seconds between two calls of the pets to their places in flight.
constexpr float kRelocateDelay = 0.25f;  ///< Seconds after the catch at which the thrower moves.
constexpr float kFoulNotice = 3;         ///< Seconds that the foul notice stays.
constexpr float kFoulStep = 0.5f;        ///< Metres that a rival steps on toward the middle after a foul.
constexpr float kCollectDrop = 1;        ///< Metres above the thrower from which a collected disc glides in.

engine::Node* MainCamera() {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  return camera ? &camera->GetNode() : nullptr;
}

// A vector of almost no length gives zero instead of a division by zero, so a thrower exactly on
// the origin stays there.
engine::Vec3 Direction(engine::Vec3 flat) {
  const float d = glm::length(flat);
  return d <= 0.00001f ? engine::Vec3{0} : flat / d;
}

}  // namespace

// With a foul range of 15 the limit is 14.8: a point at x 18, z 24 lies 30 out and comes back to x
// 8.88, z 11.84. A point within the limit keeps its x and z.
engine::Vec3 FlyingDiskManager::PulledBack(engine::Vec3 position) const {
  const engine::Vec3 flat = engine::Flat(position);
  const float r = std::min(glm::length(flat), FoulRange - kFoulMargin);
  return Direction(flat) * r;
}

void FlyingDiskManager::SetResetLocationMode(bool enable) {
  _isResetLocation = enable;
  if (_catchToyCamera) _catchToyCamera->SetResetLocationMode(enable);
  if (_baseAttention) {
    if (enable) {
      ParentAttention();
    } else {
      // Keeping the world transform leaves the attention target where it is while the thrower
      // moves on.
      _baseAttention->SetParent(nullptr, engine::Keep::World);
    }
  }
  for (const auto& catcher : Catchers()) catcher->SetResetLocationMode(enable);
}

engine::Routine FlyingDiskManager::OnResetLocationProcess(engine::Ref<CatchObjectToy_FlyingDisk> disc) {
  float interval = kStandbyInterval;
  float finish = 0;
  bool finishing = false;
  for (;;) {
    // Tested before the foul and the forced collection, so switching the mode off during a throw
    // relocates at the next frame without waiting for a catch.
    if (!_isResetLocation) {
      FixedResetLocation();
      co_return;
    }
    // Both cases place the thrower themselves; going on here would move it a second time.
    if ((disc && disc->IsFoul()) || _forceCollectToy) co_return;
    interval -= engine::Time::Delta();
    if (interval <= 0) {
      SetStandbyPositionToAnimals();
      interval = kStandbyInterval;
    }
    if (finishing) {
      finish -= engine::Time::Delta();
      if (finish <= 0) {
        FixedResetLocation();
        co_return;
      }
    } else if (!disc || disc->IsCatched()) {
      // This frame only starts the delay, which counts down from the next one. A missing disc
      // counts as caught, so the routine still ends.
      finishing = true;
      finish = kRelocateDelay;
    }
    co_await engine::NextFrame();
  }
}

void FlyingDiskManager::FixedResetLocation() {
  if (!_currentAnimal) return;
  if (IsAutoThrower()) {
    engine::Node& self = GetNode();
    const engine::Vec3 old = self.Position();
    const float pitch = engine::EulerAngles(self.Rotation()).x;
    const engine::Vec3 toward = engine::Flat(_currentAnimal->GetNode().Position() - old);
    // When catcher and thrower share a spot there is no direction to look along, so the yaw falls
    // back to zero.
    const engine::Quat yaw =
        engine::SquaredLength(toward) > 1e-10f ? engine::LookRotation(toward) : engine::Euler(0, 0, 0);
    // Yaw goes on the left so that the old pitch tilts about the thrower's own side axis.
    const engine::Quat rotation = yaw * engine::Euler(pitch, 0, 0);
    self.SetRotation(rotation);
    // The negated offset puts the catcher ahead of the thrower: with no rotation and a
    // _basePosition z of 1, the thrower stands at the catcher's z less 1. Its height is kept.
    const engine::Vec3 behind = engine::Flat(rotation * -_basePosition);
    const engine::Vec3 catcher = _currentAnimal->GetNode().Position();
    self.SetPosition({catcher.x + behind.x, old.y, catcher.z + behind.z});
    SetStandbyPositionToAnimals();
    return;
  }
  if (!_catchToyCamera) return;
  _catchToyCamera->ResetThrowLocation(
      _currentAnimal->GetNode(), _resetLocationPosition,
      Bind([this](engine::Vec3 position, engine::Quat rotation) { SetStandbyPositionToAnimals(position, rotation); }),
      _forceCollectToy);
}

void FlyingDiskManager::ForceCollectToy(engine::Ref<CatchObjectToy_FlyingDisk> disc) {
  // Set before the relocation, which passes the flag on to the camera.
  _forceCollectToy = true;
  FixedResetLocation();
  if (!disc) return;
  const engine::Node* camera = MainCamera();
  const engine::Vec3 thrower = IsAutoThrower() || !camera ? GetNode().Position() : camera->Position();
  disc->GetNode().SetPosition(thrower + engine::Vec3{0, kCollectDrop, 0});
}

void FlyingDiskManager::WarningFoulPosition(engine::Ref<CatchObjectToy_FlyingDisk> disc) {
  if (!disc || !_catchToyCamera) return;
  const engine::Node* camera = MainCamera();
  if (!camera) return;
  _catchToyCamera->SetReverseFoulLocation(PulledBack(camera->Position()));
}

void FlyingDiskManager::FoulProcess(engine::Ref<CatchObjectToy_FlyingDisk> disc, engine::Action finish) {
  StartRoutine(OnFoulProcess(std::move(disc), std::move(finish)));
}

engine::Routine FlyingDiskManager::OnFoulProcess(engine::Ref<CatchObjectToy_FlyingDisk> disc, engine::Action finish) {
  // Once time is up, neither notice nor move happens, but finish still runs so that the caller can
  // go on.
  if (_timeLimit) {
    if (finish) finish();
    co_return;
  }
  if (_toyHUD) {
    _toyHUD->OpenInformationDialog("FlyingDisk_Foul");
    // The time limit is tested each frame, so it cuts the notice short.
    for (double end = engine::Time::Now() + kFoulNotice; engine::Time::Now() < end && !_timeLimit;) {
      co_await engine::NextFrame();
    }
    _toyHUD->CloseInformationDialog();
  }
  if (disc) {
    const engine::Vec3 point = PulledBack(disc->FoulPosition());
    if (IsAutoThrower()) {
      engine::Node& self = GetNode();
      const float pitch = engine::EulerAngles(self.Rotation()).x;
      const engine::Vec3 inward = engine::Flat(-point);
      const engine::Quat yaw =
          engine::SquaredLength(inward) > 1e-10f ? engine::LookRotation(inward) : engine::Euler(0, 0, 0);
      self.SetRotation(yaw * engine::Euler(pitch, 0, 0));
      // Stepping along the yaw alone keeps the pitch from shortening the step. A foul at z 20
      // gives a point at z 14.8, and the rival ends at z 14.3.
      const engine::Vec3 ahead = engine::Flat(yaw * engine::kForward) * kFoulStep;
      self.SetPosition({point.x + ahead.x, self.Position().y, point.z + ahead.z});
      if (!_timeLimit) disc->GetNode().SetPosition(self.Position());
    } else if (_catchToyCamera) {
      _catchToyCamera->SetReverseFoulLocation(point);
      if (const engine::Node* camera = MainCamera(); camera && !_timeLimit) {
        disc->GetNode().SetPosition(camera->Position());
      }
    }
  }
  ChangeFocusAnimal(0);
  if (finish) finish();
}

}  // namespace game

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/foundation/cameras/animal_camera_controller.h"
#include "game/home/kennel/kennel_fsm.h"
#include "game/pet/mind/animal_think_base.h"

namespace game {

namespace {

/// How long after the player last turned the camera it starts to come round to the puppy's face again, in seconds.
constexpr float kPlayerTurnRespected = 3;
/// The rig closes its distance to the puppy's front by about this time constant, in seconds.
constexpr float kSettleSeconds = 0.7f;
/// The largest turn input that it feeds, as a drag would: 1.2 turns the rig at 120 degrees a second.
constexpr float kMostInput = 1.2f;
/// Degrees a second that one unit of the rig's turn input gives.
constexpr float kRigDegreesPerInput = 100;

}  // namespace

void KennelFSM::KeepFaceInView() {
  if (!_animalCamera || !_animalCamera->IsEnabled()) return;
  const NodeRef pet = _animals[_detailTarget];
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  _animalCamera->CameraRotateDelta = {};
  if (_animalCamera->CameraRotateCtrl[0] || _animalCamera->CameraRotateCtrl[1]) {
    _sincePlayerTurned = 0;
    return;
  }
  _sincePlayerTurned += engine::Time::Delta();
  if (!pet || !camera || _sincePlayerTurned < kPlayerTurnRespected) return;

  const engine::Vec3 toPet = engine::Flat(pet->Position() - camera->GetNode().Position());
  const engine::Vec3 facing = engine::Flat(pet->Forward());
  if (glm::length(toPet) < 1e-3f || glm::length(facing) < 1e-3f) return;
  const float seen = std::atan2(toPet.x, toPet.z) * engine::kRadToDeg;
  const float front = std::atan2(-facing.x, -facing.z) * engine::kRadToDeg;
  const float error = engine::DeltaAngle(seen, front);
  // The rig's yaw falls by input x its speed, so a positive error asks for a negative input.
  _animalCamera->CameraRotateDelta.x =
      std::clamp(-error / (kRigDegreesPerInput * kSettleSeconds), -kMostInput, kMostInput);
}

void KennelFSM::KeepTheQuestionFaced() {
  KeepTheViewClear();
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  if (_animals.empty() || !camera || std::exchange(_facesTheQuestion, true)) return;
  AnimalThinkBase::HoldWatching(_animals[_detailTarget], &camera->GetNode());
}

}  // namespace game

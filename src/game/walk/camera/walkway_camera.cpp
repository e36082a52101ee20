/*
 * Moves the camera of a walk with one routine at a time: the relative one follows the pet along
 * the route, the rest one circles it by swipe and pinch. In each frame the routine puts
 * _cameraGroup on the wanted way, then PlaceClear puts the camera itself where the scenery leaves
 * it free, so the two may stand apart. _clearing carries that gap from frame to frame. Start has
 * to find the group first, as both routines end at once without it.
 */
#include "game/walk/camera/walkway_camera.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "game/foundation/util/angle_limitter.h"
#include "game/foundation/widgets/gestures.h"
#include "game/pet/moves/animal_move_common.h"
#include "game/walk/hud/walk_button.h"
#include "game/walk/leash/walkway_rope_lead.h"
#include "game/walk/steering/walkway_animal_controller.h"

namespace game {

using engine::Node;
using engine::Quat;
using engine::Routine;
using engine::Vec3;

ENGINE_COMPONENT(WalkwayCamera);

namespace {

constexpr float kHalfWay = 0.5f;
constexpr float kSharpBend = 45;
// Shares of a blend a second: a corner's swing at 4 takes a quarter of a second, a glide at 2
// takes half a second.
constexpr float kSwingRate = 4;
constexpr float kBlendRate = 2;
constexpr float kTurnRate = 180;
constexpr float kSameRotation = 0.999999f;
constexpr float kLookAbove = 0.5f;
constexpr float kBehindLeash = 0.35f;
constexpr float kSightRate = 1.5f;  ///< Of the swing round to a sight, a second.
constexpr float kSightBack = 1.1f;  ///< Metres that the camera draws back to have the sight in the picture too.
constexpr float kFullTurn = 0.3f;   ///< Metres off its way at which the camera wholly faces what it looks at.

}  // namespace

void WalkwayCamera::Declare(engine::Fields& fields) {
  fields("CameraHeight", CameraHeight);
  fields("CarmeraDistanceScale", CarmeraDistanceScale);
  fields("DashCameraHeight", DashCameraHeight);
  fields("FreeCameraSpeed", FreeCameraSpeed);
  fields("FreeCameraFocusName", FreeCameraFocusName);
  fields("FreeCameraPitchLimit", FreeCameraPitchLimit);
  fields("FreeCameraRangeLimit", FreeCameraRangeLimit);
  fields("BeginFreeCameraRotation", BeginFreeCameraRotation);
  fields("BeginFreeCameraRange", BeginFreeCameraRange);
}

void WalkwayCamera::Start() {
  _walkwayController = GetNode().Get<WalkwayAnimalController>();
  _walkwayRopeLead = GetNode().Get<WalkwayRopeLead>();
  _mainCamera = engine::Camera::Main();
  if (_mainCamera) {
    Node& camera = _mainCamera->GetNode();
    if (camera.Parent()) {
      _cameraGroup = *camera.Parent();
    } else {
      // The group takes the camera's pose before the camera goes under it with no offset of its
      // own, so the picture does not jump.
      Node& group = Node::Create("CameraGroup");
      group.SetPosition(camera.Position());
      group.SetRotation(camera.Rotation());
      camera.SetParent(&group);
      camera.SetLocalPosition(Vec3(0));
      camera.SetLocalRotation(Quat(1, 0, 0, 0));
      _cameraGroup = group;
    }
  }
  if (_walkwayRopeLead) _walkwayRopeLead->SetCameraTransform(_cameraGroup);
  _initialized = true;
}

void WalkwayCamera::SetInputs(engine::Ref<SwipeInput> swipe, engine::Ref<PinchInOut> pinch,
                              engine::Ref<WalkButton> buttons) {
  _swipeInput = swipe;
  _pinchInput = pinch;
  _walkButton = buttons;
}

void WalkwayCamera::SetWalkwayAnimal(engine::Ref<AnimalMoveCommon> animal) {
  _walkwayAnimal = animal;
  StartRoutine(OnSetWalkwayAnimal());
}

Routine WalkwayCamera::OnSetWalkwayAnimal() {
  // The pet may be set before Start has run, when there is no group to move yet.
  co_await engine::Until([this] { return _initialized; });
  StartRelativeCamera(true);
}

void WalkwayCamera::StartControl(Routine routine) {
  _cameraControl.Stop();
  _cameraControl = std::move(routine);
  StartRoutine(_cameraControl);
}

void WalkwayCamera::EnableGestures(bool enabled) {
  if (_swipeInput) _swipeInput->SetEnabled(enabled);
  if (_pinchInput) _pinchInput->SetEnabled(enabled);
}

void WalkwayCamera::StartRelativeCamera(bool first) {
  EnableGestures(false);
  StartControl(OnRelativeCameraRoutine(first));
}

void WalkwayCamera::StartRestCamera() {
  _cameraControl.Stop();
  EnableGestures(true);
  if (_mainCamera && _cameraGroup) {
    Node& camera = _mainCamera->GetNode();
    // The camera may stand off the group, turned about the pet or clear of scenery. The group
    // takes over the seen pose, so the glide to rest starts from what the player sees.
    const Pose seen = PoseOf(camera);
    _cameraGroup->SetPosition(seen.position);
    _cameraGroup->SetRotation(seen.rotation);
    camera.SetLocalPosition(Vec3(0));
    camera.SetLocalRotation(Quat(1, 0, 0, 0));
  }
  StartControl(OnRestCameraRoutine());
}

void WalkwayCamera::PlaceClear(Node& camera, Vec3 look, Vec3 wanted, Quat rotation) {
  constexpr float kLetGo = 3;  ///< Of the distance still stood off, a second.
  const Vec3 needed = _scenery.Clear(look, wanted) - wanted;
  // A larger gap is taken at once, or the camera would stand in the scenery for some frames; a
  // smaller one is eased in. At 60 frames a second a step covers 1 - exp(-0.05), about 5 percent
  // of the difference, and the exponent keeps that pace at other frame rates.
  if (glm::length(needed) >= glm::length(_clearing)) {
    _clearing = needed;
  } else {
    _clearing = engine::Lerp(_clearing, needed, 1 - std::exp(-kLetGo * engine::Time::Delta()));
  }
  // The eased gap can itself lead into a solid, so the spot is cleared once more.
  const Vec3 at = _scenery.Clear(look, wanted + _clearing);
  camera.SetPosition(at);
  // Moved 0.15 m, the camera is turned half-way from the given rotation towards the look point;
  // from 0.3 m on it faces that point wholly.
  const float off = engine::Clamp01(glm::length(at - wanted) / kFullTurn);
  camera.SetRotation(off > 0 ? engine::Slerp(rotation, engine::LookRotation(look - at), off) : rotation);
}

WalkwayCamera::Pose WalkwayCamera::Glide(const Pose& from, const Pose& to, float blend, Vec3 focus, float room,
                                         Vec3 look) {
  const Vec3 straight = engine::Lerp(from.position, to.position, blend);
  const Quat turned = engine::Slerp(from.rotation, to.rotation, blend);
  const Vec3 at = SceneryClearance::Over(focus, room, straight);
  // The height that the dome adds decides how far the camera turns to look: 0.15 m gives 0.5.
  const float rose = engine::Clamp01((at.y - straight.y) / kFullTurn);
  if (rose <= 0) return {straight, turned};
  // The blended rotation's own up is passed, as the world's would run along the view when the
  // camera looks straight down.
  return {at, engine::Slerp(turned, engine::LookRotation(look - at, turned * engine::kUp), rose)};
}

engine::Ref<Node> WalkwayCamera::Focus() const {
  if (!_walkwayAnimal) return nullptr;
  Node& pet = _walkwayAnimal->GetNode();
  const engine::Ref<Node> focus = pet.Search(FreeCameraFocusName);
  return focus ? focus : engine::Ref<Node>(pet);
}

void WalkwayCamera::KeepInSight(Vec3 from, Vec3 sight) {
  const Vec3 toward = engine::Flat(sight - from);
  if (glm::length(toward) < 1e-3f) return;
  _keepSight = true;
  _towardSight = engine::LookRotation(toward, engine::kUp);
}

void WalkwayCamera::SetDashCamera(bool dash) {
  _isDashCamera = dash;
  if (_walkwayRopeLead) _walkwayRopeLead->SetDashLead(dash);
}

Quat WalkwayCamera::RouteDirection(RouteFollow& follow, float frame) const {
  // On a gentle bend the route keeps the current point's rotation for half of the segment; at 0.75
  // it is half-way to the next one's, and at 1 it is there.
  const float progress = _walkwayController ? _walkwayController->CheckPositionPercentage() : 0;
  bool pointChanged = false;
  if (_walkwayController) {
    const Node& point = _walkwayController->GetCurrentPoint();
    if (&point != follow.remembered) {
      pointChanged = follow.remembered != nullptr;
      follow.remembered = &point;
      follow.current = point.Rotation();
      follow.next = _walkwayController->GetNextPoint().Rotation();
    }
  }
  // The camera starts to turn half-way along a segment, and takes a sharp corner as a quick swing past its point.
  Quat route = engine::Slerp(follow.current, follow.next, std::max((progress - kHalfWay) * 2, 0.0f));
  if (!follow.swinging) {
    if (engine::Angle(follow.current * engine::kForward, follow.next * engine::kForward) > kSharpBend) {
      // A sharp corner is held back first: the swing waits at 0 until the current point changes.
      route = follow.current;
      follow.swinging = true;
      follow.swingStart = follow.current;
      follow.swing = 0;
    }
  } else if (std::abs(glm::dot(follow.swingStart, follow.current)) > kSameRotation && !pointChanged &&
             follow.swing == 0) {
    route = follow.current;
  } else {
    // Past the point, follow.current is the new rotation. At 60 frames a second swing grows by
    // about 0.067 a frame, so the corner takes some 15 frames. Once above 0, swing keeps this
    // branch going to the end.
    follow.swing = std::min(follow.swing + kSwingRate * frame, 1.0f);
    route = engine::Slerp(follow.swingStart, follow.current, follow.swing);
    if (follow.swing >= 1) follow.swinging = false;
  }
  return route;
}

WalkwayCamera::Pose WalkwayCamera::RouteTarget(Quat route, Vec3 pet, float back) const {
  const float height = _isDashCamera ? DashCameraHeight : CameraHeight;
  if (!_walkwayRopeLead) return {pet + route * Vec3(0, 0, -2) + Vec3(0, height, 0), route};
  // The scale applies to height and distance alike: with a tension range of 1, no extra back and a
  // scale of 2, the camera is 2.7 behind.
  const Vec3 position =
      pet + CarmeraDistanceScale *
                (route * Vec3(0, height, -(_walkwayRopeLead->GetRopeTensionRange() + kBehindLeash + back)));
  return {position, engine::LookRotation(pet + Vec3(0, kLookAbove, 0) - position)};
}

void WalkwayCamera::TurnAboutPet(float& orbit, Vec3 pet, float frame) {
  if (_walkButton) {
    // The turn adds up over the frames and wraps by whole turns: 370 becomes 10, -370 becomes -10.
    orbit += _walkButton->CameraTurnInput() * kTurnRate * frame;
    while (std::abs(orbit) >= 360) orbit -= 360 * engine::Sign(orbit);
  }
  if (_mainCamera) {
    const Quat turn = engine::AngleAxis(orbit, engine::kUp);
    // The turn goes to the camera alone. The group stays on the route's pose, so orbit is applied
    // afresh in each frame and does not pile up.
    PlaceClear(_mainCamera->GetNode(), pet + Vec3(0, kLookAbove, 0), pet + turn * (_cameraGroup->Position() - pet),
               engine::LookRotation(turn * _cameraGroup->Forward(), engine::kUp));
  }
}

Routine WalkwayCamera::OnRelativeCameraRoutine(bool first) {
  if (!_walkwayAnimal || !_cameraGroup) co_return;
  co_await engine::Until([this] { return !_walkwayController || _walkwayController->IsInitialized(); });
  if (_walkButton) _walkButton->ShowCameraTurnButtons(true);
  _scenery.Collect();
  // A blend from a close view keeps at least as far from the pet as that view stood.
  const engine::Ref<Node> focus = Focus();
  const auto awayFrom = [&](Vec3 point) { return focus ? glm::distance(point, focus->Position()) : 0.0f; };
  Pose start = PoseOf(*_cameraGroup);
  float room = awayFrom(start.position);
  // The first time, blend starts at its end and the group goes straight to its target, with no
  // glide.
  float blend = first ? 1 : 0;
  bool dash = _isDashCamera;
  float orbit = 0;
  RouteFollow follow;
  float sighting = 0;
  while (_walkwayAnimal && _cameraGroup) {
    const float frame = engine::Time::Delta();
    Quat route = RouteDirection(follow, frame);
    sighting = engine::Clamp01(sighting + (_keepSight ? kSightRate : -kSightRate) * frame);
    // Smoothstep, for a soft start and end: 0.25 gives about 0.156, 0.5 gives 0.5.
    const float eased = sighting * sighting * (3 - 2 * sighting);
    if (eased > 0) route = engine::Slerp(route, _towardSight, eased);
    if (_isDashCamera != dash) {
      start = PoseOf(*_cameraGroup);
      room = awayFrom(start.position);
      blend = 0;
      dash = _isDashCamera;
    }
    const Vec3 pet = _walkwayAnimal->GetNode().Position();
    const Pose target = RouteTarget(route, pet, kSightBack * eased);
    if (blend < 1) {
      blend = std::min(blend + kBlendRate * frame, 1.0f);
      // The room is held to the target's own distance: from 3 m out to a target at 2 m it is 2, or
      // the dome would lift the camera at the end of the glide and let it drop after.
      const Pose glide = Glide(start, target, blend, focus ? focus->Position() : pet,
                               std::min(room, awayFrom(target.position)), pet + Vec3(0, kLookAbove, 0));
      _cameraGroup->SetPosition(glide.position);
      _cameraGroup->SetRotation(glide.rotation);
    } else {
      _cameraGroup->SetPosition(target.position);
      _cameraGroup->SetRotation(target.rotation);
    }
    TurnAboutPet(orbit, pet, frame);
    co_await engine::NextFrame();
  }
}

Routine WalkwayCamera::OnRestCameraRoutine() {
  if (!_walkwayAnimal || !_cameraGroup) co_return;
  co_await engine::Until([this] { return !_walkwayController || _walkwayController->IsInitialized(); });
  if (_walkButton) _walkButton->ShowCameraTurnButtons(false);
  if (!_walkwayAnimal) co_return;
  _scenery.Collect();
  // The pet may be gone by a later frame, so it is held by a handle.
  const engine::Ref<Node> pet = _walkwayAnimal->GetNode();
  const engine::Ref<Node> focus = Focus();
  // The pet's heading and scale are read once, so the orbit does not swing when the pet turns
  // later.
  RestOrbit orbit{std::clamp(BeginFreeCameraRotation.x, FreeCameraPitchLimit.x, FreeCameraPitchLimit.y),
                  AngleLimitter::Limit180(engine::Repeat(pet->EulerAngles().y, 360) + BeginFreeCameraRotation.y),
                  std::clamp(BeginFreeCameraRange, FreeCameraRangeLimit.x, FreeCameraRangeLimit.y),
                  pet->WorldScale().x};
  const Pose start = PoseOf(*_cameraGroup);
  // The group takes the way of the camera; the camera itself stands clear of the scenery on it.
  const auto keepClear = [&](Vec3 look) {
    if (_mainCamera) {
      PlaceClear(_mainCamera->GetNode(), look, _cameraGroup->Position(), _cameraGroup->Rotation());
    }
  };
  // Gliding in, it keeps as far from the pet as the close view will stand.
  const float room = focus ? std::min(glm::distance(start.position, focus->Position()), orbit.range * orbit.scale) : 0;
  // The glide takes a second. In the last pass t may exceed 1 and is clamped, so it ends on the
  // orbit's own pose, where the next loop takes over.
  for (float t = 0; t < 1 && focus;) {
    t += engine::Time::Delta();
    const Vec3 centre = focus->Position();
    const Pose glide = Glide(start, orbit.Around(centre), engine::Clamp01(t), centre, room, centre);
    _cameraGroup->SetPosition(glide.position);
    _cameraGroup->SetRotation(glide.rotation);
    keepClear(centre);
    co_await engine::NextFrame();
  }
  if (!pet) co_return;
  // From here the centre stays put, even if the pet moves.
  const Vec3 centre = focus ? focus->Position() : pet->Position();
  while (_cameraGroup) {
    SteerRestOrbit(orbit, engine::Time::Delta());
    const Pose pose = orbit.Around(centre);
    _cameraGroup->SetPosition(pose.position);
    _cameraGroup->SetRotation(pose.rotation);
    keepClear(centre);
    co_await engine::NextFrame();
  }
}

WalkwayCamera::Pose WalkwayCamera::RestOrbit::Around(Vec3 focus) const {
  const Quat rotation = engine::Euler(pitch, yaw, 0);
  return {focus + rotation * Vec3(0, 0, -1) * range * scale, rotation};
}

void WalkwayCamera::SteerRestOrbit(RestOrbit& orbit, float frame) const {
  constexpr float kZoomRate = 10;
  const bool pinching = _pinchInput && _pinchInput->IsInputing;
  // During a pinch the swipe is dropped, so that the fingers' movement does not turn the orbit as
  // well.
  const engine::Vec2 swipe = _swipeInput && !pinching ? _swipeInput->Delta : engine::Vec2(0);
  orbit.pitch =
      std::clamp(orbit.pitch - swipe.y * FreeCameraSpeed * frame, FreeCameraPitchLimit.x, FreeCameraPitchLimit.y);
  orbit.yaw = AngleLimitter::Limit180(orbit.yaw + swipe.x * FreeCameraSpeed * frame);
  const float zoom = _pinchInput ? _pinchInput->Delta : 0;
  orbit.range = std::clamp(orbit.range + zoom * kZoomRate * frame, FreeCameraRangeLimit.x, FreeCameraRangeLimit.y);
}

}  // namespace game

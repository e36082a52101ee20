/*
 * Runs the views of the main camera as coroutines that place it anew each frame, mostly after a
 * short blend from where it stood. StartView stops the running view before the next begins, so two
 * of them do not fight over the camera. The views share the throw pose in `_reverseCameraPosition`
 * and `_reverseCameraRotation`: the wall, throw and reset code writes it, and the glide back and
 * ReverseCamera read it. A throw normally goes from the wall view, which fixes the base rotation,
 * to the throw view, which turns from that base. The initial pose has to be taken before either
 * can work.
 */
#include "game/play/toys/catch_toy_camera.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/foundation/util/angle_limitter.h"

namespace game {

ENGINE_COMPONENT(CatchToyCamera);

namespace {

// Longer than the footprint's diagonal of about 8.6 m, so a level ray from inside the room can
// reach any wall.
constexpr float kWallRay = 20;          ///< Metres.
constexpr float kWallClearance = 0.2f;  ///< Metres between the wall and the camera.

}  // namespace

void CatchToyCamera::Declare(engine::Fields& fields) {
  Component::Declare(fields);
  fields("cameraColliders", CameraColliders);
  fields("eye", Eye);
  fields("cameraRollSpeed", CameraRollSpeed);
  fields("cameraRollLimit", CameraRollLimit);
  fields("focusAnimalOffset", FocusAnimalOffset);
  fields("focusAnimalHeight", FocusAnimalHeight);
  fields("focusCameraRollSpeed", FocusCameraRollSpeed);
  fields("focusAnimalRange", FocusAnimalRange);
  fields("receiveAnimalOffset", ReceiveAnimalOffset);
  fields("receiveAnimalHeight", ReceiveAnimalHeight);
}

engine::Result<> CatchToyCamera::Validate() const {
  // Endless in height, so only a collider's x and z extent decides.
  const engine::Bounds footprint{{-kRoomHalfWidth, -engine::kEndless, -kRoomHalfDepth},
                                 {kRoomHalfWidth, engine::kEndless, kRoomHalfDepth}};
  const engine::Node& root = CameraColliders ? *CameraColliders : GetNode();
  // Inactive colliders are checked too, although GetRoomColliders later leaves them out.
  for (const engine::Ref<engine::Collider>& collider :
       root.GetAllInChildren<engine::Collider>(engine::Inactive::Include)) {
    if (collider->GetNode().GetLayer() != GetNode().GetLayer()) continue;
    if (!collider->WorldBounds().Intersects(footprint)) {
      return engine::Error{"the room collider " + collider->GetNode().Name() +
                           " has no face within x -2.501..2.501 and z -3.501..3.501 of the room"};
    }
  }
  return {};
}

void CatchToyCamera::Start() { TakeInitialPose(); }

// Works once. Start and ReverseCamera both call it, and whichever comes first fixes the pose. The
// throw pose begins as the same pose, so a glide back has a goal before any throw was prepared.
void CatchToyCamera::TakeInitialPose() {
  if (_initialized) return;
  _initialized = true;
  const engine::Node& eye = Eye ? *Eye : GetNode();
  _initPosition = eye.Position();
  _initRotation = eye.Rotation();
  _reverseCameraPosition = _initPosition;
  _reverseCameraRotation = _initRotation;
}

engine::Node* CatchToyCamera::MainCamera() const {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  return camera ? &camera->GetNode() : nullptr;
}

float CatchToyCamera::TurnInput() const {
  if (_camRotCtrl.first == _camRotCtrl.second) return 0;
  return _camRotCtrl.first ? -1.0f : 1.0f;
}

// Read from right to left: the pitch of the initial pose, then the base heading, then the throw
// turn about the vertical. A base heading of 90 with a throw turn of 20 and a pitch of 15 looks
// along 110, still pitched by 15.
engine::Quat CatchToyCamera::ComposeThrowRotation() const {
  return engine::Euler(_throwDirection) * _baseRotation * engine::Euler(engine::EulerAngles(_initRotation).x, 0, 0);
}

void CatchToyCamera::AddThrowDirection(float degrees) {
  // Wrapped before it is clamped. With a limit of 45, 40 plus 10 becomes 45; in reset-location
  // mode 175 plus 10 becomes -175.
  float direction = AngleLimitter::Limit180(_throwDirection.y + degrees);
  if (!_isResetLocationMode) direction = std::clamp(direction, -CameraRollLimit, CameraRollLimit);
  _throwDirection.y = direction;
}

void CatchToyCamera::StartView(engine::Routine routine) {
  StopCurrentCameraRoutine();
  _cameraRoutine = std::move(routine);
  StartRoutine(_cameraRoutine);
}

void CatchToyCamera::StopCurrentCameraRoutine() {
  if (_cameraRoutine) std::exchange(_cameraRoutine, {}).Stop();
  // The flag is set when the focus view arrives, so a view stopped during its glide announces no
  // end. It is cleared before the callback, which may therefore stop the camera again without a
  // second announcement.
  if (_isFocusAnimalCamera) {
    _isFocusAnimalCamera = false;
    if (OnEndFocusAnimalCamera) OnEndFocusAnimalCamera();
  }
}

// Gathered at the first call and kept. A collider that is switched on or added later is not seen
// by the rays.
const std::vector<engine::Ref<engine::Collider>>& CatchToyCamera::GetRoomColliders() {
  if (!_roomCollidersCollected) {
    _roomCollidersCollected = true;
    engine::Node& root = CameraColliders ? *CameraColliders : GetNode();
    for (const engine::Ref<engine::Collider>& collider : root.GetAllInChildren<engine::Collider>()) {
      if (collider->IsActiveAndEnabled() && collider->GetNode().GetLayer() == GetNode().GetLayer()) {
        _roomColliders.push_back(collider);
      }
    }
  }
  return _roomColliders;
}

// Each collider contributes its first hit alone. With `footprintOnly`, a collider first struck
// outside the footprint, say at x 2.6, counts as missed.
std::optional<RoomHit> CatchToyCamera::CastRoom(engine::Vec3 origin, engine::Vec3 direction, float length,
                                                bool footprintOnly) {
  std::optional<RoomHit> nearest;
  const engine::Ray ray{origin, engine::Normalized(direction)};
  for (const engine::Ref<engine::Collider>& collider : GetRoomColliders()) {
    // The list outlives its colliders, so a reference may have become empty since it was gathered.
    if (!collider) continue;
    const std::optional<engine::RaycastHit> hit = collider->Raycast(ray, length);
    // A hit at distance 0 means the ray starts on the collider and says nothing about a wall
    // ahead.
    if (!hit || hit->distance <= 0) continue;
    if (footprintOnly && (std::abs(hit->point.x) > kRoomHalfWidth || std::abs(hit->point.z) > kRoomHalfDepth)) {
      continue;
    }
    if (!nearest || hit->distance < nearest->distance) nearest = RoomHit{hit->point, hit->normal, hit->distance};
  }
  return nearest;
}

void CatchToyCamera::StartReadyToyThrow(PoseNotify fixed, engine::Action finished) {
  StopCurrentCameraRoutine();
  // Started directly and not through StartView, so `_cameraRoutine` stays empty and stopping the
  // current view does not cut this glide short.
  StartRoutine(WallRoutine(std::move(fixed), std::move(finished)));
}

// Looks for the wall first straight behind the camera, then from the room's centre out through the
// camera's position. If both rays miss, the camera stays where it is and `fixed` is not called,
// but `finished` still is, so the caller can go on.
engine::Routine CatchToyCamera::WallRoutine(PoseNotify fixed, engine::Action finished) {
  while (!_initialized) co_await engine::NextFrame();
  engine::Node* camera = MainCamera();
  if (!camera) {
    if (finished) finished();
    co_return;
  }
  const engine::Vec3 startPosition = camera->Position();
  const engine::Quat startRotation = camera->Rotation();
  _baseRotation = startRotation;
  _throwDirection = {};
  const float eye = _initPosition.y;
  const float heading = engine::EulerAngles(startRotation).y;
  std::optional<RoomHit> hit = CastRoom({startPosition.x, eye, startPosition.z},
                                        engine::AngleAxis(heading + 180, engine::kUp) * engine::kForward, kWallRay,
                                        /*footprintOnly=*/true);
  if (!hit) {
    const engine::Vec3 toward = engine::Normalized(engine::Flat(startPosition));
    // A camera exactly above the centre gives no direction to search in.
    if (engine::SquaredLength(toward) > 0) hit = CastRoom({0, eye, 0}, toward, kWallRay, /*footprintOnly=*/true);
  }
  if (!hit) {
    engine::LogWarning("EnjoyToy don't found room collider.");
    if (finished) finished();
    co_return;
  }
  // The flattened normal points away from the wall, so this rotation looks level into the room.
  const engine::Quat wall = engine::LookRotation(engine::Flat(hit->normal));
  // The ray is level, so the point keeps the eye height. A hit at z -3.5 with a normal along +z
  // puts the camera at z -3.3.
  const engine::Vec3 targetPosition = hit->point + kWallClearance * engine::Flat(hit->normal);
  // The caller learns the goal before the camera moves, and gets the level rotation without the
  // initial pose's pitch.
  if (fixed) fixed(targetPosition, wall);
  _baseRotation = wall;
  const engine::Quat targetRotation = wall * _initRotation;
  for (float blend = 0; blend < 1;) {
    // Doubling the frame time makes the glide last half a second.
    blend = std::min(blend + engine::Time::Delta() * 2, 1.0f);
    camera->SetPosition(engine::Lerp(startPosition, targetPosition, blend));
    camera->SetRotation(engine::Lerp(startRotation, targetRotation, blend));
    // No wait after the last step, so the throw pose is stored and `finished` called in the frame
    // of arrival.
    if (blend < 1) co_await engine::NextFrame();
  }
  _reverseCameraPosition = camera->Position();
  _reverseCameraRotation = camera->Rotation();
  if (finished) finished();
}

void CatchToyCamera::StartToyThrowCamera(engine::Action ready) { StartView(ThrowDirectionRoutine(std::move(ready))); }

// Glides to the throw pose if the camera is elsewhere, reports ready, then turns with the buttons
// until another view or a stop ends it; the loop has no end of its own.
engine::Routine CatchToyCamera::ThrowDirectionRoutine(engine::Action ready) {
  engine::Node* camera = MainCamera();
  if (camera) {
    // Near enough means within 0.00001 m and about 0.16 degrees. The absolute value is needed
    // because a quaternion and its negative are the same rotation.
    const bool atView = engine::SquaredLength(camera->Position() - _reverseCameraPosition) < 1e-10f &&
                        std::abs(glm::dot(camera->Rotation(), _reverseCameraRotation)) > 0.999999f;
    // The handle in `_cameraRoutine` belongs to this outer routine. If the glide cleared it, a
    // later stop could no longer reach the loop below.
    if (!atView) co_await GlideBackRoutine(/*clearWhenDone=*/false);
  }
  if (ready) ready();
  for (;;) {
    AddThrowDirection(TurnInput() * CameraRollSpeed * engine::Time::Delta());
    if ((camera = MainCamera())) {
      // The position is read back from the camera with its height reset, so the throw pose takes
      // over the place where the camera stands.
      _reverseCameraPosition = {camera->Position().x, _initPosition.y, camera->Position().z};
      _reverseCameraRotation = ComposeThrowRotation();
      camera->SetPosition(_reverseCameraPosition);
      camera->SetRotation(_reverseCameraRotation);
    }
    co_await engine::NextFrame();
  }
}

// Meant to be called once per frame. Without `set` only the throw pose turns, and the camera
// follows when a view next uses it. Outside reset-location mode the roll limit still holds, so a
// target too far to the side is approached but not reached.
engine::Quat CatchToyCamera::FocusThrowDirectionForTarget(engine::Ref<engine::Node> target, bool set) {
  if (!target) return _reverseCameraRotation;
  const engine::Vec3 a =
      engine::AngleAxis(engine::EulerAngles(_reverseCameraRotation).y, engine::kUp) * engine::kForward;
  const engine::Vec3 b = engine::Normalized(engine::Flat(target->Position() - _reverseCameraPosition));
  const float lengths = glm::length(a) * glm::length(b);
  // A target straight above or below the camera has no heading, so the view then does not turn.
  const float angle = lengths < 1e-15f ? 0 : engine::Angle(a, b);
  // Capped by the angle that is left, so the view does not swing past the target: at 30 degrees a
  // second a 1/60 s frame allows 0.5, but with 0.2 left it turns 0.2.
  float step = std::min(CameraRollSpeed * engine::Time::Delta(), angle);
  // The cross product points down when the target lies to the left, where throw angles are
  // negative.
  if (glm::cross(a, b).y < 0) step = -step;
  AddThrowDirection(step);
  _reverseCameraRotation = ComposeThrowRotation();
  if (set) {
    if (engine::Node* camera = MainCamera()) camera->SetRotation(_reverseCameraRotation);
  }
  return _reverseCameraRotation;
}

void CatchToyCamera::StartReverseToyCamera() { StartView(GlideBackRoutine(/*clearWhenDone=*/true)); }

void CatchToyCamera::StartReverseToyCamera(engine::Quat rotation) {
  _reverseCameraRotation = rotation;
  // Stored relative to the base, so that ComposeThrowRotation gives the same heading again: a base
  // of 90 and a rotation of 120 leave a throw turn of 30.
  _throwDirection.y = AngleLimitter::Limit180(engine::EulerAngles(glm::inverse(_baseRotation) * rotation).y);
  StartReverseToyCamera();
}

// The start is fixed, but the goal is read anew each frame, so a throw pose changed during the
// glide is still reached.
engine::Routine CatchToyCamera::GlideBackRoutine(bool clearWhenDone) {
  engine::Node* camera = MainCamera();
  if (!camera) co_return;
  const engine::Vec3 startPosition = camera->Position();
  const engine::Quat startRotation = camera->Rotation();
  for (float blend = 0;;) {
    // Taken before the blend advances, so the final pose is written in two frames. With frames of
    // 0.25 s the blends are 0.5, 1 and 1 again, and then the loop ends.
    const bool arrived = blend >= 1;
    blend = std::min(blend + engine::Time::Delta() * 2, 1.0f);
    if ((camera = MainCamera())) {
      camera->SetPosition(engine::Lerp(startPosition, _reverseCameraPosition, blend));
      camera->SetRotation(engine::Lerp(startRotation, _reverseCameraRotation, blend));
    }
    if (arrived) break;
    co_await engine::NextFrame();
  }
  if (clearWhenDone) _cameraRoutine = {};
}

void CatchToyCamera::ReverseCamera() {
  StopCurrentCameraRoutine();
  // Needed when this is called before Start, as the throw pose would otherwise still be at its
  // defaults.
  TakeInitialPose();
  if (engine::Node* camera = MainCamera()) {
    camera->SetPosition(_reverseCameraPosition);
    camera->SetRotation(_reverseCameraRotation);
  }
}

void CatchToyCamera::StartFocusToyCamera(engine::Ref<engine::Node> toy) { StartView(FollowRoutine(toy)); }

// Places the camera at once, without a blend, on an arm that starts at the toy and first points
// along the camera's old heading. With the default offset the view therefore looks back against
// that heading. It ends when the toy is gone.
engine::Routine CatchToyCamera::FollowRoutine(engine::Ref<engine::Node> toy) {
  constexpr float kTrackHeight = 0.05f;  ///< Metres: the view follows the toy's track on the floor.
  GetRoomColliders();
  engine::Node* camera = MainCamera();
  engine::Quat heading = engine::AngleAxis(camera ? engine::EulerAngles(camera->Rotation()).y : 0, engine::kUp);
  const engine::Quat arm = engine::LookRotation(FocusAnimalOffset);
  const float reach = glm::length(FocusAnimalOffset);
  while (toy) {
    // The toy's own height is ignored, so a bounce does not shake the view.
    const engine::Vec3 origin{toy->Position().x, kTrackHeight, toy->Position().z};
    const std::optional<RoomHit> hit =
        CastRoom(origin, heading * arm * engine::kForward, reach, /*footprintOnly=*/false);
    engine::Quat swing = heading * arm;
    if (hit && hit->distance < reach) {
      const float h = glm::length(engine::Flat(hit->point - origin));
      // A wall in the way tilts the arm upward instead of shortening it. The default arm is 1.118
      // m long; with the wall 0.559 m off, the ratio of 0.5 gives 60 degrees, which puts the
      // camera at the wall's distance and 0.968 m above the track. The clamp keeps rounding from
      // giving acos a value above 1.
      const float lift = glm::degrees(std::acos(std::clamp(h / reach, 0.0f, 1.0f)));
      swing = heading * engine::Euler(-lift, 0, 0);
    }
    const engine::Vec3 v = swing * engine::kForward;
    const engine::Vec3 place{origin.x + v.x * reach, v.y * reach + kTrackHeight, origin.z + v.z * reach};
    if ((camera = MainCamera())) {
      camera->SetPosition(place);
      camera->SetRotation(
          engine::LookRotation(engine::Vec3{origin.x, FocusAnimalHeight + kTrackHeight, origin.z} - place));
    }
    // The arm turns against the button, as it points from the toy to the camera. It is turned
    // after the camera was placed, so the change shows in the next frame.
    heading = heading * engine::AngleAxis(-FocusCameraRollSpeed * engine::Time::Delta() * TurnInput(), engine::kUp);
    co_await engine::NextFrame();
  }
}

void CatchToyCamera::StartReceiveToyCamera(engine::Ref<engine::Node> pet, engine::Action finished) {
  StartView(ReceiveRoutine(pet, std::move(finished)));
}

// In reset-location mode the throw pose is settled first, before the camera leaves for the pet. A
// location stored by ResetThrowLocation is used up by this; without one, the place where the
// camera stands becomes the throw pose.
engine::Routine CatchToyCamera::ReceiveRoutine(engine::Ref<engine::Node> pet, engine::Action finished) {
  if (!pet) co_return;
  engine::Node* camera = MainCamera();
  if (_isResetLocationMode) {
    if (_resetTransform.valid) {
      _resetTransform.valid = false;
      _reverseCameraPosition = _resetTransform.position;
      _reverseCameraRotation = _resetTransform.rotation;
    } else if (camera) {
      _reverseCameraPosition = camera->Position();
      _reverseCameraRotation = camera->Rotation();
    }
  }
  if (!camera) co_return;
  const engine::Vec3 startPosition = camera->Position();
  const engine::Quat startRotation = camera->Rotation();
  float blend = 0;
  while (pet) {
    const engine::Vec3 s = pet->WorldScale();
    // The offset turns with the pet and grows with its size: at a scale of 1.5 the default becomes
    // 0.75 m up and 1.5 m in front, and the look point rises from 0.3 to 0.45 m.
    const engine::Vec3 target =
        pet->Position() + engine::AngleAxis(pet->EulerAngles().y, engine::kUp) * (ReceiveAnimalOffset * s.x);
    const engine::Vec3 look = pet->Position() + engine::Vec3{0, ReceiveAnimalHeight * s.y, 0};
    if ((camera = MainCamera())) {
      if (blend < 1) {
        // A third of a second for the whole glide.
        blend = std::min(blend + engine::Time::Delta() * 3, 1.0f);
        const engine::Vec3 place = engine::Lerp(startPosition, target, blend);
        camera->SetPosition(place);
        // The look direction is taken from the blended place, not from the goal, so the view
        // closes in on the pet while the camera is still moving.
        camera->SetRotation(engine::Lerp(startRotation, engine::LookRotation(look - place), blend));
        if (blend >= 1 && finished) std::exchange(finished, {})();
      } else {
        camera->SetPosition(target);
        camera->SetRotation(engine::LookRotation(look - target));
      }
    }
    co_await engine::NextFrame();
  }
}

void CatchToyCamera::StartFocusAnimalCamera(engine::Ref<engine::Node> pet) { StartView(FocusAnimalRoutine(pet)); }

engine::Routine CatchToyCamera::FocusAnimalRoutine(engine::Ref<engine::Node> pet) {
  engine::Node* camera = MainCamera();
  if (!pet || !camera) co_return;
  const float c = engine::Repeat(engine::EulerAngles(camera->Rotation()).y, 360);
  const float p = engine::Repeat(pet->EulerAngles().y, 360);
  // The arm points back toward the viewer's side, 45 degrees off to one side chosen by comparing
  // the two headings. A camera at 10 and a pet at 90 give 235; a camera at 90 and a pet at 10 give
  // 145.
  engine::Quat armHeading = engine::AngleAxis(c + 180 + (c - p < 0 ? 45.0f : -45.0f), engine::kUp);
  engine::Vec3 offset = FocusAnimalOffset;
  const engine::Vec3 startPosition = camera->Position();
  const engine::Quat startRotation = camera->Rotation();
  float blend = 0;
  bool arrived = false;
  while (pet) {
    const engine::Vec3 target = pet->Position() + armHeading * offset;
    const engine::Vec3 look = pet->Position() + engine::Vec3{0, FocusAnimalHeight, 0};
    if ((camera = MainCamera())) {
      if (blend < 1) {
        blend = std::min(blend + engine::Time::Delta(), 1.0f);
        const engine::Vec3 place = engine::Lerp(startPosition, target, blend);
        camera->SetPosition(place);
        camera->SetRotation(engine::Lerp(startRotation, engine::LookRotation(look - place), blend));
      } else {
        // Arrival is handled once, in the first frame after the one-second glide. From here on
        // StopCurrentCameraRoutine announces the end of this view, and the turn buttons take
        // effect.
        if (!arrived) {
          arrived = true;
          _isFocusAnimalCamera = true;
          if (OnStartFocusAnimalCamera && AnnouncesFocusOn(*pet)) OnStartFocusAnimalCamera();
        }
        camera->SetPosition(target);
        camera->SetRotation(engine::LookRotation(look - target));
        armHeading =
            armHeading * engine::AngleAxis(-FocusCameraRollSpeed * engine::Time::Delta() * TurnInput(), engine::kUp);
        // Works on the local copy, so the configured offset is untouched. It applies after
        // arrival, and a distance outside the range is corrected in the next frame.
        offset.z = std::clamp(offset.z, FocusAnimalRange.x, FocusAnimalRange.y);
      }
    }
    co_await engine::NextFrame();
  }
}

// Keeps the camera's present heading, takes the initial pose's pitch and places the throw location
// at `offset` from the target in that rotation. With `collect` it becomes the throw pose at once;
// either way it is stored for ReceiveRoutine, which adopts it in reset-location mode.
void CatchToyCamera::ResetThrowLocation(engine::Ref<engine::Node> target, engine::Vec3 offset, PoseNotify setting,
                                        bool collect) {
  if (!target) return;
  engine::Node* camera = MainCamera();
  const float yaw = camera ? engine::EulerAngles(camera->Rotation()).y : 0;
  const engine::Quat r = engine::Euler(engine::EulerAngles(_initRotation).x, yaw, 0);
  engine::Vec3 position = target->Position() + r * offset;
  // The pitched rotation also shifts the offset's height, which is replaced here by the eye
  // height.
  position.y = _initPosition.y;
  if (setting) setting(position, r);
  if (collect) {
    _reverseCameraPosition = position;
    _reverseCameraRotation = r;
  }
  _resetTransform = {true, position, r};
  _throwDirection.y = AngleLimitter::Limit180(engine::EulerAngles(r).y);
  StartView(ResetLocationRoutine(target, position));
}

engine::Routine CatchToyCamera::ResetLocationRoutine(engine::Ref<engine::Node> target, engine::Vec3 position) {
  constexpr float kDuration = 10;
  engine::Node* camera = MainCamera();
  if (!camera) co_return;
  const engine::Vec3 startPosition = camera->Position();
  const engine::Quat startRotation = camera->Rotation();
  // A catcher runs on for a few steps after the catch before it turns for home: the view follows it, or it would be
  // left looking at the grass where the catch was.
  engine::Vec3 caught = target->Position();
  float blend = 0;
  for (float elapsed = 0; elapsed < kDuration; elapsed += engine::Time::Delta()) {
    // The glide takes half a second; for the rest of the time the camera stands still and only
    // turns.
    blend = std::min(blend + engine::Time::Delta() * 2, 1.0f);
    // If the target goes away, the view stays on its last known position.
    if (target) caught = target->Position();
    const engine::Vec3 look = caught + engine::Vec3{0, FocusAnimalHeight, 0};
    if ((camera = MainCamera())) {
      const engine::Vec3 place = engine::Lerp(startPosition, position, blend);
      camera->SetPosition(place);
      camera->SetRotation(engine::Lerp(startRotation, engine::LookRotation(look - place), blend));
    }
    co_await engine::NextFrame();
  }
  _cameraRoutine = {};
}

// Sets the throw pose without moving the camera; the next glide back or ReverseCamera goes there.
// The view faces the room's origin from `position` and stands half a metre forward along its look
// direction: from z -3 with a level initial pose it ends at z -2.5. A pitched pose shifts the
// height a little too.
void CatchToyCamera::SetReverseFoulLocation(engine::Vec3 position) {
  const engine::Quat r = engine::LookRotation(engine::Vec3{-position.x, 0, -position.z}) * _initRotation;
  _reverseCameraRotation = r;
  _reverseCameraPosition = engine::Vec3{position.x, _initPosition.y, position.z} + 0.5f * (r * engine::kForward);
  _throwDirection.y = AngleLimitter::Limit180(engine::EulerAngles(r).y);
}

}  // namespace game

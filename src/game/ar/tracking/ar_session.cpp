/*
 * Turns the tracker's state into scene state once a frame. The tracker is stepped first, and its
 * pose, floors and camera picture are read after that. The fields of view come last, since they
 * depend on the picture's shape. Begin and End of the tracker are paired with Start and OnDestroy,
 * and Raycast sends the tracker a ray from the display's camera.
 */
#include "game/ar/tracking/ar_session.h"

#include "engine/assets/image.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

#include <cstring>

namespace game {
namespace {

using engine::ARTracking;

/// The vertical field of view of a picture of `aspect` that shows the middle of one of `sourceAspect` and vertical
/// field `sourceField`, cut to its shape.
float CoveredField(float sourceField, float sourceAspect, float aspect) {
  // A narrower shape loses its sides and keeps the full height, so the vertical field stays as it
  // was.
  if (aspect <= sourceAspect) return sourceField;
  // A wider shape keeps the full width and loses height. For a field of 90 degrees, a source
  // aspect of 0.5 and an aspect of 1, the half height is tan 45 * 0.5 = 0.5, which gives about 53
  // degrees.
  const float half = std::tan(sourceField * engine::kDegToRad / 2) * sourceAspect / aspect;
  return 2 * std::atan(half) / engine::kDegToRad;
}

}  // namespace

ENGINE_COMPONENT(ARSession);

void ARSession::Declare(engine::Fields& fields) {
  fields.Required("view", view);
  fields.Required("viewCamera", viewCamera);
  fields.Required("backdropCamera", backdropCamera);
  fields("lenses", lenses);
  fields.Required("backdrop", backdrop);
  fields.Required("planeTemplate", planeTemplate);
}

void ARSession::Start() {
  ARTracking::Begin();
  backdrop->SetActive(!ARTracking::Feed());
  Update();
}

void ARSession::OnDestroy() { ARTracking::End(); }

void ARSession::Update() {
  ARTracking::Step(engine::Time::Delta());
  view->SetPosition(ARTracking::ViewPosition());
  view->SetRotation(ARTracking::ViewRotation());
  FollowPlanes();
  ShowCameraPicture();
  MatchLenses();
}

void ARSession::FollowPlanes() {
  const auto& planes = ARTracking::Planes();
  for (auto it = _planes.begin(); it != _planes.end();) {
    const bool tracked =
        std::ranges::any_of(planes, [&](const engine::TrackedPlane& plane) { return plane.id == it->first; });
    if (tracked) {
      ++it;
      continue;
    }
    if (it->second) engine::Destroy(*it->second);
    it = _planes.erase(it);
  }
  for (const engine::TrackedPlane& plane : planes) {
    if (_planes.contains(plane.id)) continue;
    engine::Node& made = engine::Instantiate(*planeTemplate);
    made.SetPosition(plane.centre);
    // The cross product gives a forward that lies in the plane: for an up of (0, 1, 0) it is (0,
    // 0, 1).
    made.SetRotation(engine::LookRotation(engine::Normalized(glm::cross(engine::kRight, plane.up)), plane.up));
    _planes[plane.id] = made;
  }
}

void ARSession::ShowCameraPicture() {
  engine::CameraFeed* feed = ARTracking::Feed();
  if (!feed) return;
  engine::CameraPicture picture;
  if (!feed->TakeNewer(_feedEdition, picture)) return;
  // A change of size needs a new texture, as the copy below relies on both having the same size.
  if (!_feedPicture || _feedPicture->Width() != picture.width || _feedPicture->Height() != picture.height)
    _feedPicture = std::make_shared<engine::Texture>(engine::Image(picture.width, picture.height));
  engine::Image& pixels = _feedPicture->Edit();
  std::memcpy(pixels.pixels.data(), picture.rgba.data(), picture.rgba.size());
  backdropCamera->backdrop = _feedPicture;
  // With no layers left the camera draws no nodes, just the picture.
  backdropCamera->layers = engine::LayerMask{};
  backdropCamera->Redraw();  // The same texture, with a new picture in it.
}

// The backdrop's picture is cut to each lens's shape, so each sees as much of the scene as it shows of the picture.
void ARSession::MatchLenses() {
  float field = backdropCamera->fieldOfView;
  float aspect = backdropCamera->Aspect();
  if (_feedPicture) {
    field = CoveredField(ARTracking::Feed() ? ARTracking::Feed()->VerticalFieldOfView() : field,
                         _feedPicture->Size().x / _feedPicture->Size().y, aspect);
  }
  viewCamera->fieldOfView = CoveredField(field, aspect, viewCamera->Aspect());
  for (const auto& lens : lenses) {
    if (lens) lens->fieldOfView = CoveredField(field, aspect, lens->Aspect());
  }
}

std::vector<engine::TrackedHit> ARSession::Raycast(engine::Vec2 screenPoint) const {
  return ARTracking::Raycast(viewCamera->ScreenPointToRay(screenPoint));
}

}  // namespace game

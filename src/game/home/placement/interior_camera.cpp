/*
 * Moves the main camera to a place's pose with a routine that blends position, rotation and field
 * of view. Cuts and glides share this path: a cut is a blend of zero seconds.
 */
#include "game/home/placement/interior_camera.h"

#include "engine/animation/sampling.h"
#include "engine/render/camera.h"
#include "engine/scene/routine_slot.h"

namespace game {

ENGINE_COMPONENT(InteriorCamera);

void InteriorCamera::Declare(engine::Fields& fields) {
  fields.Required("vcams", _vcams);
  fields("fieldOfView", _fieldOfView);
  fields("blendTime", _blendTime);
}

void InteriorCamera::Go(int place, float seconds) {
  // The new move replaces the one in `_blend`, so that two do not pull at the camera together.
  if (place >= 0 && place < std::ssize(_vcams)) ReplaceRoutine(*this, _blend, Blend(_vcams[place], seconds));
}

engine::Routine InteriorCamera::Blend(engine::Ref<engine::Node> pose, float seconds) {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  if (!camera) co_return;
  const engine::Vec3 position = camera->GetNode().Position();
  const engine::Quat rotation = camera->GetNode().Rotation();
  const float fieldOfView = camera->fieldOfView;
  // The camera is tested again after every wait, since it may be gone by the next frame.
  for (float elapsed = 0; camera; elapsed += engine::Time::Delta()) {
    // With zero seconds this holds on the first pass, which also avoids dividing by zero. The
    // final pass uses a share of exactly 1.
    const bool isThere = elapsed >= seconds;
    const float share = isThere ? 1 : engine::Ease(engine::Easing::InOut, elapsed / seconds);
    camera->GetNode().SetPosition(engine::Lerp(position, pose->Position(), share));
    camera->GetNode().SetRotation(engine::Slerp(rotation, pose->Rotation(), share));
    camera->fieldOfView = engine::Lerp(fieldOfView, _fieldOfView, share);
    if (isThere) co_return;
    co_await engine::NextFrame();
  }
}

}  // namespace game

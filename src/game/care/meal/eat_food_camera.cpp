/*
 * Steers the main camera during a meal, with one routine to focus on a target and one to view it.
 * A new focus ends the running view, while a new view waits until the focus is over. Places are
 * worked out from the target's pose and a setting, and a view takes its setting from a list chosen
 * by count.
 */
#include "game/care/meal/eat_food_camera.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/routine_slot.h"

namespace game {

using engine::Node;
using engine::Ref;
using engine::Routine;

ENGINE_COMPONENT(EatFoodCamera);

void EatFoodCamera::EatFoodCameraSetting::Declare(engine::Fields& fields) {
  fields("focusOffset", FocusOffset);
  fields("focusRotation", FocusRotation);
}

void EatFoodCamera::Declare(engine::Fields& fields) {
  fields("eatFoodSelectFood", EatFoodSelectFood);
  fields("eatFoodCameras01", EatFoodCameras_01);
  fields("eatFoodCameras02", EatFoodCameras_02);
  fields("eatFoodCameras03", EatFoodCameras_03);
}

void EatFoodCamera::StartFocusCamera(Ref<Node> target) {
  StopViewCamera();
  ClearRoutine(_focusRoutine);
  // A null target starts nothing, so such a call only stops both routines.
  if (target) ReplaceRoutine(*this, _focusRoutine, OnFocusCamera(target));
}

void EatFoodCamera::StartViewCamera(Ref<Node> target, int count) {
  StopViewCamera();
  if (target) ReplaceRoutine(*this, _viewRoutine, OnViewCamera(target, count));
}

void EatFoodCamera::StopViewCamera() { ClearRoutine(_viewRoutine); }

EatFoodCamera::View EatFoodCamera::GetCameraFixedPosition(const Node& target) const {
  return ViewOf(target, EatFoodSelectFood);
}

EatFoodCamera::View EatFoodCamera::ViewOf(const Node& target, const EatFoodCameraSetting& setting) {
  const engine::Quat rotation = target.Rotation() * engine::Euler(setting.FocusRotation);
  // The offset turns with the target. Without any rotation, an offset of (0, 1, -2) puts the
  // camera 1 above and 2 behind, and the last value is 2.
  return {target.Position() + rotation * setting.FocusOffset, rotation, std::abs(setting.FocusOffset.z)};
}

auto EatFoodCamera::GetViewCameraSettings(int count, std::optional<int> index) const -> EatFoodCameraSetting {
  const auto& views = count <= 1 ? EatFoodCameras_01 : count == 2 ? EatFoodCameras_02 : EatFoodCameras_03;
  const int length = static_cast<int>(views.size());
  // Also keeps the remainder below from dividing by zero. The camera then sits on the target
  // itself.
  if (length == 0) return {engine::Vec3(), engine::Vec3()};
  // An index past the end wraps round: 5 of 3 views gives the one at 2.
  return views[index ? *index % length : engine::Random::Range(0, length)];
}

Routine EatFoodCamera::OnViewCamera(Ref<Node> target, int count) {
  co_await engine::Until([this] { return !_focusRoutine; });
  // The setting is drawn once, after the wait, and holds for as long as the view lasts.
  co_await Follow(target, GetViewCameraSettings(count));
}

Routine EatFoodCamera::Follow(Ref<Node> target, EatFoodCameraSetting setting) {
  constexpr float kEaseSeconds = 0.5f;
  const auto camera = engine::Camera::Main();
  if (!camera) co_return;
  const View from{camera->GetNode().Position(), camera->GetNode().Rotation()};
  float blend = 0;
  // Does not end when the blend is full: from then on the camera stays fixed to the target, until
  // the target or camera is gone or the routine is cleared.
  while (target && camera) {
    blend = std::min(blend + engine::Time::Delta() / kEaseSeconds, 1.0f);
    // Worked out anew each frame, so a moving target is met where it is now.
    const View to = ViewOf(*target, setting);
    camera->GetNode().SetPosition(engine::Lerp(from.position, to.position, blend));
    camera->GetNode().SetRotation(engine::Lerp(from.rotation, to.rotation, blend));
    co_await engine::NextFrame();
  }
}

}  // namespace game

/*
 * Waits for a focus already under way to end, then focuses once on the target, whatever the count.
 */
#include "game/care/water/water_refill_camera.h"

namespace game {

ENGINE_COMPONENT(WaterRefillCamera);

engine::Routine WaterRefillCamera::OnViewCamera(engine::Ref<engine::Node> target, int /*count*/) {
  co_await engine::Until([this] { return !_focusRoutine; });
  co_await OnFocusCamera(target);
}

}  // namespace game

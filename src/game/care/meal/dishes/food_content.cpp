/*
 * Fades a piece of food out over one second and then destroys its node; fades started on the same
 * piece share one clock.
 */
#include "game/care/meal/dishes/food_content.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace game {

ENGINE_COMPONENT(FoodContent);

void FoodContent::OnCreate() { _meshRenderer = GetNode().GetInChildren<engine::Renderer>(); }

void FoodContent::DoFadeOut() {
  _leftTime = 0;
  StartRoutine(FadeRoutine());
}

engine::Routine FoodContent::FadeRoutine() {
  constexpr float kFadeSeconds = 1;
  while (_leftTime < kFadeSeconds) {
    // Without a renderer the time still runs, and the node goes after the same second.
    if (_meshRenderer) {
      for (const auto& material : _meshRenderer->OwnMaterials()) material->SetAlpha(1 - _leftTime / kFadeSeconds);
    }
    co_await engine::NextFrame();
    _leftTime += engine::Time::Delta();
  }
  engine::Destroy(GetNode());
}

}  // namespace game

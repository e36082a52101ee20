/*
 * Plays a particle effect where a touch begins, taking it from a pool.
 */
#include "game/foundation/overlays/touch_effects.h"

#include "engine/platform/input.h"

namespace game {

ENGINE_COMPONENT(UITouchEffect);
ENGINE_COMPONENT(UITouchEffectManager);

void UITouchEffect::Play() {
  _touchParticle->Stop();
  _touchParticle->Clear();
  _touchParticle->Play();
}

void UITouchEffectManager::Update() {
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (touch.phase != engine::TouchPhase::Began || touch.fromWheel) continue;
    UITouchEffect& effect = Take();
    // The effect keeps its own z, so that its depth does not change with the touch.
    effect.GetNode().SetPosition({touch.position, effect.GetNode().Position().z});
    effect.Play();
  }
}

UITouchEffect& UITouchEffectManager::Take() {
  for (const auto& effect : _touchEffectPool) {
    if (effect->IsStopped()) return *effect;
  }
  // Reached when no pooled effect has stopped. `Update` plays what it gets before taking another,
  // so two touches in one frame get separate effects.
  return *_touchEffectPool.emplace_back(Instantiate(*_effect, &GetNode()).Get<UITouchEffect>());
}

}  // namespace game

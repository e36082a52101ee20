/*
 * Keeps one burst as a child of its node, made and silenced in `Start`, and replays it at the
 * point of each hit; without a burst a hit does nothing.
 */
#include "game/play/feather/cat_toy_feather_effects.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace game {

ENGINE_COMPONENT(CatToyFeatherEffects);

void CatToyFeatherEffects::Declare(engine::Fields& fields) {
  Component::Declare(fields);
  fields.Required("hitParticle", HitParticle);
}

void CatToyFeatherEffects::Start() {
  constexpr float kScale = 0.5f;
  if (HitParticle) {
    engine::Node& burst = engine::Instantiate(*HitParticle, &GetNode());
    burst.SetLocalScale(engine::Vec3(kScale));
    _hitdParticleInstance = burst;
    // A fresh instance may play by itself, so it is stopped until the first hit.
    Stop(_hitdParticleInstance);
  }
  _initialized = true;
}

void CatToyFeatherEffects::Stop(engine::Ref<engine::Node> object) {
  if (!object) return;
  for (const auto& system : object->GetAllInChildren<engine::ParticleSystem>(engine::Inactive::Include)) {
    system->Stop();
  }
}

void CatToyFeatherEffects::OnPlay(engine::Ref<engine::Node> object, engine::Vec3 point) {
  if (!object) return;
  const auto systems = GetNode().GetAllInChildren<engine::ParticleSystem>();
  for (const auto& system : systems) {
    // Particles left from the last hit are cleared in all systems before any starts again.
    if (!system->IsStopped()) system->Clear();
  }
  for (const auto& system : systems) system->Play();
  object->SetPosition(point);
}

}  // namespace game

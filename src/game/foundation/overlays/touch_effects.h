/*
 * Declares a particle effect that can be restarted, and a manager that keeps a pool of them and
 * asks each whether it has stopped to find one to reuse.
 */
#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace game {

class UITouchEffect final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override { fields.Required("particle", _touchParticle); }

  bool IsStopped() const { return _touchParticle->IsStopped(); }
  void Play();

 private:
  engine::Ref<engine::ParticleSystem> _touchParticle;
};

/// Puts a sparkle under each finger as it lands.
class UITouchEffectManager final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override { fields.Required("effect", _effect); }

 private:
  void Update() override;
  UITouchEffect& Take();

  std::shared_ptr<engine::Template> _effect;
  // Grows when `Take` finds none stopped; effects stay here between touches.
  std::vector<engine::Ref<UITouchEffect>> _touchEffectPool;
};

}  // namespace game

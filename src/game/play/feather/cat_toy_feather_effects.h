#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Template;
}

namespace game {

/// Plays the burst of a swat where it lands on the wand.
class CatToyFeatherEffects final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  std::shared_ptr<engine::Template> HitParticle;

  void CallHit(engine::Vec3 point) { OnPlay(_hitdParticleInstance, point); }
  /// Stops every particle system of the object and below it.
  static void Stop(engine::Ref<engine::Node> object);
  void StopAll() { Stop(_hitdParticleInstance); }

 private:
  void Start() override;
  /// Starts the burst afresh, then moves the object to the point.
  void OnPlay(engine::Ref<engine::Node> object, engine::Vec3 point);

  engine::Ref<engine::Node> _hitdParticleInstance;
  bool _initialized = false;
};

}  // namespace game

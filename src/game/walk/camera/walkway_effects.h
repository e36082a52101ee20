#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace game {

/// Plays the particles of its object, and follows a node while they last.
class WalkwayEffectControlBase : public engine::Component {
 public:
  virtual void Play(engine::Ref<engine::Node> /*connect*/) { Play(); }
  virtual void Play();
  virtual void Stop();
};

/// An effect that lasts half a second after its last play, following the node that it was played on.
class WalkwayEffectControl final : public WalkwayEffectControlBase {
 public:
  using WalkwayEffectControlBase::Play;
  void Play(engine::Ref<engine::Node> connect) override;
  void Stop() override;

 private:
  engine::Routine OnFollow();

  engine::Routine _effectRoutine;
  engine::Ref<engine::Node> _connectTransform;
  float _continueTime = 0.25f;
};

/// The walk's three effects: a burst for gratification, dust while digging, and the dirt of a bush.
class WalkwayEffects final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  void PlayIncreaseEffect(engine::Ref<engine::Node> target);
  void PlayDigSmokeEffect(engine::Ref<engine::Node> target);
  void StopDigSmokeEffect();
  void PlayDirtyDemeritEffect(engine::Ref<engine::Node> target);
  void StopDirtyDemeritEffect();
  void StopAll();

  std::shared_ptr<engine::Template> IncreaseGratification, DigSmoke, DirtyDemerit;

 private:
  void OnCreate() override;
  engine::Ref<WalkwayEffectControl> Make(const std::shared_ptr<engine::Template>& effect);

  engine::Ref<WalkwayEffectControl> _increaseControl, _digControl, _dirtyControl;
};

}  // namespace game

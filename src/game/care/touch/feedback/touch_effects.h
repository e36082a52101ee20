#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace engine {
class Template;
}

namespace game {

/// Starts and stops the particles on and below its node.
class TouchCommunicationEffectControlBase : public engine::Component {
 public:
  virtual void Play([[maybe_unused]] engine::Ref<engine::Node> follow, [[maybe_unused]] float seconds) { Play(); }
  virtual void Play([[maybe_unused]] engine::Vec3 position, [[maybe_unused]] float seconds) { Play(); }
  virtual void Play();
  virtual void Stop();
};

/// Holds its effect at a point, or above a node, and stops it when the time is up. Playing again renews the time.
/// Without any time the effect is put in place and left to end by itself.
class TouchCommunicationEffectControl final : public TouchCommunicationEffectControlBase {
 public:
  using TouchCommunicationEffectControlBase::Play;
  void Play(engine::Ref<engine::Node> follow, float seconds) override;
  void Play(engine::Vec3 position, float seconds) override;
  void Stop() override;

 private:
  engine::Routine FollowRoutine(engine::Vec3 offset);

  engine::Routine _effectRoutine;
  engine::Ref<engine::Node> _connectTransform;
  float _continueTime = 0.25f;
  engine::Vec3 _offsetPosition;  ///< The point, while no node is followed.
};

/// The hearts of a reward and the bubbles under the brush.
class TouchCommunicationEffects final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  /// A change of pet ends every effect.
  void SetCommunicationTarget(engine::Ref<engine::Node>) { StopAll(); }
  void CallSuccess(engine::Vec3 position);
  void CallBrush(engine::Vec3 position);
  void StopAll();

 private:
  using Control = engine::Ref<TouchCommunicationEffectControl>;

  void Start() override;
  Control CreateEffect(const std::shared_ptr<engine::Template>& effect);

  std::shared_ptr<engine::Template> SucceedParticle, Succeed2Particle, BrushParticle;
  Control _succeedControl, _succeed2Control, _brushControl;
};

}  // namespace game

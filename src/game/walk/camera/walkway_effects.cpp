/*
 * Runs three particle effects that hover over a node and stop by themselves shortly after the last
 * request. The owner builds one control per template and forwards play and stop calls to it; a
 * missing template leaves an empty reference, which each call tests. A control starts its
 * particles, then a routine moves its node after the target and counts down a time that repeated
 * plays refill.
 */
#include "game/walk/camera/walkway_effects.h"

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace game {

using engine::Node;
using engine::Routine;
using engine::Vec3;

ENGINE_COMPONENT(WalkwayEffects);
ENGINE_COMPONENT(WalkwayEffectControl);

// Asked again every frame while the pet digs: only a stopped effect gathers its particles to start them.
void WalkwayEffectControlBase::Play() {
  const auto first = GetNode().GetInChildren<engine::ParticleSystem>();
  if (!first || !first->IsStopped()) return;
  for (const auto& system : GetNode().GetAllInChildren<engine::ParticleSystem>()) system->Play();
}

void WalkwayEffectControlBase::Stop() {
  for (const auto& system : GetNode().GetAllInChildren<engine::ParticleSystem>()) system->Stop();
}

void WalkwayEffectControl::Play(engine::Ref<Node> connect) {
  constexpr float kLasts = 0.5f;
  WalkwayEffectControlBase::Play();
  // A repeated play on the same node only refills the time, so calls on every frame keep one
  // routine alive; another node needs a fresh one.
  if (_effectRoutine.IsRunning()) {
    if (_connectTransform == connect) {
      _continueTime = kLasts;
      return;
    }
    _effectRoutine.Stop();
  }
  _connectTransform = connect;
  if (connect) {
    _effectRoutine = OnFollow();
    StartRoutine(_effectRoutine);
  }
  _continueTime = kLasts;
}

Routine WalkwayEffectControl::OnFollow() {
  const Vec3 offset{0, 0.15f, 0};
  // With frames of 0.02 s, half a second lasts about 25 of them after the last play.
  while (_connectTransform && _continueTime > 0) {
    GetNode().SetPosition(_connectTransform->Position() + offset);
    _continueTime -= engine::Time::Delta();
    co_await engine::NextFrame();
  }
  // The base version is called because the override would also stop the very routine that is
  // running here.
  WalkwayEffectControlBase::Stop();
}

void WalkwayEffectControl::Stop() {
  WalkwayEffectControlBase::Stop();
  _effectRoutine.Stop();
  _connectTransform = {};
}

void WalkwayEffects::Declare(engine::Fields& fields) {
  fields("IncreaseGratification", IncreaseGratification);
  fields("DigSmoke", DigSmoke);
  fields("DirtyDemerit", DirtyDemerit);
}

engine::Ref<WalkwayEffectControl> WalkwayEffects::Make(const std::shared_ptr<engine::Template>& effect) {
  if (!effect) return {};
  return engine::Instantiate(*effect, &GetNode()).Add<WalkwayEffectControl>();
}

void WalkwayEffects::OnCreate() {
  _increaseControl = Make(IncreaseGratification);
  _digControl = Make(DigSmoke);
  _dirtyControl = Make(DirtyDemerit);
  // Silences the new effects, which stay quiet until their first play.
  StopAll();
}

void WalkwayEffects::PlayIncreaseEffect(engine::Ref<Node> target) {
  if (_increaseControl) _increaseControl->Play(target);
}
void WalkwayEffects::PlayDigSmokeEffect(engine::Ref<Node> target) {
  if (_digControl) _digControl->Play(target);
}
void WalkwayEffects::StopDigSmokeEffect() {
  if (_digControl) _digControl->Stop();
}
void WalkwayEffects::PlayDirtyDemeritEffect(engine::Ref<Node> target) {
  if (_dirtyControl) _dirtyControl->Play(target);
}
void WalkwayEffects::StopDirtyDemeritEffect() {
  if (_dirtyControl) _dirtyControl->Stop();
}
void WalkwayEffects::StopAll() {
  StopDigSmokeEffect();
  StopDirtyDemeritEffect();
  if (_increaseControl) _increaseControl->Stop();
}

}  // namespace game

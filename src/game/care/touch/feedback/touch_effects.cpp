/*
 * Makes three particle effects once and replays them where touches happen. Playing sets how long
 * an effect lasts and where it is, and a routine moves it each frame until the time is used up. A
 * repeated call at a position only renews the values that the running routine reads, so quick
 * touches do not restart it.
 */
#include "game/care/touch/feedback/touch_effects.h"

#include "engine/render/particle_system.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/template.h"

namespace game {

using engine::Vec3;

ENGINE_COMPONENT(TouchCommunicationEffects);

void TouchCommunicationEffectControlBase::Play() {
  // A system that emits goes on undisturbed, and one whose last particles still fade takes up again.
  for (const auto& system : GetNode().GetAllInChildren<engine::ParticleSystem>()) system->Play();
}

void TouchCommunicationEffectControlBase::Stop() {
  for (const auto& system : GetNode().GetAllInChildren<engine::ParticleSystem>()) system->Stop();
}

void TouchCommunicationEffectControl::Play(engine::Ref<engine::Node> follow, float seconds) {
  constexpr Vec3 kAbove{0, 0.15f, 0};
  Play();
  _continueTime = seconds;
  _offsetPosition = {};
  // Without a duration it is placed once, and no routine is started.
  if (seconds <= 0) return GetNode().SetPosition(follow ? follow->Position() : Vec3());
  // The running routine already reads the new time, so only another target needs a new one.
  if (_effectRoutine.IsRunning() && _connectTransform == follow) return;
  _connectTransform = follow;
  engine::ReplaceRoutine(*this, _effectRoutine, FollowRoutine(kAbove));
}

void TouchCommunicationEffectControl::Play(Vec3 position, float seconds) {
  Play();
  _continueTime = seconds;
  _offsetPosition = position;
  if (seconds <= 0) return GetNode().SetPosition(position);
  // A routine without a target reads `_offsetPosition` in each frame, so it moves to the new place
  // by itself.
  if (_effectRoutine.IsRunning()) return;
  _connectTransform = nullptr;
  engine::ReplaceRoutine(*this, _effectRoutine, FollowRoutine({}));
}

void TouchCommunicationEffectControl::Stop() {
  TouchCommunicationEffectControlBase::Stop();
  engine::ClearRoutine(_effectRoutine);
  _connectTransform = nullptr;
}

engine::Routine TouchCommunicationEffectControl::FollowRoutine(Vec3 offset) {
  while (_continueTime > 0) {
    GetNode().SetPosition((_connectTransform ? _connectTransform->Position() : _offsetPosition) + offset);
    // 0.25 seconds at 0.125 a frame sets the place twice and stops in the third frame.
    _continueTime -= engine::Time::Delta();
    co_await engine::NextFrame();
  }
  // This clears the very routine that is running, so nothing may come after it.
  Stop();
}

void TouchCommunicationEffects::Declare(engine::Fields& fields) {
  fields("SucceedParticle", SucceedParticle);
  fields("Succeed2Particle", Succeed2Particle);
  fields("BrushParticle", BrushParticle);
}

void TouchCommunicationEffects::Start() {
  _succeedControl = CreateEffect(SucceedParticle);
  _succeed2Control = CreateEffect(Succeed2Particle);
  _brushControl = CreateEffect(BrushParticle);
  // Keeps the fresh copies quiet until the first call.
  StopAll();
}

TouchCommunicationEffects::Control TouchCommunicationEffects::CreateEffect(
    const std::shared_ptr<engine::Template>& effect) {
  // A missing template gives no control, which the calls below check for.
  if (!effect) return nullptr;
  return engine::Instantiate(*effect, &GetNode()).Add<TouchCommunicationEffectControl>();
}

void TouchCommunicationEffects::CallSuccess(Vec3 position) {
  constexpr float kSeconds = 1;
  if (_succeedControl) _succeedControl->Play(position, kSeconds);
  // With zero seconds, nothing here ends it but `StopAll`.
  if (_succeed2Control) _succeed2Control->Play(position, 0);
}

void TouchCommunicationEffects::CallBrush(Vec3 position) {
  constexpr float kSeconds = 0.25f;
  if (_brushControl) _brushControl->Play(position, kSeconds);
}

void TouchCommunicationEffects::StopAll() {
  for (const Control& control : {_succeedControl, _succeed2Control, _brushControl}) {
    if (control) control->Stop();
  }
}

}  // namespace game

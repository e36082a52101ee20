/*
 * Fills the water bowl and lets ripples follow the lapping. Each DecreaseContents call creates
 * missing ripples, plays the one for the pet's approach point and renews its countdown, then
 * leaves the contents to the base class; Update stops a ripple once its countdown runs out.
 * WaterRefillContainerLocation checks the bowl, creates the object and hands it the ripple effect.
 */
#include "game/care/water/water_refill_bowl.h"

#include "engine/render/particle_system.h"
#include "game/pet/moves/lottery.h"

namespace game {

using engine::Node;
using engine::ParticleSystem;
using engine::Vec3;

ENGINE_COMPONENT(WaterRefillContainerLocation);

namespace {

void StopEffects(const Node& ripple) {
  for (const auto& effect : ripple.GetAllInChildren<ParticleSystem>()) effect->Stop();
}

/// False when all were playing already.
bool StartEffects(const Node& ripple) {
  bool started = false;
  for (const auto& effect : ripple.GetAllInChildren<ParticleSystem>()) {
    if (!effect->IsStopped()) continue;
    effect->Play();
    started = true;
  }
  return started;
}

}  // namespace

void WaterRefillContainerObject::OnCreate() { GetNode().SetActive(false); }

void WaterRefillContainerObject::SetFoodItemId(int foodId) {
  _foodID = foodId;
  SetWetContainer(1);
  ApplyPosOffset();
}

float WaterRefillContainerObject::DecreaseContents(float amount, int approach) {
  CreateRipples();
  // An approach outside the list takes the nearest ripple: with three of them, -1 plays 0 and 5
  // plays 2. The base class still gets the number as given.
  if (!_ripples.empty()) PlayRipple(std::clamp(approach, 0, static_cast<int>(_ripples.size()) - 1));
  return EatFoodContainerObject::DecreaseContents(amount, approach);
}

void WaterRefillContainerObject::CreateRipples() {
  while (_rippleEffect && _ripples.size() < ApproachPos.size()) {
    Node& ripple = Instantiate(*_rippleEffect, &GetNode());
    StopEffects(ripple);
    _ripples.push_back({ripple});
  }
}

void WaterRefillContainerObject::PlayRipple(int approach) {
  constexpr Spread kShareOfRadius{0.5f, 0.7f};
  constexpr float kLingerSeconds = 1;
  Ripple& ripple = _ripples[approach];
  if (!ripple.node) return;
  Vec3 spot = ripple.node->Position();
  // A new spot is drawn only when an effect starts, so a ripple doesn't jump about while the pet
  // laps.
  if (StartEffects(*ripple.node)) {
    const Vec3 center = GetNode().Position();
    // With a radius of 0.2 and a share of 0.6, the ripple lies 0.12 from the center, towards the
    // approach point.
    spot = center + engine::Normalized(ApproachPoint(approach) - center) * _radius * kShareOfRadius.Draw();
  }
  // Done on every call, even when the spot is kept, so the ripple sinks with the water.
  if (const auto* water = dynamic_cast<EatFoodImpl_Water*>(_wetFoodInstance.Get())) spot.y = water->GetPlaneHeight();
  ripple.node->SetPosition(spot);
  ripple.secondsLeft = kLingerSeconds;
}

void WaterRefillContainerObject::Update() {
  for (Ripple& ripple : _ripples) {
    // A ripple at zero has been stopped already or never played, so StopEffects runs once per
    // countdown.
    if (ripple.secondsLeft <= 0 || !ripple.node) continue;
    ripple.secondsLeft -= engine::Time::Delta();
    if (ripple.secondsLeft <= 0) StopEffects(*ripple.node);
  }
}

void WaterRefillContainerLocation::Declare(engine::Fields& fields) {
  EatFoodContainerLocation::Declare(fields);
  fields("rippleEffect", RippleEffect);
}

engine::Result<> WaterRefillContainerLocation::Validate() const {
  if (!WetFoodContainer || !WetFoodContainer->Root().Get<EatFoodImpl_Water>()) {
    return engine::Error{"wetFoodContainer needs to be a bowl, with an EatFoodImpl_Water on its root"};
  }
  return EatFoodContainerLocation::Validate();
}

EatFoodContainerObject& WaterRefillContainerLocation::AddContainerObject(Node& place) const {
  auto& bowl = place.Add<WaterRefillContainerObject>();
  bowl.SetRippleEffect(RippleEffect);
  return bowl;
}

engine::Ref<EatFoodContainerObject> WaterRefillContainerLocation::GetContainerObject(const Node& place) const {
  return place.Get<WaterRefillContainerObject>();
}

}  // namespace game

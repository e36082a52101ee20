#include <algorithm>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "game/home/kennel/kennel_fsm.h"

namespace game {

namespace {

/// Round a puppy of size 1 standing at its root, snout and tail included, in metres.
constexpr float kBodyRadius = 0.22f;

float RadiusOf(const engine::Node& pet) { return kBodyRadius * pet.WorldScale().x; }

/// Moves `pet` over the floor by `way`, keeping its height.
void Shift(engine::Node& pet, engine::Vec3 way) { pet.SetPosition(pet.Position() + engine::Flat(way)); }

}  // namespace

// The puppy on offer keeps its place; the others give way to it and to each other, and stay farther from the camera
// than it is, so that none passes through another or comes to fill the view in front of it.
void KennelFSM::KeepPuppiesApart() {
  const NodeRef offered = _animals.empty() ? NodeRef() : _animals[_detailTarget];
  for (std::size_t i = 0; i < _animals.size(); ++i) {
    for (std::size_t j = i + 1; j < _animals.size(); ++j) {
      const NodeRef a = _animals[i];
      const NodeRef b = _animals[j];
      if (!a || !b) continue;
      engine::Vec3 apart = engine::Flat(b->Position() - a->Position());
      const float distance = glm::length(apart);
      const float least = RadiusOf(*a) + RadiusOf(*b);
      if (distance >= least) continue;
      apart = distance > 1e-4f ? apart / distance : engine::Vec3(1, 0, 0);
      const float overlap = least - distance;
      if (a == offered) {
        Shift(*b, apart * overlap);
      } else if (b == offered) {
        Shift(*a, -apart * overlap);
      } else {
        Shift(*a, -apart * (overlap / 2));
        Shift(*b, apart * (overlap / 2));
      }
    }
  }

  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  if (!offered || !camera) return;
  const engine::Vec3 eye = camera->GetNode().Position();
  const engine::Vec3 ahead = engine::Flat(camera->GetNode().Forward());
  const float offeredDistance = glm::length(engine::Flat(offered->Position() - eye));
  for (const NodeRef& pet : _animals) {
    if (!pet || pet == offered) continue;
    const engine::Vec3 fromEye = engine::Flat(pet->Position() - eye);
    const float distance = glm::length(fromEye);
    const float least = offeredDistance + RadiusOf(*pet);
    if (distance >= least || glm::dot(fromEye, ahead) <= 0 || distance < 1e-4f) continue;
    Shift(*pet, fromEye / distance * (least - distance));
  }
}

}  // namespace game

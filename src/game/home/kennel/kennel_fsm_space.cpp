#include <algorithm>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "game/home/kennel/kennel_fsm.h"

namespace game {

namespace {

/// Round a puppy of size 1 standing at its root, snout and tail included, in metres.
constexpr float kBodyRadius = 0.22f;

/// A puppy's body as three balls, on the hips, the chest and the head, as wide as a puppy of size 1 is there.
struct Ball {
  const char* joint;
  float radius;
};
constexpr Ball kBody[] = {{"Hips", 0.11f}, {"Spine3", 0.11f}, {"Head", 0.1f}};

float RadiusOf(const engine::Node& pet) { return kBodyRadius * pet.WorldScale().x; }

/// Moves `pet` over the floor by `way`, keeping its height.
void Shift(engine::Node& pet, engine::Vec3 way) { pet.SetPosition(pet.Position() + engine::Flat(way)); }

/// The way that `b` must go, over the floor, for no ball of its body to sink into one of `a`'s; zero when none does.
engine::Vec3 WayOut(engine::Node& a, engine::Node& b) {
  engine::Vec3 deepest(0);
  for (const Ball& mine : kBody) {
    const engine::Ref<engine::Node> here = a.Search(mine.joint);
    if (!here) continue;
    for (const Ball& theirs : kBody) {
      const engine::Ref<engine::Node> there = b.Search(theirs.joint);
      if (!there) continue;
      engine::Vec3 apart = engine::Flat(there->Position() - here->Position());
      const float distance = glm::length(apart);
      const float overlap = mine.radius * a.WorldScale().x + theirs.radius * b.WorldScale().x - distance;
      if (overlap <= 0) continue;
      apart = distance > 1e-4f ? apart / distance : engine::Normalized(engine::Flat(b.Position() - a.Position()));
      if (overlap > glm::length(deepest)) deepest = apart * overlap;
    }
  }
  return deepest;
}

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
      const engine::Vec3 way = WayOut(*a, *b);
      if (a == offered) {
        Shift(*b, way);
      } else if (b == offered) {
        Shift(*a, -way);
      } else {
        Shift(*a, -way / 2.0f);
        Shift(*b, way / 2.0f);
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

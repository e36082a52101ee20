#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace game {

/// Follows the four paws, and keeps the furthest that one has moved between setting down and lifting. Made on a pet
/// that stands as it was made.
class PawWatch {
 public:
  explicit PawWatch(engine::Node& pet) : _pet(pet) {
    for (const char* name : {"LeftHandMiddle1", "RightHandMiddle1", "LeftFootMiddle1", "RightFootMiddle1"}) {
      const engine::Ref<engine::Node> paw = pet.Search(name);
      _paws.push_back({paw, paw->Position().y - pet.Position().y});
    }
  }

  void Forget() {
    worst = 0;
    for (Paw& paw : _paws) paw.landing.reset();
  }

  void Look() {
    constexpr float kTouching = 0.001f;
    for (Paw& paw : _paws) {
      const engine::Vec3 at = paw.bone->Position();
      if (at.y - _pet.Position().y > paw.restHeight + kTouching) {
        paw.landing.reset();
        continue;
      }
      if (!paw.landing) paw.landing = at;
      worst = std::max(worst, glm::length(engine::Flat(at - *paw.landing)));
    }
  }

  float worst = 0;

 private:
  struct Paw {
    engine::Ref<engine::Node> bone;
    float restHeight;
    std::optional<engine::Vec3> landing;
  };
  engine::Node& _pet;
  std::vector<Paw> _paws;
};

}  // namespace game

#pragma once

#include <memory>
#include <vector>

#include "game/pet/body/animal_loader.h"

namespace game {

/// Loads pets in their coats and their clothes. It may be dropped as soon as `Load` has been called.
class AnimalUtils::DressedLoader {
 public:
  /// Clothing ids are -1 for nothing.
  struct Param {
    Animal animal = Animal::Dog;
    int animalType = 0;
    int color = -1;
    int dress = -1;
    int skirt = -1;
    int head = -1;
    int neck = -1;
    int body = -1;
    int glass = -1;
  };

  using Pets = std::vector<engine::Ref<engine::Node>>;

  /// Reports once, with the pets in the order of the requests.
  void Load(std::vector<Param> params, engine::Callback<void(Pets)> onInstantiated) const;

 private:
  std::shared_ptr<Loader> _models = std::make_shared<Loader>();
};

}  // namespace game

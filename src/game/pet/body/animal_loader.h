#pragma once

#include <vector>

#include "game/content/bundles/cache_loader.h"
#include "game/content/bundles/multi_loader.h"
#include "game/pet/body/animal_utils.h"

namespace engine {
class Template;
}

namespace game {

/// Loads pets in their coats, and keeps what it loaded. Nothing reports after it is destroyed.
///
/// A pet whose model cannot be loaded comes out as an empty reference; the load has logged why.
class AnimalUtils::Loader : public engine::Object {
 public:
  struct Param {
    Animal animal = Animal::Dog;
    int animalType = 0;
    int color = -1;  ///< -1 keeps the model's own coat.
  };

  /// The batch is not started, so that the caller can add to it.
  MultiLoader PrepareLoadAnimalsAsync(std::vector<Param> params, engine::Action onLoaded);
  void LoadAnimalsAsync(std::vector<Param> params, engine::Action onLoaded);
  /// A new pet for the request at that index of the last load.
  engine::Ref<engine::Node> Instantiate(int index) const;

  /// Loads and makes one pet, without tint or pausing, whatever else this loader holds.
  void InstantiateAsync(Param param, engine::Callback<void(engine::Ref<engine::Node>)> onInstantiated);

  /// Warms the cache with a breed's model; see `GetAnimalTypeIndex`.
  void CacheAnimalModel(int breedIndex);

  /// For a scene that cannot go on without the pet of that request: the model's bundle is damaged.
  static void ReportMissing(const Param& param);

 private:
  friend class DressedLoader;

  struct Parts {
    Param param;
    std::shared_ptr<engine::Template> model;
    std::shared_ptr<engine::Texture> colorTex;
  };

  std::shared_ptr<Parts> Queue(MultiLoader& batch, Param param);
  static engine::Ref<engine::Node> Assemble(const Parts& parts);
  static engine::Ref<engine::Node> AssembleForScene(const Parts& parts);

  std::vector<std::shared_ptr<Parts>> _loaded;
  CacheLoader<engine::Template> _modelLoader;
  CacheLoader<engine::Texture> _texLoader;
};

}  // namespace game

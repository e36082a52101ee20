#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "game/content/pet_kinds.h"

namespace game {

/// One colour of a breed, in its shades.
struct AnimalColorList {
  std::string _name;
  std::vector<int32_t> colors;  ///< The numbers of the coat textures.

  void Declare(engine::Fields& f);
};

/// The coats of one breed. Loading one enters it in `_table`.
class AnimalColorSetting final : public engine::DataAsset, public std::enable_shared_from_this<AnimalColorSetting> {
 public:
  static constexpr int32_t COUNT = 9;
  /// The dogs by `DogType`, then the cats by `CatType`. Null for a breed that was not loaded.
  static inline std::array<std::shared_ptr<const AnimalColorSetting>, COUNT> _table;

  Animal _animal = Animal::Dog;
  int32_t _animalType = 0;
  std::vector<AnimalColorList> _colorList;

  void Declare(engine::Fields& f) override;
  void OnLoaded() override;
};

}  // namespace game

#pragma once

#include <optional>
#include <string>

#include "game/content/pet_kinds.h"
#include "game/pet/body/accesory_position.h"

namespace game {

/// The assets that make up one item of clothing on one breed. An empty name is an asset that it does not have.
struct Garment {
  /// Nothing for an id that the slot's table lacks.
  static std::optional<Garment> Find(AccesoryPosition pos, int id, Animal animal, int type);

  std::string modelBundle;
  std::string model;
  bool skinned = false;
  std::string material;  ///< In a bundle of the same name, like `lens`.
  std::string lens;
  bool lensComesSecond = false;  ///< Which of the model's two materials the lens is.
  std::string furMask;           ///< In a bundle of the same name in the animal's folder, like `bodyMask`.
  std::string bodyMask;
  bool hidesEars = false;
};

}  // namespace game

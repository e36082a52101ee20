#pragma once

#include "game/pet/dress/dressed_loader.h"

namespace game {

struct AnimalSaveData;
struct DiscGameDogsParam;

/// A rival of the competition's table, in its coat and clothes.
AnimalUtils::DressedLoader::Param DressedRival(const DiscGameDogsParam& dog);
/// The player's pet as its record dresses it.
AnimalUtils::DressedLoader::Param DressedPet(const AnimalSaveData& pet);

}  // namespace game

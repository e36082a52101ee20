#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bake/pet/breed.h"
#include "bake/pipeline/content.h"
#include "game/content/master/clothing_params.h"

namespace bake {

/// One row of the six clothing tables, with what the baker needs to know of its slot.
struct WardrobeItem {
  /// "bundle:Name" of the template that the game loads for that breed.
  std::string ModelFor(const Breed& breed) const;
  /// The names of its masks; empty for none.
  std::string FurMaskFor(const Breed& breed) const;
  std::string BodyMaskFor(const Breed& breed) const;

  std::shared_ptr<const game::IMasterAccesoryParam> record;
  std::string table;
  std::string mount;     ///< The pet's node that carries it when it is rigid.
  size_t materialPlace;  ///< Where the item's own material goes; glasses keep the other place for their lenses.
};

/// The names of the jobs that bake the clothing tables.
std::vector<std::string> WardrobeTableJobs();

std::vector<WardrobeItem> ReadWardrobe(const Product& files);

}  // namespace bake

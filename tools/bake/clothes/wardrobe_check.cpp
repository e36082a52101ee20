/*
 * Walks the wardrobe's rows and refuses those whose ids or sort order break the rules, or whose
 * material, template or masks are not among the baked files.
 */
#include <set>

#include "bake/clothes/wardrobe.h"
#include "bake/pipeline/checks.h"
#include "engine/assets/image.h"

namespace bake {

/// A pet that wears something missing would come home bare, so every row must have all its assets for every breed.
BAKE_CHECK(Wardrobe) {
  std::vector<Breed> breeds;
  for (const std::string& path : sources.List(kBreedFolder, ".json")) breeds.push_back(LoadBreed(sources, path));

  // The next id expected in each table, starting at 0: ids 0, 1, 3 are refused at 3, where 2 was
  // due.
  std::map<std::string, int> nextId;
  // Paired with the table, so two tables may use the same sortPrio.
  std::set<std::pair<std::string, int>> sortKeys;
  for (const WardrobeItem& item : ReadWardrobe(content.Files())) {
    const std::string row = engine::Format("{0}.csv: id {1}", item.table, item.record->id);
    const auto require = [&](const std::string& reference, std::string_view suffix) {
      const size_t colon = reference.find(':');
      // "acc_cap:acc_cap" with ".template.json" looks in bundle "acc_cap" for
      // "acc_cap.template.json".
      if (!content.Files().Find(reference.substr(0, colon), reference.substr(colon + 1).append(suffix))) {
        Refuse("{0} needs {1}{2}", row, reference, suffix);
      }
    };
    if (item.record->id != nextId[item.table]++) Refuse("{0}: ids run from 0 without gaps", row);
    if (!sortKeys.emplace(item.table, item.record->sortPrio).second) Refuse("{0}: sortPrio is used twice", row);
    require(item.record->GetMaterialName() + ":" + item.record->GetMaterialName(), ".material.json");
    for (const Breed& breed : breeds) {
      require(item.ModelFor(breed), ".template.json");
      for (const std::string& mask : {item.FurMaskFor(breed), item.BodyMaskFor(breed)}) {
        // An empty name means that the item has no such mask.
        if (!mask.empty()) require(breed.Reference(mask), engine::kPictureSuffix);
      }
    }
  }
}

}  // namespace bake

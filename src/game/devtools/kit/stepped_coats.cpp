/*
 * Finds a breed's list of extra coats by a name built from the breed, and starts the download that
 * such developer content comes with.
 */
#include "game/devtools/kit/stepped_coats.h"

#include "engine/core/fields.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/download/download_controller.h"
#include "game/pet/body/animal_utils.h"

namespace game::devtools {

ENGINE_DATA_ASSET(SteppedCoats);

// The quoted names are the keys in the asset's data, so renaming one needs the data changed with
// it.
void SteppedCoats::Declare(engine::Fields& f) {
  f("_animal", _animal);
  f("_animalType", _animalType);
  f("_first", _first);
  f.Required("_coats", _coats);
}

std::shared_ptr<const SteppedCoats> SteppedCoats::Of(Animal animal, int type) {
  // The asset must be named as the breed's `PRES` name followed directly by "SteppedCoats".
  const std::string name = AnimalUtils::GetBreedName(AnimalUtils::PRES, animal, type) + "SteppedCoats";
  return AssetBundleLoader::LoadAsset<SteppedCoats>(kBundle, name);
}

void WithDevelopmentContent(engine::Action onReady) {
  AssetBundleDLController::CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming::DevelopmentTools,
                                                           std::move(onReady));
}

}  // namespace game::devtools

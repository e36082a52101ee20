#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/callback.h"
#include "game/content/pet_kinds.h"

namespace game::devtools {

/// The coats of a breed beyond the kennel's, which only the developer's tools show: they come with the content of
/// `AssetBundleDownloadTiming::DevelopmentTools`, never at a player's first start.
class SteppedCoats final : public engine::DataAsset {
 public:
  static constexpr char kBundle[] = "devtools_coats";

  Animal _animal = Animal::Dog;
  int32_t _animalType = 0;
  int32_t _first = 0;               ///< The colour number of the first of them.
  std::vector<std::string> _coats;  ///< "bundle:Name" of each texture, in the order of their numbers.

  /// The list of that breed, or null when it has none.
  static std::shared_ptr<const SteppedCoats> Of(Animal animal, int type);

  void Declare(engine::Fields& f) override;
};

/// Fetches what only the developer's tools show, the stepped coats and the backdrops, then runs `onReady`; at once when
/// it is here already. Without room on the device the download's own dialog says so and `onReady` never runs.
void WithDevelopmentContent(engine::Action onReady);

}  // namespace game::devtools

#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/pipeline/packing.h"
#include "engine/core/fields.h"
#include "game/content/download/terms.h"

namespace bake {

/// assets/delivery.json.
struct DeliveryRules {
  struct Later {
    void Declare(engine::Fields& fields);

    /// `Never` is for bundles that only ever come as the dependency of another.
    game::AssetBundleDownloadTiming timing = game::AssetBundleDownloadTiming::Never;
    std::string kind;  ///< With `id`, the parameter that the asking screen must pass. Empty needs none.
    int id = 0;
    std::vector<std::string> bundles;
    /// Also every bundle that these need, unless a bundle that comes at the first start needs it too.
    std::vector<std::string> dependenciesOf;
  };

  void Declare(engine::Fields& fields);

  std::string buildName;
  std::string contentVersion;
  std::map<std::string, std::string> remoteParameters;
  std::vector<std::string> packaged;
  std::vector<Later> later;
};

/// Every bundle is either packaged or downloaded, and none can arrive before its dependencies.
struct Delivery {
  std::set<std::string> packaged;
  std::vector<game::AssetBundleDownloadTermParam> terms;
};

/// Refuses a bundle that would never reach the player.
Delivery PlanDelivery(const DeliveryRules& rules, const PackedBundles& bundles);

game::AssetBundleDownloadTermParam BootTerm(const std::string& bundle);

}  // namespace bake

#pragma once

#include "engine/assets/data_asset.h"

namespace engine {

/// Every bundle of one bake.
class AssetBundleManifest final : public DataAsset {
 public:
  struct Entry {
    void Declare(Fields& fields);

    std::string hash;
    std::vector<std::string> dependencies;  ///< Direct and indirect; they must be open while an asset loads.
  };

  void Declare(Fields& fields) override;

  /// Empty for an unknown bundle.
  std::span<const std::string> DependenciesOf(std::string_view bundle) const;

  /// A name with a full stop is a variant: "words.jp".
  std::map<std::string, Entry, std::less<>> bundles;
};

}  // namespace engine

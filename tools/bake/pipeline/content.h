#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bake/pipeline/product.h"
#include "bake/pipeline/sources.h"
#include "engine/assets/asset_bundle.h"

namespace bake {

/// Baked files, opened as the game would open them. Main thread only; a job gets one from its inputs.
class Content {
 public:
  explicit Content(const Product& files);

  const Product& Files() const { return _files; }
  const std::vector<std::unique_ptr<engine::AssetBundle>>& Bundles() const { return _bundles; }

  /// Refuses an asset that is missing or does not load. What was loaded once is kept.
  template <class T>
  std::shared_ptr<T> Load(std::string_view bundle, std::string_view name) const {
    return std::static_pointer_cast<T>(Load(bundle, name, engine::KindOf<T>()));
  }
  std::shared_ptr<engine::Asset> Load(std::string_view bundle, std::string_view name,
                                      const engine::AssetKind& kind) const;

 private:
  const Product& _files;
  std::vector<std::unique_ptr<engine::AssetBundle>> _bundles;
  mutable std::vector<std::shared_ptr<engine::Asset>> _loaded;
};

}  // namespace bake

#pragma once

#include <map>
#include <set>
#include <string>

#include "bake/pipeline/product.h"

namespace bake {

struct PackedBundle {
  engine::Bytes archive;
  std::string digest;
  std::set<std::string> dependencies;  ///< Direct and indirect.
};

using PackedBundles = std::map<std::string, PackedBundle>;

/// Zips every bundle that ships, and finds the bundles that its files name as "bundle:Name".
PackedBundles Pack(const Product& product, const std::string& cacheFolder);

/// The bundle `name`, holding the asset "AssetBundleManifest" that lists `bundles`.
engine::Bytes PackManifest(const std::string& name, const PackedBundles& bundles);

}  // namespace bake

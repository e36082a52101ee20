/*
 * Reads the manifest of a bake and answers which bundles another one needs.
 */
#include "engine/assets/bundle_manifest.h"

namespace engine {

ENGINE_DATA_ASSET(AssetBundleManifest);

void AssetBundleManifest::Entry::Declare(Fields& fields) {
  fields("hash", hash);
  fields("dependencies", dependencies);
}

void AssetBundleManifest::Declare(Fields& fields) { fields("bundles", bundles); }

// The result views the manifest's own list, so it must not outlive the manifest or a change to
// that entry.
std::span<const std::string> AssetBundleManifest::DependenciesOf(std::string_view bundle) const {
  const auto found = bundles.find(bundle);
  if (found == bundles.end()) return {};
  return found->second.dependencies;
}

}  // namespace engine

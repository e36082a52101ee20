/*
 * Turns the product into archives and works out which bundles need which. `Pack` zips each bundle
 * that ships, or takes the archive from the cache, and searches its files for the names of other
 * bundles. A second pass adds what those need in turn. `PackManifest` writes the digests and
 * dependencies into a bundle of their own.
 */
#include "bake/pipeline/packing.h"

#include "bake/pipeline/digest.h"
#include "bake/pipeline/refusal.h"
#include "engine/assets/bundle_archive.h"
#include "engine/platform/files.h"

namespace bake {
namespace {

using engine::Json;

/// The part of a file in which references may stand.
std::string_view JsonTextOf(const std::string& name, const engine::Bytes& bytes) {
  // A GLB file starts with a header of 12 bytes, then the length and the type of the JSON chunk in
  // 4 bytes each, so the text begins at 12 + 4 + 4 = 20.
  constexpr size_t kGlbJsonLengthAt = 12;
  constexpr size_t kGlbJsonAt = 20;
  if (name.ends_with(".json")) return engine::AsText(bytes);
  if (!name.ends_with(".glb") || bytes.size() < kGlbJsonAt) return {};
  std::uint32_t length = 0;
  std::memcpy(&length, bytes.data() + kGlbJsonLengthAt, sizeof length);
  return engine::AsText(bytes).substr(kGlbJsonAt, length);
}

std::set<std::string> NamedBundles(const Product::Files& files, const Product& product) {
  std::set<std::string> named;
  for (const auto& [name, bytes] : files) {
    const std::string_view text = JsonTextOf(name, *bytes);
    // Whatever stands between a colon and the quote before it may be a bundle. In "dog:Dog_Shiba",
    // quotes included, the colon is at 4 and the quote at 0, which gives "dog". The colon after a
    // key follows its closing quote directly and gives an empty name.
    for (size_t colon = 0; (colon = text.find(':', colon + 1)) != text.npos;) {
      const size_t start = text.rfind('"', colon) + 1;
      const std::string_view bundle = text.substr(start, colon - start);
      // Other text with a colon in it is dropped here. Bundles that never ship still count, so
      // that `AddIndirectDependencies` can refuse them.
      if (product.Bundles().contains(bundle)) named.emplace(bundle);
    }
  }
  return named;
}

void AddIndirectDependencies(const std::string& name, PackedBundles& bundles) {
  std::set<std::string>& all = bundles[name].dependencies;
  // `open` holds the bundles whose own dependencies are still to be followed. If a needs b and b
  // needs c, then a starts with b and gains c. Only names new to the set are pushed, so bundles
  // that refer to each other do not keep the loop going.
  for (std::vector<std::string> open(all.begin(), all.end()); !open.empty();) {
    const auto dependency = bundles.find(open.back());
    if (dependency == bundles.end()) Refuse("{0} refers to {1}, which is never shipped", name, open.back());
    open.pop_back();
    for (const std::string& further : dependency->second.dependencies) {
      if (all.insert(further).second) open.push_back(further);
    }
  }
  // A file may name its own bundle, and a circle leads back to it, but a bundle is not its own
  // dependency.
  all.erase(name);
}

// `cached` is named after the digest of the contents, so an archive found there can be used
// without comparing it.
engine::Bytes Zip(const engine::BundleContents& contents, const std::string& cached) {
  if (auto archive = engine::files::Read(cached)) return *std::move(archive);
  engine::Bytes archive = OrRefuse(engine::PackBundle(contents), contents.name);
  OrRefuse(engine::files::Write(cached, archive), "the cache");
  return archive;
}

}  // namespace

PackedBundles Pack(const Product& product, const std::string& cacheFolder) {
  PackedBundles bundles;
  for (const auto& [name, files] : product.Bundles()) {
    if (name.starts_with('_')) continue;
    std::string summary = name;
    // File names go in along with the digests of their bytes, so renaming a file also changes the
    // bundle's digest.
    for (const auto& [file, bytes] : files) summary += file + DigestOf(*bytes);
    const std::string digest = DigestOf(engine::AsBytes(summary));
    bundles[name] = {Zip({name, files}, cacheFolder + "/" + digest + ".zip"), digest, NamedBundles(files, product)};
  }
  // This waits for the loop above, since it follows the direct dependencies of every bundle,
  // whatever their order.
  for (const auto& [name, bundle] : bundles) AddIndirectDependencies(name, bundles);
  return bundles;
}

engine::Bytes PackManifest(const std::string& name, const PackedBundles& bundles) {
  Json::Members entries;
  for (const auto& [bundleName, bundle] : bundles) {
    const Json::Array dependencies(bundle.dependencies.begin(), bundle.dependencies.end());
    entries.emplace_back(bundleName, Json::Members{{"hash", bundle.digest}, {"dependencies", dependencies}});
  }
  const Json manifest = Json::Members{{"type", "AssetBundleManifest"}, {"bundles", entries}};
  engine::BundleContents contents{name};
  contents.files["AssetBundleManifest.data.json"] = std::make_shared<engine::Bytes>(engine::ToBytes(manifest.Dump()));
  return OrRefuse(engine::PackBundle(contents), name);
}

}  // namespace bake

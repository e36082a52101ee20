/*
 * Writes the packed bundles into two folders, one for what ships with the program and one for what
 * is downloaded. Each served archive gets a catalog record, whose version also goes into its path,
 * while the terms say when a bundle is due. The catalog is built after the last archive is served,
 * so that it lists the manifest as well.
 */
#include "bake/publish/publish.h"

#include "bake/pipeline/digest.h"
#include "bake/pipeline/mirror.h"
#include "bake/pipeline/refusal.h"
#include "engine/platform/crypto.h"
#include "game/content/bundles/asset_bundle_manager.h"
#include "game/content/download/catalog.h"
#include "game/content/download/content_paths.h"

namespace bake {
namespace {

using engine::AsBytes;
using Paths = game::DownloadAssetBundleUtils;

/// A file's version is taken from its bytes, so an update brings exactly what has changed.
game::CatalogRecord RecordOf(const std::string& name, const engine::Bytes& archive) {
  constexpr size_t kVersionDigits = 12;
  const engine::Bytes hash = engine::Md5(archive);
  // A byte takes two hex digits, so the version shows the first 6 of the hash's 16 bytes. The
  // record keeps them all.
  return {engine::ToHex(hash).substr(0, kVersionDigits), name, archive.size(), hash};
}

std::string CatalogOf(std::vector<game::CatalogRecord> records) {
  std::string summary;
  // Every path and version goes in, so the catalog's own digest changes when a file is added,
  // removed or altered.
  for (const game::CatalogRecord& record : records) summary += record._path + record._version;
  const auto catalog = game::DownloadAssetBundleCatalog::Create(DigestOf(AsBytes(summary)), std::move(records));
  return OrRefuse(catalog, "the catalog").ToJson();
}

std::string ParametersOf(const DeliveryRules& rules) {
  std::string lines;
  for (const auto& [key, value] : rules.remoteParameters) lines += key + "," + value + "\n";
  return lines;
}

}  // namespace

void Publish(const DeliveryRules& rules, const PackedBundles& bundles, const std::string& output) {
  // Planning comes before the folders are touched, so a refused plan leaves them as they were.
  Delivery delivery = PlanDelivery(rules, bundles);
  Paths::Setup(rules.buildName);
  Mirror packaged(output + "/packaged");
  Mirror served(engine::Format("{0}/content/{1}", output, Paths::GCS_BUCKET_NAME));
  std::vector<game::CatalogRecord> records;

  const std::string platform = game::AssetBundleManager::kPlatformName;
  const auto package = [&](const std::string& name, const engine::Bytes& archive) {
    packaged.Put(engine::Format("AssetBundles/{0}/{1}", platform, name), archive);
  };
  const auto serve = [&](const std::string& name, const engine::Bytes& archive) {
    // The record is made first, because the path below needs its version.
    records.push_back(RecordOf(name, archive));
    served.Put(Paths::GetAssetBundleObjectPath(records.back()._version, name), archive);
  };
  for (const auto& [name, bundle] : bundles) {
    delivery.packaged.contains(name) ? package(name, bundle.archive) : serve(name, bundle.archive);
  }

  // The manifest goes both ways: the packaged one serves until the downloaded one replaces it.
  const engine::Bytes manifest = PackManifest(platform, bundles);
  package(platform, manifest);
  serve(platform, manifest);
  // The manifest is no part of the plan, so its term is added by hand, before the terms are
  // written.
  delivery.terms.push_back(BootTerm(platform));

  packaged.Put(game::AssetVersionConfig::kFileName, AsBytes(rules.buildName + "\n" + rules.contentVersion));
  served.Put(Paths::GetRemoteParametersObjectPath(), AsBytes(ParametersOf(rules)));
  served.Put(Paths::GetDownloadTermsObjectPath(rules.contentVersion),
             AsBytes(game::DownloadTermsData::ToJson(delivery.terms)));
  // This moves `records` away, so nothing can be served after it.
  served.Put(Paths::GetDownloadCatalogObjectPath(rules.contentVersion), AsBytes(CatalogOf(std::move(records))));
  // What counts as the rest is settled only after the last Put to each mirror.
  packaged.RemoveTheRest();
  served.RemoveTheRest();
}

}  // namespace bake

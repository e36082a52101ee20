/*
 * Builds the server URLs and local paths of the content, and clears the cache. A URL grows in
 * layers: a category path gets the build name, project and platform in front, then the chosen
 * host. The endpoints, build name and host choice are static state, so they must be set before the
 * URLs that depend on them are made.
 */
#include "game/content/download/content_paths.h"

#include "build_settings.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "game/content/download/local_records.h"
#include "game/content/download/remote_parameters.h"

namespace game {

using engine::Folders;
using engine::Format;

namespace {

// `GenerateGcsUrl` puts no slash of its own after the base, so both bases must end in one.
std::string WithFinalSlash(std::string_view base) { return std::string(base) + (base.ends_with('/') ? "" : "/"); }

std::string UrlOf(std::string_view objectPath) {
  return CloudStorageUtils::GenerateGcsUrl(DownloadAssetBundleUtils::GCS_BUCKET_NAME, objectPath);
}

}  // namespace

void CloudStorageUtils::SetEndpoints(std::string_view storageBase, std::string_view deliveryBase) {
  _storageBase = WithFinalSlash(storageBase);
  _deliveryBase = deliveryBase.empty() ? "" : WithFinalSlash(deliveryBase);
}

// Without the parameter, or before this has run, URLs point to the storage host.
void CloudStorageUtils::Setup() { _useCdn = RemoteParametersUtility::TryGetBool("ASSET_CDN_ENABLE").value_or(false); }

std::string CloudStorageUtils::GenerateGcsUrl(std::string_view bucket, std::string_view objectPath) {
  // The bucket name is left out here: object "a/b" becomes base + "a/b", whereas the storage host
  // gets base + "bucket/a/b".
  if (_useCdn && !_deliveryBase.empty()) return _deliveryBase + std::string(objectPath);
  return Format("{0}{1}/{2}", _storageBase, bucket, objectPath);
}

const std::string_view DownloadAssetBundleUtils::GCS_BUCKET_NAME = build_settings::kContentBucket;

std::string DownloadAssetBundleUtils::GenerateObjectPath(std::string_view categoryPath) {
  // The build name comes first, so each build name has its own tree of parameters, catalogs and
  // bundles.
  return Format("{0}/{1}/{2}/{3}", _AssetBuildName, ASSET_PROJECT, ASSET_PLATFORM, categoryPath);
}

std::string DownloadAssetBundleUtils::GetRemoteParametersObjectPath() {
  return GenerateObjectPath(Format("{0}/{1}", ASSET_CATEGORY_NAME_PARAMETER, PARAMETERFILE_NAME));
}

std::string DownloadAssetBundleUtils::GetDownloadCatalogObjectPath(std::string_view version) {
  return GenerateObjectPath(Format("{0}/{1}/{2}", ASSET_CATEGORY_NAME_CATALOG, version, CATALOGFILE_NAME));
}

std::string DownloadAssetBundleUtils::GetDownloadTermsObjectPath(std::string_view version) {
  return GenerateObjectPath(Format("{0}/{1}/{2}", ASSET_CATEGORY_NAME_CATALOG, version, TERMSFILE_NAME));
}

std::string DownloadAssetBundleUtils::GetAssetBundleObjectPath(std::string_view version, std::string_view path) {
  return GenerateObjectPath(Format("{0}/{1}/{2}", ASSET_CATEGORY_NAME_ASSETBUNDLE, version, path));
}

std::string DownloadAssetBundleUtils::GenerateRemoteParametersUrl() { return UrlOf(GetRemoteParametersObjectPath()); }

std::string DownloadAssetBundleUtils::GenerateAssetCatalogUrl(std::string_view version) {
  return UrlOf(GetDownloadCatalogObjectPath(version));
}

std::string DownloadAssetBundleUtils::GenerateAssetDownloadTermsUrl(std::string_view version) {
  return UrlOf(GetDownloadTermsObjectPath(version));
}

std::string DownloadAssetBundleUtils::GenerateAssetBundleUrl(std::string_view version, std::string_view path) {
  return UrlOf(GetAssetBundleObjectPath(version, path));
}

std::string DownloadAssetBundleUtils::GetAssetCatalogPath() { return Folders::Data + "/" + CATALOGFILE_NAME; }

std::string DownloadAssetBundleUtils::GetDownloadedAssetListPath() {
  return Folders::Data + "/" + DOWNLOADEDLISTFILE_NAME;
}

std::string DownloadAssetBundleUtils::GetRestartDataPath() { return Folders::Data + "/" + RESTARTDATAFILE_NAME; }

std::string DownloadAssetBundleUtils::GetAssetBundleRootPath() {
  return Folders::Data + "/" + ASSET_CATEGORY_NAME_ASSETBUNDLE;
}

// Unlike the server path this has no version, so a bundle has one place on the device whatever its
// version. The local catalog tells which digest to expect there.
std::string DownloadAssetBundleUtils::GetAssetBundlePath(std::string_view path) {
  return Format("{0}/{1}", GetAssetBundleRootPath(), path);
}

void DownloadAssetBundleUtils::DeleteLocalFile(const std::string& path) {
  if (const auto removed = engine::files::Remove(path); !removed) engine::LogWarning("{0}", removed.Message());
}

void DownloadAssetBundleUtils::DeleteAssetBundleDownloadedAssetList() {
  const std::string path = GetDownloadedAssetListPath();
  const engine::Result<std::string> text = engine::files::ReadText(path, DOWNLOADED_LIST_LIMIT);
  engine::Result<DownloadedAssetSet> list = text ? DownloadedAssetSet::CreateFromJson(*text) : text.Failure();
  if (list) list->ClearAssetOnly();
  // If the list cannot be read, parsed or rewritten, the whole file goes, and with it the record
  // of what was wanted. Left in place, it could still count removed bundles as fetched.
  if (!list || !engine::files::Write(path, engine::AsBytes(list->ToJson()))) DeleteLocalFile(path);
}

// The records go before the files, so a stop in between leaves files that no longer count as
// downloaded rather than entries without files. The restart record stays; `ReadAndAuditCache`
// strikes its entries whose files are gone.
void DownloadAssetBundleUtils::DeleteAllCache() {
  DeleteLocalFile(GetAssetCatalogPath());
  DeleteAssetBundleDownloadedAssetList();
  DeleteLocalFile(GetAssetBundleRootPath());
}

engine::Result<AssetVersionConfig> LoadAssetVersionConfig() {
  const std::string path = Folders::Packaged + "/" + AssetVersionConfig::kFileName;
  const engine::Result<std::string> text = engine::files::ReadText(path);
  if (!text) return text.Failure();
  const std::vector<std::string_view> lines = engine::Split(*text, '\n');
  // Lines after the second are ignored. The pieces are views into `text`, so they are copied into
  // strings before it goes out of scope.
  if (lines.size() < 2) return engine::Error{path + " needs two lines"};
  return AssetVersionConfig{std::string(lines[0]), std::string(lines[1])};
}

}  // namespace game

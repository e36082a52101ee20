#pragma once

#include <cstdint>

#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "engine/core/result.h"

namespace game {

/// The two kinds of host that serve the content.
class CloudStorageUtils {
 public:
  /// The storage host serves "bucket/object". The delivery host serves the bucket's objects at its root; left empty,
  /// it is the storage host's bucket.
  static void SetEndpoints(std::string_view storageBase, std::string_view deliveryBase = {});
  /// Chooses the host by the remote parameter "ASSET_CDN_ENABLE".
  static void Setup();
  static std::string GenerateGcsUrl(std::string_view bucket, std::string_view objectPath);

 private:
  static inline std::string _storageBase;
  static inline std::string _deliveryBase;
  static inline bool _useCdn = false;
};

/// Where content lies, on the server and in the local cache.
class DownloadAssetBundleUtils {
 public:
  static const std::string_view GCS_BUCKET_NAME;
  static constexpr char ASSET_PROJECT[] = "PelmoraSPClientDog";
  static constexpr char ASSET_PLATFORM[] = "Android";
  static constexpr char ASSET_BUILD_NAME_DEFAULT[] = "default";
  static constexpr char ASSET_CATEGORY_NAME_CATALOG[] = "Catalog";
  static constexpr char ASSET_CATEGORY_NAME_ASSETBUNDLE[] = "AssetBundle";
  static constexpr char ASSET_CATEGORY_NAME_PARAMETER[] = "RemoteParameters";
  static constexpr char CATALOGFILE_NAME[] = "catalog.json";
  static constexpr char TERMSFILE_NAME[] = "terms.json";
  static constexpr char PARAMETERFILE_NAME[] = "parameters.csv";
  static constexpr char DOWNLOADEDLISTFILE_NAME[] = "downloaded.json";
  static constexpr char RESTARTDATAFILE_NAME[] = "download_restart_data.json";

  /// The most bytes that each kind of file may hold before it counts as damaged, so that no file or reply can take
  /// the memory. The catalog and the list of downloads give each bundle a line of some hundred bytes, so 8 MiB holds
  /// tens of thousands; the restart record names one download, and the parameters a few keys. A bundle holds a
  /// screen's or a room's pictures and models, a few megabytes now: 256 MiB is more than any phone would fetch at once.
  static constexpr std::uint64_t CATALOG_LIMIT = 8 << 20;
  static constexpr std::uint64_t DOWNLOADED_LIST_LIMIT = 8 << 20;
  static constexpr std::uint64_t RESTART_DATA_LIMIT = 1 << 20;
  static constexpr std::uint64_t BUNDLE_LIMIT = 256 << 20;

  static void Setup(std::string buildName) { _AssetBuildName = std::move(buildName); }

  // Within the bucket.
  static std::string GenerateObjectPath(std::string_view categoryPath);
  static std::string GetRemoteParametersObjectPath();
  static std::string GetDownloadCatalogObjectPath(std::string_view version);
  static std::string GetDownloadTermsObjectPath(std::string_view version);
  static std::string GetAssetBundleObjectPath(std::string_view version, std::string_view path);

  static std::string GenerateRemoteParametersUrl();
  static std::string GenerateAssetCatalogUrl(std::string_view version);
  static std::string GenerateAssetDownloadTermsUrl(std::string_view version);
  static std::string GenerateAssetBundleUrl(std::string_view version, std::string_view path);

  // In the data folder.
  static std::string GetAssetCatalogPath();
  static std::string GetDownloadedAssetListPath();
  static std::string GetRestartDataPath();
  static std::string GetAssetBundleRootPath();
  static std::string GetAssetBundlePath(std::string_view path);

  /// Removes a file or a folder, and logs when it cannot.
  static void DeleteLocalFile(const std::string& path);
  static void DeleteAssetBundleCache(std::string_view path) { DeleteLocalFile(GetAssetBundlePath(path)); }
  /// Forgets which bundles were fetched but not which were wanted, so that the next start fetches them again.
  static void DeleteAssetBundleDownloadedAssetList();
  /// Removes all downloaded content. The game must not go on after it.
  static void DeleteAllCache();

 private:
  static inline std::string _AssetBuildName = ASSET_BUILD_NAME_DEFAULT;
};

/// The packaged file that says which content belongs to this program: two lines.
struct AssetVersionConfig {
  static constexpr char kFileName[] = "asset_version.save";

  std::string buildName;
  std::string targetVersion;
};

engine::Result<AssetVersionConfig> LoadAssetVersionConfig();

}  // namespace game

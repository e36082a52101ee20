#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/download/catalog.h"
#include "game/content/download/terms.h"

// What the device remembers of its downloads.

namespace game {

class DownloadTargetData;

/// The bundles that completed downloads have settled, and the terms that they met.
class DownloadedAssetSet {
 public:
  static engine::Result<DownloadedAssetSet> CreateFromJson(std::string_view text);
  std::string ToJson() const;

  bool ContainsAsset(const std::string& path) const { return _assetSet.contains(path); }
  bool ContainsTerm(const AssetBundleDownloadTermParam& term) const {
    return _termSet.contains(term.CreateTermString());
  }

  void RegisterDownloaded(const DownloadTargetData& target);
  /// The terms stay, so that the next start fetches again all that was ever wanted.
  void ClearAssetOnly() { _assetSet.clear(); }

 private:
  std::set<std::string> _assetSet;
  std::set<std::string> _termSet;
};

/// The files that an unfinished download has already checked and stored.
class DownloadRestartData {
 public:
  static engine::Result<DownloadRestartData> CreateFromJson(std::string_view text);
  std::string ToJson() const;

  void RegisterAsset(const CatalogRecord& record) { _assetList.push_back(record); }
  const std::vector<CatalogRecord>& AssetList() const { return _assetList; }
  size_t AssetCount() const { return _assetList.size(); }
  /// By path, size and digest.
  bool Holds(const CatalogRecord& record) const;

 private:
  std::vector<CatalogRecord> _assetList;
};

}  // namespace game

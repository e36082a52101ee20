#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "game/content/download/download_timing.h"

namespace game {

enum class AssetBundleDownloadTermCategory : std::int32_t {
  BuiltIn,  ///< Ships with the program.
  Always,
  ContentRelease,  ///< The inventory `termName` lists the item `termId`.
  Never,
  ParameterMatch,   ///< The asking screen passed `termName` and `termId`.
  OpenAnimal,       ///< The player has a colour of the breed `termName`.
  OpenAnimalColor,  ///< The player has the colour `termId` of that breed.
};

/// One reason to fetch one bundle.
struct AssetBundleDownloadTermParam {
  AssetBundleDownloadTermCategory termCategory = AssetBundleDownloadTermCategory::BuiltIn;
  std::string termName;
  std::int32_t termId = 0;
  AssetBundleDownloadTiming timing = AssetBundleDownloadTiming::Never;
  std::string assetBundleName;

  /// The key under which the term is remembered as met: "Boot#Always#x#0". The bundle is no part of it.
  std::string CreateTermString() const;
};

/// The server's terms file, indexed. Every list keeps the file's order.
class DownloadTermsData {
 public:
  using Terms = std::span<const AssetBundleDownloadTermParam>;

  DownloadTermsData() = default;
  explicit DownloadTermsData(Terms terms);
  static engine::Result<DownloadTermsData> CreateFromJson(std::string_view text);
  static std::string ToJson(Terms terms);

  Terms GetTimingTermsList(AssetBundleDownloadTiming timing) const;
  Terms GetAssetTermsList(const std::string& bundle) const;

 private:
  std::map<AssetBundleDownloadTiming, std::vector<AssetBundleDownloadTermParam>> _byTimingDictionary;
  std::map<std::string, std::vector<AssetBundleDownloadTermParam>> _byNameDictionary;
};

}  // namespace game

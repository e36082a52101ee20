#pragma once

#include <cstdint>
#include <string>

namespace game {

/// The moments at which content is fetched. The numbers are those of the terms file; the gaps are reserved.
enum class AssetBundleDownloadTiming : std::int32_t {
  Never = 0,
  Boot = 1,
  Kennel = 2,
  ClothesShop = 3,
  ToyShop = 4,
  InteriorShop = 5,
  HomeTheme = 7,
  Walkway = 8,
  DiscGame = 9,
  DiscPlay = 10,
  HomeThemeChange = 14,
  ColorPurchase = 16,
  /// Asked for by the developer's tools alone, for what only they show, so that no player waits for it.
  DevelopmentTools = 100,
};

/// What a screen is about to show, for terms that wait for just that: {"HomeTheme", 23}.
struct AssetBundleDownloadTermParameter {
  std::string _kind;
  std::int32_t _id = 0;
};

enum class AssetBundleDownloadUIResult {
  BeganDownload,  ///< The completion runs when it has finished.
  Unnecessary,    ///< The completion has already run.
  StorageError,   ///< The completion will not run.
};

/// The names of the player's inventories in `ContentRelease` terms and in parameters.
struct AssetBundleDownloadContent {
  static constexpr char ACCESORY_BODY[] = "AccesoryBody";
  static constexpr char ACCESORY_GLASSES[] = "AccesoryGlasses";
  static constexpr char ACCESORY_HEAD[] = "AccesoryHead";
  static constexpr char ACCESORY_NECK[] = "AccesoryNeck";
  static constexpr char ACCESORY_DRESS[] = "ClothesDress";
  static constexpr char ACCESORY_SKIRT[] = "ClothesSkirt";
  static constexpr char TOY_THROW[] = "ToyThrow";
  static constexpr char TOY_FEATHER[] = "ToyFeather";
  static constexpr char TOY_DISC[] = "ToyDisc";
  static constexpr char INTERIOR[] = "Interior";
  static constexpr char HOME_THEME[] = "HomeTheme";
};

}  // namespace game

#pragma once

#include <string>

#include "game/foundation/text/text_data.h"

namespace support {

/// An empty data folder that the program uses while this lives, with background work in lockstep with the frames.
class TemporaryData {
 public:
  TemporaryData();
  /// Destroys every node first, so that nothing writes there any more.
  ~TemporaryData();

  const std::string& Folder() const { return _folder; }

 private:
  std::string _folder;
};

/// The game as it stands when start-up has loaded its static data: every baked bundle is within the loader's reach,
/// and the texts, the colour settings and all master and parameter tables are loaded. There is no player yet.
///
///     const support::BakedContent content;
///     const auto shop = game::AssetBundleLoader::LoadAsset<engine::Template>("ui_shop_food", "UIShopFood");
class BakedContent : public TemporaryData {
 public:
  explicit BakedContent(game::TextData::Language language = game::TextData::Language::en);
};

}  // namespace support

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/bundles/resident_objects.h"
#include "game/content/master/master.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/pet/dress/dressed_loader.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/play/disc_game/dressed_dogs.h"
#include "game/progress/connect_progress.h"
#include "game/save/user/user_data.h"
#include "support/baked_content.h"
#include "support/frames.h"
#include "support/interface.h"

namespace game {

/// The competition's field at noon with the game's content, and neither a room nor a player: the place to watch its
/// throwers, discs and dogs at work.
class CompetitionField {
 protected:
  using Rivals = std::vector<std::shared_ptr<const DiscGameDogsParam>>;

  explicit CompetitionField(unsigned seed) {
    engine::Random::Seed(seed);
    LoadFixedBundle({}, /*async=*/false)();
    AnimalThinkBase::LoadParams({}, /*async=*/false);
    AndroidBackKey::Init();
    ConnectProgress();
    UserData::Init();
    const auto field =
        AssetBundleLoader::LoadAsset<engine::SceneLayout>("scene_discdockgame_noon", "discdockGame_noon");
    engine::Scenes::Load("discdockGame_noon", field, engine::SceneMode::Single);
    support::RunFrames(1);
  }

  /// The rivals' dogs in their coats and clothes, in the order of `rivals`; none where they took more than a minute.
  static AnimalUtils::DressedLoader::Pets Dress(const Rivals& rivals) {
    std::vector<AnimalUtils::DressedLoader::Param> dressed;
    for (const auto& rival : rivals) dressed.push_back(DressedRival(*rival));
    const auto dogs = std::make_shared<AnimalUtils::DressedLoader::Pets>();
    AnimalUtils::DressedLoader().Load(dressed, engine::Unowned([dogs](auto made) { *dogs = std::move(made); }));
    return support::RunUntil([&] { return !dogs->empty(); }, 60) ? *dogs : AnimalUtils::DressedLoader::Pets{};
  }

  const support::BakedContent _content;
  support::InterfaceStage _stage;
};

}  // namespace game

#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/scenes.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/bundles/resident_objects.h"
#include "game/content/params/game_param.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/report.h"
#include "game/pet/body/animal_loader.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/progress/connect_progress.h"
#include "game/save/user/user_data.h"
#include "playtest/player.h"
#include "support/baked_content.h"
#include "support/frames.h"
#include "support/interface.h"
#include "support/played_profile.h"

namespace support {

/// The scenery of the first room at one o'clock of a fixed day, with the game's content and a fresh player, for a test
/// that opens an activity of the room by itself. `Adopt` brings a pet in.
class RoomScenery : public testing::Test {
 protected:
  RoomScenery() {
    engine::Random::Seed(1);
    engine::WallClock::Set(*engine::DateTime::Parse("2027-01-10T13:00"));
    game::GameParam::TutorialParam().Init(game::TextData::Language::en);
    game::LoadFixedBundle({}, /*async=*/false)();
    game::AnimalThinkBase::LoadParams({}, /*async=*/false);
    game::AndroidBackKey::Init();
    game::ConnectProgress();
    game::UserData::Init();
    const auto room = game::AssetBundleLoader::LoadAsset<engine::SceneLayout>("scene_room01a_noon", "room01A_noon");
    for (const char* part : {"Main Camera", "Lighting", "Room", "Daylight"}) Instantiate(*room->Root().FindChild(part));
  }

  /// Mochi, a puppy of that breed.
  void Adopt(game::DogType breed = game::DogType::Shiba) {
    _record = AdoptPet("Mochi", breed);
    BringIn();
  }

  /// The pet of `_record`, loaded in its coat as the room loads it, and with its mind.
  void BringIn() {
    const game::AnimalSaveData& pet = _record->data;
    const game::Report loaded;
    _loader.LoadAnimalsAsync({{pet.animal, pet.typeInAnimal, 0}}, loaded.Sender());
    ASSERT_TRUE(RunUntil([&] { return loaded.HasCome(); }));
    _pet = _loader.Instantiate(0);
    game::AnimalThinkBase::AttachThink(_pet, _record);
  }

  const BakedContent _content;
  InterfaceStage _stage;
  std::function<void()> _eachFrame;  ///< What a test looks at after every frame.
  playtest::Player _player{[this] {
    if (_eachFrame) _eachFrame();
  }};
  game::AnimalUtils::Loader _loader;
  std::shared_ptr<game::AnimalDataAccessor> _record;
  engine::Ref<engine::Node> _pet;
};

}  // namespace support

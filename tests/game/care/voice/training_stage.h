#pragma once

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/scenes.h"
#include "game/care/voice/move/voice_recognition_animal.h"
#include "game/care/voice/training/voice_recognition.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/bundles/resident_objects.h"
#include "game/content/params/game_param.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/report.h"
#include "game/foundation/overlays/loading.h"
#include "game/pet/body/animal_loader.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/moves/animal_move_manager.h"
#include "game/progress/connect_progress.h"
#include "game/save/files/save_data.h"
#include "game/save/user/user_data.h"
#include "game/save/voice/voice_data.h"
#include "playtest/player.h"
#include "support/baked_content.h"
#include "support/frames.h"
#include "support/interface.h"
#include "support/played_profile.h"

namespace game {

/// An adopted puppy in the first room, who has seen the training's how-to-play pages.
class TrainingStage : public testing::Test {
 protected:
  TrainingStage() {
    engine::Random::Seed(1);
    engine::WallClock::Set(*engine::DateTime::Parse("2027-01-10T13:00"));
    GameParam::TutorialParam().Init(TextData::Language::en);
    LoadFixedBundle({}, /*async=*/false)();
    AnimalThinkBase::LoadParams({}, /*async=*/false);
    AndroidBackKey::Init();
    ConnectProgress();
    SaveData::Init();
    UserData::Init();
    VoiceData::Init();
    UserData::PlayTutorial(TutorialType::Training);
    UserData::PlayTutorial(TutorialType::Training2);
    Instantiate(*AssetBundleLoader::LoadAsset<engine::Template>("ui_short_loading", "UIShortLoading"))
        .Get<ShortLoading>()
        ->Init();
    const auto room = AssetBundleLoader::LoadAsset<engine::SceneLayout>("scene_room01a_noon", "room01A_noon");
    for (const char* part : {"Main Camera", "Lighting", "Room", "Daylight"}) Instantiate(*room->Root().FindChild(part));
  }

  void Adopt(DogType breed = DogType::Shiba) {
    _record = support::AdoptPet("Mochi", breed);
    const Report loaded;
    _loader.LoadAnimalsAsync({{Animal::Dog, static_cast<int>(breed), 0}}, loaded.Sender());
    ASSERT_TRUE(support::RunUntil([&] { return loaded.HasCome(); }));
    _pet = _loader.Instantiate(0);
    AnimalThinkBase::AttachThink(_pet, _record);
  }

  /// The screen as the room opens it; returns once its list shows.
  void Open() {
    const auto screen =
        AssetBundleLoader::LoadAsset<engine::Template>(CVoiceRecognition::kBundle, CVoiceRecognition::kAsset);
    _screen = Instantiate(*screen).Get<CVoiceRecognition>();
    _screen->StartRecognization(_pet, _record, engine::Unowned([this] { _events.push_back("loaded"); }),
                                engine::Unowned([this] {
                                  _events.push_back(MoveNow() + " at the finish");
                                  engine::Destroy(_screen->GetNode());
                                }));
    _player.Until("@Voice_WindowMain");
    _player.Wait(1);
  }

  std::string MoveNow() const {
    const AnimalMoveCommon* move = AnimalMoveManager::GetMoveManager(*_pet).GetCurrentMove();
    if (!move) return "none";
    return dynamic_cast<const VoiceRecognitionAnimal*>(move) ? "tricks" : "idle";
  }

  const support::BakedContent _content;
  support::InterfaceStage _stage;
  playtest::Player _player;
  AnimalUtils::Loader _loader;
  std::shared_ptr<AnimalDataAccessor> _record;
  engine::Ref<engine::Node> _pet;
  engine::Ref<CVoiceRecognition> _screen;
  std::vector<std::string> _events;
};

}  // namespace game

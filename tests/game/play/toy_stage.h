#pragma once

#include <gtest/gtest.h>

#include <string>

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
#include "game/play/toys/catch_toy_player.h"
#include "game/play/toys/enjoy_toy_manager.h"
#include "game/progress/connect_progress.h"
#include "support/baked_content.h"
#include "support/frames.h"
#include "support/interface.h"
#include "support/played_profile.h"

namespace game {

/// Toy play in the scenery of the first room, with the how-to-play pages already read.
class ToyStage : public testing::Test {
 protected:
  ToyStage() {
    engine::Random::Seed(1);
    engine::WallClock::Set(*engine::DateTime::Parse("2027-01-10T13:00"));
    GameParam::TutorialParam().Init(TextData::Language::en);
    LoadFixedBundle({}, /*async=*/false)();
    AnimalThinkBase::LoadParams({}, /*async=*/false);
    AndroidBackKey::Init();
    ConnectProgress();
    UserData::Init();
    UserData::PlayTutorial(TutorialType::Toy);
    const auto room = AssetBundleLoader::LoadAsset<engine::SceneLayout>("scene_room01a_noon", "room01A_noon");
    for (const char* part : {"Main Camera", "Lighting", "Room", "Daylight"}) Instantiate(*room->Root().FindChild(part));
  }

  /// A dog of the breed, or a cat of that type.
  void Adopt(Animal animal, int type) {
    _record = support::AdoptPet("Mochi");
    _record->data.animal = animal;
    _record->data.typeInAnimal = type;
    const Report loaded;
    _loader.LoadAnimalsAsync({{animal, type, 0}}, loaded.Sender());
    ASSERT_TRUE(support::RunUntil([&] { return loaded.HasCome(); }));
    _pet = _loader.Instantiate(0);
    AnimalThinkBase::AttachThink(_pet, _record);
  }

  /// Returns once the top buttons show.
  void Begin() {
    const auto activity =
        AssetBundleLoader::LoadAsset<engine::Template>(EnjoyToyManager::kBundle, EnjoyToyManager::kAsset);
    _manager = Instantiate(*activity).Get<EnjoyToyManager>();
    _manager->StartEnjoyToy(engine::Unowned([this] { ++_finished; }));
    if (_pet) _manager->AddEnjoyToyAnimal(_pet, _record);
    _player.Until("/StartThrowing");
    _player.Wait(1);
  }

  CatchToyPlayer& Thrower() const { return *_manager->GetNode().Get<CatchToyPlayer>(); }

  /// From the top buttons: chooses the toy of that icon, and returns once the top buttons show again.
  void ChooseToy(const std::string& item) {
    const std::string icon = "/Items/" + item;
    _player.Tap("/ChosenToy");
    _player.Until(icon.c_str());
    _player.Tap(icon.c_str());
    _player.Tap("@Window_Decide");
    _player.Until("/StartThrowing");
  }

  /// From the throw area: a throw of that hold, and the wait until the pet that brought the toy back can be stroked.
  void ThrowAndWaitForTheReturn(double hold) {
    _player.Until("/ThrowArea");
    _player.Wait(1.5);
    _player.Hold("/ThrowArea", hold);
    _player.Until("/Receiving/StrokePet", 60);
  }

  const support::BakedContent _content;
  support::InterfaceStage _stage;
  std::function<void()> _eachFrame;  ///< What a test looks at after every frame.
  playtest::Player _player{[this] {
    if (_eachFrame) _eachFrame();
  }};
  AnimalUtils::Loader _loader;
  std::shared_ptr<AnimalDataAccessor> _record;
  engine::Ref<engine::Node> _pet;
  engine::Ref<EnjoyToyManager> _manager;
  int _finished = 0;
};

}  // namespace game

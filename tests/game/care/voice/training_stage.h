/*
 * Sets up a pet and the training screen for the tests of voice training, and records what the
 * screen reports. A test adopts a pet first, as `Open()` hands it to the screen, and then reads
 * `_events` and `MoveNow()` to follow the course of things.
 */
#pragma once

#include <gtest/gtest.h>

#include "game/care/voice/move/voice_recognition_animal.h"
#include "game/care/voice/training/voice_recognition.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/foundation/overlays/loading.h"
#include "game/pet/moves/animal_move_manager.h"
#include "game/save/files/save_data.h"
#include "game/save/user/user_data.h"
#include "game/save/voice/voice_data.h"
#include "playtest/player.h"
#include "support/frames.h"
#include "support/room_scenery.h"

namespace game {

/// An adopted puppy in the first room, who has seen the training's how-to-play pages.
class TrainingStage : public support::RoomScenery {
 protected:
  TrainingStage() {
    SaveData::Init();
    VoiceData::Init();
    UserData::PlayTutorial(TutorialType::Training);
    UserData::PlayTutorial(TutorialType::Training2);
    Instantiate(*AssetBundleLoader::LoadAsset<engine::Template>("ui_short_loading", "UIShortLoading"))
        .Get<ShortLoading>()
        ->Init();
  }

  /// The screen as the room opens it; returns once its list shows.
  void Open() {
    const auto screen =
        AssetBundleLoader::LoadAsset<engine::Template>(CVoiceRecognition::kBundle, CVoiceRecognition::kAsset);
    _screen = Instantiate(*screen).Get<CVoiceRecognition>();
    // Both callbacks use the fixture through `this`, so it must outlive the screen.
    _screen->StartRecognization(_pet, _record, engine::Unowned([this] { _events.push_back("loaded"); }),
                                engine::Unowned([this] {
                                  // The move is read before the node is destroyed, so the text
                                  // tells the pet's state at the very moment of the finish.
                                  _events.push_back(MoveNow() + " at the finish");
                                  engine::Destroy(_screen->GetNode());
                                }));
    _player.Until("@Voice_WindowMain");
    _player.Wait(1);
  }

  std::string MoveNow() const {
    const AnimalMoveCommon* move = AnimalMoveManager::GetMoveManager(*_pet).GetCurrentMove();
    if (!move) return "none";
    // Any move other than the trick move counts as "idle".
    return dynamic_cast<const VoiceRecognitionAnimal*>(move) ? "tricks" : "idle";
  }

  // Turns empty once the node is destroyed, which tests use to wait for the screen to go.
  engine::Ref<CVoiceRecognition> _screen;
  std::vector<std::string> _events;
};

}  // namespace game

#pragma once

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/pet/body/animal_utils.h"
#include "game/pet/connect_pets.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/progress/progress_stage.h"
#include "game/save/user/room_data_accessor.h"
#include "game/save/user/saved_player.h"

namespace game {

/// Mochi's owner in the middle of a day, with nothing waiting to be announced, about to enter a scene.
class HomeStage : public ProgressStage {
 protected:
  HomeStage() {
    SaveData::Init();
    SavedPlayer::Install();
    ConnectPets();
    SceneManagement::Init();
    AnimalThinkBase::LoadParams({}, /*async=*/false);
    UserData::UnlockSave();
    UserData::KeepTimeSnapShot();
    UserData::IsNewDate();
    User().contentReleaseNotifyFlag = User().contentReleaseFlag;
    User().eventFlags =
        EventFlags::TutorialFirstBrushing | EventFlags::TutorialFirstFood | EventFlags::TutorialFirstWater;
  }
  ~HomeStage() override { AnimalUtils::_inRoomAnimals.clear(); }

  static AnimalSaveData& Mochi() { return UserData::GetUserData().AnimalDatas().front()->data; }

  /// Raises Mochi through a month of daily experience, so that every shelf of every shop is open and announced.
  void OpenEveryShop() { RaiseMochi(30); }

  /// Raises Mochi through so many days of daily experience, and announces what they opened.
  void RaiseMochi(int days) {
    const auto pet = UserData::GetUserData().AnimalDatas().front();
    for (int day = 0; day < days; ++day) {
      pet->ResetExpLimit();
      pet->AddExp(700);
    }
    User().contentReleaseNotifyFlag = User().contentReleaseFlag;
    User().eventFlags |= EventFlags::TutorialFirstShop;
  }

  /// `first` is what the room is expected to show.
  void EnterRoom(const playtest::Target& first = "@MainMenu_Top0") {
    SceneManagement::LoadRoomScene({});
    _player.Wait(1);
    _player.Until(first);
  }

  /// Answers whatever the room has to say, as a player does, until `until` shows: for a minute at most.
  void ReadTheNotices(const playtest::Target& until = "@MainMenu_Top0") {
    for (int second = 0; second < 60 && !_player.Sees(until); ++second) {
      for (const char* answer : {"@Dialog_OK", "@Reward_No", "@Tutorial_Next", "@Tutorial_Close", "/Onward"}) {
        if (_player.Sees(answer)) _player.Tap(answer);
      }
      _player.Wait(1);
    }
    ASSERT_TRUE(_player.Sees(until));
  }

  /// Waits for a popup with that text, and closes it.
  void Dismiss(const playtest::Target& message) {
    _player.Until(message, 5);
    _player.Tap("@Dialog_OK");
    _player.Wait(0.5);
  }
};

}  // namespace game

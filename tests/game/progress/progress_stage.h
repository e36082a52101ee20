#pragma once

#include <gtest/gtest.h>

#include "engine/core/wall_clock.h"
#include "game/content/bundles/resident_objects.h"
#include "game/content/params/game_param.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/progress/connect_progress.h"
#include "game/save/pet/animal_data_accessor.h"
#include "support/baked_content.h"
#include "support/interface.h"
#include "support/played_profile.h"

namespace game {

/// A player who has just adopted Mochi, with the shared popups and the back key at work, and no room around them.
class ProgressStage : public testing::Test {
 protected:
  ProgressStage() {
    engine::WallClock::Set(*engine::DateTime::Parse("2027-01-10T13:00"));
    GameParam::TutorialParam().Init(TextData::Language::en);
    LoadFixedBundle({}, /*async=*/false)();
    AndroidBackKey::Init();
    ConnectProgress();
    UserData::Init();
    support::AdoptPet("Mochi");
  }

  static UserSaveData& User() { return UserData::GetUserData().data; }
  engine::Action CountFinish() {
    return engine::Unowned([this] { ++_finished; });
  }

  const support::BakedContent _content;
  support::InterfaceStage _stage;
  playtest::Player _player;
  int _finished = 0;
};

}  // namespace game

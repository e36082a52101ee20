#pragma once

#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "game/home/home_stage.h"
#include "game/save/user/user_data.h"

namespace game {

/// Mochi after a month of care (or `days` of it), fed and in a good mood, with the competition's classes open up to
/// the one of the test's parameter and the how-to-play pages of disc play and of the competition read.
class CompetitionStage : public HomeStage, public testing::WithParamInterface<int> {
 protected:
  explicit CompetitionStage(int days = 30, int gameClass = GetParam()) {
    RaiseMochi(days);
    User().discGameLv = gameClass + 1;
    User().contentReleaseNotifyFlag = User().contentReleaseFlag;
    UserData::PlayTutorial(TutorialType::Disc);
    UserData::PlayTutorial(TutorialType::DiscGame);
    Mochi().full = 1;
    Mochi().thrirsty = 0;
    Mochi().mood = AnimalMood::Good;
  }

  /// From the room's menu, whose competition list shows: enters the class with its ticket, and waits for the opening.
  void EnterClass(int gameClass) {
    _player.Tap(engine::Format("/Class{0}", gameClass).c_str());
    _player.Wait(0.6);
    if (_player.Sees("@Window_Decide")) _player.Tap("@Window_Decide");
    _player.Until("@Reward_Yes", 10);
    _player.Tap("@Reward_Yes");
    _player.Until("/Skip", 60);
  }
};

}  // namespace game

#pragma once

#include <gtest/gtest.h>

#include "game/home/home_stage.h"
#include "game/save/user/user_data.h"

namespace game {

/// Mochi after a month of care, fed and in a good mood, with the competition's classes open up to the one of the
/// test's parameter and the how-to-play pages of disc play and of the competition read.
class CompetitionStage : public HomeStage, public testing::WithParamInterface<int> {
 protected:
  CompetitionStage() {
    OpenEveryShop();
    User().discGameLv = GetParam() + 1;
    User().contentReleaseNotifyFlag = User().contentReleaseFlag;
    UserData::PlayTutorial(TutorialType::Disc);
    UserData::PlayTutorial(TutorialType::DiscGame);
    Mochi().full = 1;
    Mochi().thrirsty = 0;
    Mochi().mood = AnimalMood::Good;
  }
};

}  // namespace game

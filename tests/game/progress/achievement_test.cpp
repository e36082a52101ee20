/*
 * Plays the achievement book as a player would and checks the saved points, the level rewards, the
 * progress on the pages and the pause after an advert. Open sets playerExp, where the gauge
 * starts, and playerTargetExp, where it must arrive, so a gap between the two makes it run. The
 * tests then read the saved data while the gauge catches up, and _finished tells whether the book
 * has closed.
 */
#include "game/progress/achievements/achievement.h"

#include "game/progress/progress_stage.h"

namespace game {
namespace {

class AchievementBook : public ProgressStage {
 protected:
  void Open(int shownExp, int earnedExp) {
    UserData::PlayTutorial(TutorialType::Achievement);
    UserData::GetUserData().ClearEventFlag(EventFlags::AchievementNotify);
    User().playerExp = shownExp;
    User().playerTargetExp = earnedExp;
    engine::Node::Create("Book").Add<Achievement>().OnFinished = CountFinish();
    _player.Until("@Achievement_Title");
  }
};

// The gauge halts at 40 of the 130 points and waits there, ten seconds here, until the popup is
// dismissed. A reward granted twice by the second press would show in the counts of bones and
// rooms.
TEST_F(AchievementBook, EachLevelIsGrantedOnceAndWaitsForItsPopup) {
  Open(0, 130);
  _player.Until("@PlayerPoint_LevelUp");
  _player.Wait(10);
  EXPECT_EQ(User().playerExp, 40);

  // The second press comes while the popup fades, and the gauge already runs.
  _player.Back();
  _player.Back();
  _player.Tap("@Achievement_Skip");
  _player.Until("Your home now has 2 rooms");
  _player.Tap("@Dialog_OK");
  _player.Wait(2);
  EXPECT_EQ(User().playerExp, 130);
  EXPECT_EQ(User().gachaBone, 2);
  EXPECT_EQ(User().roomExpandCount, 1);
  EXPECT_EQ(User().roomDatas.size(), 2u);
  EXPECT_EQ(_finished, 0);
}

TEST_F(AchievementBook, AtTheHighestLevelTheBackKeyStillCloses) {
  Open(1900, 1900);
  EXPECT_TRUE(_player.Sees("@PlayerPoint_MAX"));
  _player.Back();
  _player.Wait(1);
  EXPECT_EQ(_finished, 1);
}

// Three meals against a goal of one read 1/1, not 3/1. Opening the tab is what clears the new mark
// of achievement 16.
TEST_F(AchievementBook, PagesShowProgressUpToTheGoal) {
  UserData::AddAchievementCount(AchievementType::Meal, 3);
  Open(0, 0);
  EXPECT_TRUE(UserData::DispNewAchievement(16));
  _player.Tap("@AchievementTab_Care");
  _player.Until("1/1");
  EXPECT_TRUE(_player.Sees("@Achievement_Cleared"));
  EXPECT_FALSE(UserData::DispNewAchievement(16));
}

TEST_F(AchievementBook, TheAdvertEarnsPointsAndThenSleepsForEightHours) {
  Open(40, 40);
  _player.Tap("@PlayerPoint_Get");
  _player.Tap("@Reward_Yes");
  _player.Until("@Advert_Skip");
  _player.Wait(0.5);
  EXPECT_FALSE(_player.Sees("@AchievementTab_Care")) << "an advert takes the whole screen";
  _player.Until("07:59:59");
  _player.Wait(3);
  EXPECT_EQ(User().playerExp, 90);

  // 8 * 3600 = 28800 seconds outlast the countdown, last seen at 07:59:59, so the button must
  // return within a second.
  engine::WallClock::Advance(8 * 3600);
  _player.Until("@PlayerPoint_Get", 1);
}

}  // namespace
}  // namespace game

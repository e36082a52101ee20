#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/content/master/master.h"
#include "game/foundation/text/text_data.h"
#include "game/play/competition_stage.h"
#include "game/play/disc/disc_menu_controller.h"
#include "game/play/disc_game/flying_disk_game_manager.h"
#include "game/save/user/user_data.h"
#include "playtest/pictures.h"

namespace game {
namespace {

/// The competition's classes as the player meets them, each open up to the one under test.
class DiscClasses : public CompetitionStage {
 protected:
  /// With DISC_SHOTS set to a folder, the screen as it is, there.
  void Picture(const std::string& name) const {
    if (const char* folder = std::getenv("DISC_SHOTS")) {
      playtest::SavePicture(playtest::TakePicture(640),
                            engine::Format("{0}/class{1}_{2}.png", folder, GetParam(), name));
    }
  }

  std::string TextOf(std::string_view path) const {
    const auto node = engine::Scenes::Find(path);
    const auto text = node ? node->Get<engine::Text>() : nullptr;
    return text ? text->GetText() : "(hidden)";
  }

  int VictoryDiscs(int gameClass) const {
    int count = 0;
    for (const ToySaveData& disc : UserData::GetDiscDataList()) {
      if (disc.id == DiscMenuController::CONVENTION_DISC_ID + gameClass) count += disc.count;
    }
    return count;
  }
};

// Above the Beginner class, as the player enters it from the go-out menu: the class's own cup in the opening, two of
// its own rivals, three minutes of play, and the place booked; a win gives the class's trophy and
// disc and opens the next class.
TEST_P(DiscClasses, EachClassOpensWithItsCupAndItsRivalsAndAWinOpensTheNext) {
  const int gameClass = GetParam();
  SceneManagement::LoadRoomScene({});
  ReadTheNotices();
  _player.Tap("@MainMenu_Top1");
  _player.Wait(0.6);
  for (int other = 0; other < 5; ++other) {
    SCOPED_TRACE(other);
    EXPECT_EQ(_player.Sees(engine::Format("/Class{0}/Face/Lock", other).c_str()), other > gameClass);
  }
  EnterClass(gameClass);

  const std::string cup = TextData::GetText(engine::Format("HeaderName_FrisbeeConvention_{0}", gameClass));
  EXPECT_EQ(TextOf("Header/Title"), cup);
  for (int logo = 0; logo < 5; ++logo)
    EXPECT_EQ(_player.Sees(engine::Format("/Logo{0}", logo).c_str()), logo == gameClass);
  std::vector<std::string> rivals;
  for (const int id : Master::DiscGameDogs::GetIds()) {
    if (id / 1000 == gameClass + 1) rivals.push_back(Master::DiscGameDogs::GetParam(id)->name);
  }
  // Each rival has its turn to be introduced.
  for (const char* dog : {"/Story/Text1", "/Story/Text2"}) {
    _player.Until(dog, 8);
    Picture(dog + 7);
    const std::string said = TextOf(dog + 1);
    EXPECT_TRUE(std::ranges::any_of(rivals, [&](const std::string& name) { return said.find(name) != said.npos; }))
        << said << ": the rivals come from the class's own table";
  }
  _player.Tap("/Skip");

  _player.Until("/ThrowArea", 30);
  const int before = VictoryDiscs(gameClass);
  const int points = User().point;
  while (!_player.Sees("@DiscGame_TimeUp")) {
    if (_player.Sees("/ThrowArea")) _player.Hold("/ThrowArea", 2.2);
    if (_player.Sees("/Receiving/TakeDisc")) _player.Tap("/Receiving/TakeDisc");
    _player.Wait(0.5);
    ASSERT_LT(engine::Time::Now(), 400) << "the time is up after three minutes";
  }
  _player.Until("/GoHome", 60);
  const bool won = _player.Sees("/Reward0/Dialog");
  Picture("result");
  EXPECT_EQ(_player.Sees("/Prize/PrizeName"), won);
  _player.Tap("/GoHome");
  ReadTheNotices();  // At home a win announces the next class.
  _player.Tap("@MainMenu_Top1");
  _player.Wait(1);
  Picture("classes_at_home");
  _player.Back();
  EXPECT_GT(User().point, points) << "every place is rewarded";
  EXPECT_EQ(VictoryDiscs(gameClass), before + (won ? 1 : 0));
  EXPECT_EQ(User().discGameLv, gameClass + 1 + (won && gameClass < 4 ? 1 : 0));
  RecordProperty("won", won);
}

INSTANTIATE_TEST_SUITE_P(Discs, DiscClasses, testing::Range(1, 5));

}  // namespace
}  // namespace game

#include <gtest/gtest.h>

#include <array>

#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/content/master/master.h"
#include "game/content/params/game_param.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/menu_fixture.h"
#include "game/menus/windows/menu_window.h"
#include "game/play/disc/disc_menu_controller.h"
#include "game/play/disc_game/disc_convention_board.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

/// The disc menu as a disc HUD opens it, on no field: the competition's, of one class, with Mochi against two rivals,
/// or the free-play one over the discs that Mochi owns.
class DiscMenus : public MenuFixture {
 protected:
  DiscMenus() { UserData::GetUserData().data.discDataList.clear(); }

  void OpenCompetition(int discClass) {
    engine::Node& menu = Show("flying_disk_game_manager", "UIDiscConvention");
    _menu = menu.Get<DiscMenuController>();
    _board = menu.GetInChildren<DiscConventionBoard>(engine::Inactive::Include);
    _menu->SelectDiskClass(discClass);
    _board->SetDiscClass(discClass);
    for (int i = 0; i < 3; ++i) _board->SetPetName(i, std::array{"Mochi", "Kinako", "Pepita"}[i]);
    _player.Wait(0.5);
  }

  void OpenFreePlay(int firstSelected) {
    engine::Node& menu = Show("flying_disk_manager", "UIDisc");
    _menu = menu.Get<DiscMenuController>();
    _menu->FirstSelectedId = firstSelected;
    _player.Wait(0.5);
  }

  int Offered() const { return _menu->GetNode().GetInChildren<MenuWindow>(engine::Inactive::Include)->IconsCount(); }

  /// At "Name/Child" below the menu, shown or not.
  engine::Ref<engine::Node> Part(std::string_view path) const {
    const size_t slash = path.find('/');
    const engine::Ref<engine::Node> start = _menu->GetNode().Search(path.substr(0, slash));
    return start && slash != path.npos ? start->FindChild(path.substr(slash + 1)) : start;
  }

  std::string TextOf(std::string_view path) const {
    const auto node = Part(path);
    return node ? node->Get<engine::Text>()->GetText() : "(none)";
  }

  /// The place that each card shows, or -1 where it shows none; a card that showed two would read 9.
  std::array<int, 3> Places() const {
    std::array<int, 3> places{};
    for (int card = 0; card < 3; ++card) {
      places[card] = -1;
      for (int place = 0; place < 3; ++place) {
        if (!Part(engine::Format("Scores/Card{0}/Rank{1}", card, place))->IsActive()) continue;
        places[card] = places[card] < 0 ? place : 9;
      }
    }
    return places;
  }

  /// Opens the reward window of `place` for Mochi and waits until it says it has opened.
  void Reward(int place) {
    bool opened = false;
    _board->DispReward(_mochi, place, Bind([&opened] { opened = true; }));
    for (int frame = 0; frame < 600 && !opened; ++frame) _player.Wait(1.0 / 60);
    ASSERT_TRUE(opened);
    _player.Wait(0.5);
  }

  static int Owned(int id) {
    const auto& discs = UserData::GetDiscDataList();
    const auto disc = std::ranges::find(discs, id, &ToySaveData::id);
    return disc == discs.end() ? 0 : disc->count;
  }

  engine::Ref<DiscMenuController> _menu;
  engine::Ref<DiscConventionBoard> _board;
  std::shared_ptr<AnimalDataAccessor> _mochi = UserData::GetAnimalDatas().front();
};

TEST_F(DiscMenus, TheCompetitionLendsItsClassDiscsAndAClassThatTheTablesLackLendsNone) {
  UserData::SetDiscData(ToySaveData(11, 2, 40));  // Mochi's own, which the competition does not offer.
  OpenCompetition(2);
  const auto& classes = GameParam::DiscGameParam();
  const auto row = std::ranges::find(classes, 2, &DiscGameParam::lv);
  ASSERT_NE(row, classes.end());
  const auto lent = std::ranges::find_if(row->discIds, [](int id) { return id < 0; }) - row->discIds.begin();
  EXPECT_EQ(Offered(), lent);
  EXPECT_NE(std::ranges::find(row->discIds, _menu->SelectId()), row->discIds.end());

  // A class beyond the tables has neither a row of discs nor a prize disc: the window is empty and the winner's
  // reward comes without the prize's name and picture.
  engine::Destroy(_menu->GetNode());
  _player.Wait(0.1);
  OpenCompetition(5);
  EXPECT_EQ(Offered(), 0);
  EXPECT_EQ(_menu->SelectId(), MenuWindowBase::NON_SELECTED_ID);
  Reward(0);
  EXPECT_TRUE(_player.Sees("/Reward0/Dialog"));
  EXPECT_FALSE(_player.Sees("/Reward0/Dialog/Body/Prize/PrizeName"));
  EXPECT_FALSE(_player.Sees("/Reward0/Dialog/Body/Prize/PrizePicture"));
}

TEST_F(DiscMenus, TheCardsGiveATieToThePlayerAndHideTheRivalsInTheLastSeconds) {
  OpenCompetition(0);
  _board->SetPoint(1, 30);
  _board->SetPoint(2, 10);
  _board->SetPoint(0, 30);
  EXPECT_EQ(Places(), (std::array{0, 1, 2}));
  EXPECT_EQ(TextOf("AddScore/Card/Label"), "+30");

  _board->HiddenPoint();
  _board->SetPoint(2, 60);
  _board->SetPoint(0, 50);
  EXPECT_EQ(TextOf("Scores/Card0/Score"), "50") << "the player's own score goes on counting";
  EXPECT_EQ(TextOf("AddScore/Card/Label"), "+20");
  EXPECT_EQ(TextOf("Scores/Card1/Score"), "？？？");
  EXPECT_EQ(TextOf("Scores/Card2/Score"), "？？？");
  EXPECT_EQ(Places(), (std::array{-1, -1, -1}));

  _board->DispResult();
  EXPECT_EQ(TextOf("Scores/Card2/Score"), "60");
  EXPECT_EQ(Places(), (std::array{1, 2, 0}));
}

TEST_F(DiscMenus, TheCardsGoWithTheMenuWhenThePlayerLeavesTheCompetition) {
  int closed = 0;
  EventNotifier::AddListener(Event::UI_OnOutDiscConventionUI, Bind([&closed](const EventArg&) { ++closed; }));
  OpenCompetition(0);
  _board->ShowCards();
  _player.Wait(0.5);
  ASSERT_TRUE(_player.Sees("/Scores/Card1"));
  _menu->FinishThrowMode();
  _player.Wait(1);
  EXPECT_EQ(closed, 1);
  for (const char* card : {"/Scores/Card0", "/Scores/Card1", "/Scores/Card2"}) EXPECT_FALSE(_player.Sees(card)) << card;
}

TEST_F(DiscMenus, TheWinnerTakesThePrizeDiscAndOpensTheNextClassAndTheRunnerUpOnlyPoints) {
  UserSaveData& user = UserData::GetUserData().data;
  user.discGameLv = 2;
  OpenCompetition(1);
  const auto prize = Master::Disc::GetParam(DiscMenuController::CONVENTION_DISC_ID + 1);
  ASSERT_TRUE(prize);
  int points = user.point;
  Reward(0);
  EXPECT_EQ(TextOf("Reward0/Dialog/Body/Headline"),
            TextData::GetText("HeaderName_FrisbeeConvention_1") + TextData::GetText("Convention_Reward00"));
  EXPECT_EQ(TextOf("Reward0/Dialog/Body/Prize/PrizeName"), prize->name);
  EXPECT_TRUE(_player.Sees("/Reward0/Dialog/Body/Prize/PrizePicture"));

  EXPECT_GT(user.point, points);
  EXPECT_EQ(TextOf("Reward0/Dialog/Body/Points/Amount"), engine::Format("{0}", user.point - points));
  EXPECT_EQ(Owned(prize->id), 1);
  EXPECT_EQ(user.discGameLv, 3);

  points = user.point;
  Reward(1);
  EXPECT_EQ(TextOf("Reward1/Dialog/Body/Headline"),
            TextData::GetText("HeaderName_FrisbeeConvention_1") + TextData::GetText("Convention_Reward01"));
  EXPECT_GT(user.point, points);
  EXPECT_EQ(Owned(prize->id), 1) << "only a win gives the prize disc";
  EXPECT_EQ(user.discGameLv, 3);
}

TEST_F(DiscMenus, ADiscUsedUpLeavesTheWindowAndWithNoneLeftNothingIsChosen) {
  UserData::SetDiscData(ToySaveData(11, 2, 40));
  UserData::SetDiscData(ToySaveData(12, 1, 1));
  OpenFreePlay(12);
  ASSERT_EQ(Offered(), 2);
  ASSERT_EQ(_menu->SelectId(), 12);

  // One refresh sees both changes: the chosen disc used up, and the other worn.
  UserData::SetDiscData(ToySaveData(12, 0, 0));
  UserData::SetDiscData(ToySaveData(11, 2, 39));
  _menu->UpdateDurable();
  _menu->SetDefaultToy();
  _player.Wait(0.2);
  EXPECT_EQ(Offered(), 1);
  EXPECT_EQ(_menu->SelectId(), 11);
  EXPECT_EQ(TextOf("Wear/Value"), "39");

  UserData::SetDiscData(ToySaveData(11, 0, 0));
  _menu->UpdateDurable();
  _menu->SetDefaultToy();
  _player.Wait(0.2);
  EXPECT_EQ(Offered(), 0);
  EXPECT_EQ(_menu->SelectId(), MenuWindowBase::NON_SELECTED_ID);
  EXPECT_EQ(TextOf("Wear/Value"), "0");
  EXPECT_FALSE(Part("Wear")->IsActive()) << "no wear to show";
}

// After a disc broke the thrower opens the window by itself, as the disc HUD does here, without the select button
// that hands the back key to the window.
TEST_F(DiscMenus, TheBackKeyClosesTheWindowThatOpensAfterADiscBroke) {
  UserData::SetDiscData(ToySaveData(11, 2, 40));
  int faded = 0;
  EventNotifier::AddListener(Event::UI_OnFadeDiscMenu, Bind([&faded](const EventArg&) { ++faded; }));
  OpenFreePlay(11);
  _menu->SwitchFade(false);
  _player.Wait(0.6);
  _player.Back();
  _player.Wait(0.2);
  EXPECT_EQ(faded, 1);
}

}  // namespace
}  // namespace game

/*
 * Opens the main menu's windows by tapping and checks which event and value they post, or that
 * they post none. The fixture listens to the five command events and collects them in one list,
 * which Posted returns and empties. An entry takes one tap to move to and another to decide, and
 * once a command is posted the top row is gone until InitMenuWindow brings it back. Other tests
 * set the closed flags, run the tutorial by notifying its events, or add pets to check the ring of
 * pages.
 */
#include "game/content/params/game_param.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/menus/menu_fixture.h"
#include "game/menus/status/pet_info.h"
#include "game/menus/status/pet_info_manager.h"

namespace game {
namespace {

using Command = std::pair<Event, int>;
using Commands = std::vector<Command>;

class MainMenu : public MenuFixture {
 protected:
  // The members are ready before this body runs, so the listeners find _posted alive, and whatever
  // was posted while the menu first appeared is not recorded. Each listener keeps its own copy of
  // the event, since the callback receives only the entry.
  MainMenu() {
    for (const Event event :
         {Event::UI_OnOutCommCommandWindow, Event::UI_OnOutGoOutCommandWindow, Event::UI_OnOutShopCommandWindow,
          Event::UI_OnOutHoseSetCommandWindow, Event::UI_OnOutPetSetCommandWindow}) {
      EventNotifier::AddListener(event, Bind([this, event](int entry) { _posted.emplace_back(event, entry); }));
    }
  }

  Commands Posted() {
    // Gives late posts time to arrive, so that an empty result means nothing was posted and not
    // merely nothing yet.
    _player.Wait(0.5);
    return std::exchange(_posted, {});
  }

  MenuController& _menu = ShowMainMenu();
  Commands _posted;
};

TEST_F(MainMenu, EntriesPostTheirOwnValuesAcrossTheHiddenOnes) {
  const std::tuple<const char*, const char*, Command> cases[] = {
      {"/Top0", "@MainMenu_Training", {Event::UI_OnOutCommCommandWindow, 6}},
      {"/Top0", "@MainMenu_Foster", {Event::UI_OnOutCommCommandWindow, 8}},
      {"/Top1", "@MainMenu_Kennel", {Event::UI_OnOutGoOutCommandWindow, 2}},
      {"/Top2", "@MainMenu_ToyShop", {Event::UI_OnOutShopCommandWindow, 2}},
      {"/Top3", "@MainMenu_Themes", {Event::UI_OnOutHoseSetCommandWindow, 4}},
      {"/Top4", "@MainMenu_Transfer", {Event::UI_OnOutPetSetCommandWindow, 6}}};
  for (const auto& [top, entry, command] : cases) {
    _player.Tap(top);
    _player.Tap(entry);
    // The first tap may only move the cursor; a command here would mean that a single touch
    // decides.
    EXPECT_EQ(Posted(), Commands{}) << entry;
    _player.Tap(entry);
    EXPECT_EQ(Posted(), Commands{command}) << entry;
    EXPECT_FALSE(_player.Sees(top));
    // Without this the next row would find no top button to tap.
    _menu.InitMenuWindow();
  }
}

// A cat's owner has the feather as well, which makes one tile more than a dog's owner has.
TEST_F(MainMenu, EveryShownTileOfADogsOrACatsWindowsLiesAboveTheDescription) {
  // Must stay in the order of the top buttons: the index serves both as the number in "/Top{0}"
  // and as the place in this list.
  const char* windows[] = {"Communication", "GoOut", "Shopping", "HouseSetting", "PetSetting"};
  for (const bool cat : {false, true}) {
    _menu.FeatherOffered = cat;
    // Called after the flag is set, so that it lays out the tiles with the new value; the lock
    // test keeps the same order.
    _menu.SetupWindowButtonLock();
    for (int window = 0; window < std::ssize(windows); ++window) {
      _player.Tap(engine::Format("/Top{0}", window).c_str());
      const engine::Ref<engine::Node> node = _menu.GetNode().Search(windows[window]);
      ASSERT_TRUE(node) << windows[window];
      const engine::Ref<engine::Node> tiles = node->Search("Tiles"), description = node->Search("Description");
      ASSERT_TRUE(tiles && description) << windows[window];
      // Screen y grows upwards: a tile passes when its lower edge is at or above the upper edge of
      // the description's parent. Edges that just touch pass.
      const float wellTop = description->Parent()->Get<engine::RectTransform>()->ScreenRect().max.y;
      for (engine::Node* tile : tiles->Children()) {
        if (!tile->IsActive()) continue;
        EXPECT_GE(tile->Get<engine::RectTransform>()->ScreenRect().min.y, wellTop)
            << (cat ? "a cat's " : "a dog's ") << windows[window] << " " << tile->Name();
      }
      _menu.InitMenuWindow();
    }
  }
}

TEST_F(MainMenu, EveryLockExplainsItselfAndPostsNothing) {
  _menu.CommunicationClosedFlags = {false, false, false, false, true, true};
  _menu.GoOutClosedFlags = {true, true, false, true, true, true, true, true};
  _menu.ShoppingClosedFlags = {true, true, true, true};
  _menu.HouseSettingClosedFlags = {false, false, true, true, true};
  _menu.SetupWindowButtonLock();
  // The places of the true flags above, window by window, except entry 5 of the first. That is the
  // feather, which this dog's owner is not offered, so there is no tile to tap.
  const std::vector<std::vector<int>> locked = {{4}, {0, 1, 3, 4, 5, 6, 7}, {0, 1, 2, 3}, {2, 3, 4}};
  for (int window = 0; window < std::ssize(locked); ++window) {
    _player.Tap(engine::Format("/Top{0}", window).c_str());
    for (const int entry : locked[window]) {
      // The text key joins window and entry: "@MainMenu_Lock04" is entry 4 of the first window.
      // The tap moves there and Decide then tries to open it.
      _player.Tap(engine::Format("@MainMenu_Lock{0}{1}", window, entry).c_str());
      _player.Tap("@Window_Decide");
      EXPECT_TRUE(_player.Sees(engine::Format("@MainMenu_Description{0}{1}Closed", window, entry).c_str()))
          << window << entry;
      // As nothing is posted the top row stays within reach, so the loop moves on to the next
      // window without InitMenuWindow.
      EXPECT_EQ(Posted(), Commands{});
    }
  }
}

// What opens for one kind of pet says so, since the other kind's owner may have passed that level long ago.
TEST_F(MainMenu, LocksNameTheLevelsOfTheReleaseTable) {
  // Levels are read from the table and the wording is literal English, so changing a level without
  // its text fails here. At level 5, entry 04 must read "From Lv 5" and "Opens at friendship level
  // 5."
  const ContentReleaseSO& table = GameParam::ContentRelease();
  struct Case {
    const char* entry;
    int level;
    const char* label;  ///< Before the level.
    const char* description;
  };
  const Case cases[] = {{"04", table.toy.lv[0], "From Lv", "Opens at friendship level"},
                        {"05", table.feather.lv[0], "Cats from Lv", "Opens when a cat reaches friendship level"},
                        {"10", table.walk.lv[0], "Dogs from Lv", "Opens when a dog reaches friendship level"},
                        {"11", table.disc.lv[0], "Dogs from Lv", "Opens when a dog reaches friendship level"},
                        {"13", table.discGame.lv[0], "Dogs from Lv", "Opens when a dog reaches friendship level"},
                        {"20", table.foodShopDog.lv[0], "From Lv", "Opens at friendship level"},
                        {"21", table.dressShop.lv[0], "From Lv", "Opens at friendship level"},
                        {"22", table.toyShopDog.lv[0], "From Lv", "Opens at friendship level"},
                        {"23", table.interiaShop.lv[0], "From Lv", "Opens at friendship level"},
                        {"32", table.interiaShop.lv[0], "From Lv", "Opens at friendship level"},
                        {"33", table.houseTheme.list[0].lv, "From Lv", "Opens at friendship level"},
                        {"34", table.houseTheme.list[0].lv, "From Lv", "Opens at friendship level"}};
  for (const Case& lock : cases) {
    EXPECT_EQ(TextData::GetText(engine::Format("MainMenu_Lock{0}", lock.entry)),
              engine::Format("{0} {1}", lock.label, lock.level));
    EXPECT_EQ(TextData::GetText(engine::Format("MainMenu_Description{0}Closed", lock.entry)),
              engine::Format("{0} {1}.", lock.description, lock.level));
  }
}

TEST_F(MainMenu, CompetitionShowsItsPrizesFirstAndNoReturnsToTheSameEntry) {
  // The points depend on the class passed in, so seeing 702 proves that the callback was called
  // with 2 and that its answer reached the dialog.
  _menu.OnDispReward = Bind([this](int discClass) { _menu.GameRewardPoint = 700 + discClass; });
  _player.Tap("/Top1");
  _player.Tap("@MainMenu_Class2");
  _player.Tap("@Window_Decide");
  _player.Until("Silver Prize Disc");
  EXPECT_TRUE(_player.Sees("702"));
  _player.Back();
  // Decide works again straight after Back, without another tap on the class, so the cursor must
  // have stayed on it. It only reopens the prizes; the command waits for Yes.
  _player.Tap("@Window_Decide");
  EXPECT_EQ(Posted(), Commands{});
  _player.Tap("@Reward_Yes");
  EXPECT_EQ(Posted(), (Commands{{Event::UI_OnOutGoOutCommandWindow, 5}}));
}

TEST_F(MainMenu, HidingPostsNoCommandAtRestOrWhileItAppears) {
  _menu.Hide();
  EXPECT_EQ(Posted(), Commands{});
  _menu.InitMenuWindow();
  // Hidden with no wait after InitMenuWindow, so the menu is still appearing. The half second in
  // Posted then shows whether it comes back or posts something late.
  _menu.Hide();
  EXPECT_EQ(Posted(), Commands{});
  EXPECT_FALSE(_player.Sees("/Top0"));
}

TEST_F(MainMenu, TutorialIgnoresThePlayerAndLeadsToStroking) {
  _menu.StartTutorial();
  _player.Tap("/Top2");
  EXPECT_EQ(_menu.State(), MenuController::MenuState::Parent);
  EventNotifier::Notify(Event::Tutorial_FirstTouch, 0);
  _player.Tap("@MainMenu_Meal");
  _player.Back();
  EventNotifier::Notify(Event::Tutorial_FirstTouch, 1);
  // The only reading in this test, so the single command also proves that the taps on the shop and
  // the meal, and Back, posted nothing.
  EXPECT_EQ(Posted(), (Commands{{Event::UI_OnOutCommCommandWindow, 0}}));
}

TEST_F(MainMenu, PagesFormARingOfTheRoomsAndSwitchOnlyOnce) {
  SceneManagement::Init();
  EXPECT_FALSE(_player.Sees("/NextPet"));
  for (const char* name : {"Biscuit", "Yuzu"}) support::AdoptPet(name, DogType::Shiba, UserData::AddRoomData(-1)->id);
  // A reference into the user data, so the last check reads what the pages wrote there.
  int& activeRoom = UserData::GetUserData().data.activeRoomId;
  activeRoom = 0;
  EventNotifier::Notify(Event::Animal_OnReload);
  _player.Wait(0.1);

  std::vector<int> rooms;
  for (const auto& card : PetInfo::All()) rooms.push_back(card->ManagerRoomID);
  // Rooms 0, 1 and 2 with a copy of the last in front and of the first behind, so that a swipe
  // past either end finds a page.
  EXPECT_EQ(rooms, (std::vector{2, 0, 1, 2, 0}));
  EXPECT_TRUE(_player.Sees("Mochi") && _player.Sees("/NextPet") && !_player.Sees("Yuzu"));

  SwipeScrollView& pages = *_menu.PetinfoManager()->SwipeSV;
  pages.SetCurrentIndex(0);
  // Page 0 is the copy of room 2 and page 2 is room 1. The second call comes while the first
  // switch is under way and must be ignored, so room 2 stays active.
  pages.SetCurrentIndex(2);
  EXPECT_EQ(activeRoom, 2);
}

}  // namespace
}  // namespace game

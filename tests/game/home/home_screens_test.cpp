#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/content/master/master.h"
#include "game/home/home_stage.h"
#include "support/played_profile.h"

namespace game {
namespace {

class HomeScreens : public HomeStage {
 protected:
  void Choose(const playtest::Target& menu, const playtest::Target& entry) {
    _player.Tap(menu);
    _player.Wait(0.5);
    Pick(entry);
  }

  /// A first tap on a tile only moves the cursor, unless it is there already.
  void Pick(const playtest::Target& tile) {
    _player.Tap(tile);
    _player.Wait(1);
    if (!_player.Sees("@Dialog_OK") && !_player.Sees("@Reward_Yes") && _player.Sees(tile))
      _player.Tap("@Window_Decide");
    _player.Wait(1);
  }

  void Answer(const playtest::Target& answer) {
    _player.Tap(answer);
    _player.Wait(1);
  }

  void Leave() {
    _player.Back();
    ReachTheMenu();
  }

  void ReachTheMenu() {
    _player.Wait(3);
    if (_player.Sees("@AchievementNotify")) Dismiss("@AchievementNotify");
    _player.Until("@MainMenu_Top0");
  }

  /// Mochi stays in the active room; Kuri gets the second.
  void AdoptKuri() {
    User().roomExpandCount = 1;
    support::AdoptPet("Kuri", DogType::GermanShepherd, UserData::AddRoomData(-1)->id);
    User().activeRoomId = 0;
    User().eventFlags &= ~EventFlags::AchievementNotify;
  }

  static std::string Residents() {
    std::string names;
    for (const auto& room : UserData::GetRoomDatas())
      names += room->InRoomAnimalData() ? room->InRoomAnimalData()->data.name : "-";
    for (const auto& guest : UserData::GetHotelAnimalDatas()) names += "+" + guest->data.name;
    return names;
  }

  static RoomDataAccessor& Room() { return *UserData::GetUserData().GetActiveRoom(); }
};

TEST_F(HomeScreens, TheHotelTakesAPetButNeverTheLastAndSwapsAGuestIn) {
  AdoptKuri();
  EnterRoom();
  Choose("@MainMenu_Top0", "@MainMenu_Hotel");
  Dismiss("@FriendHotel_Dialog_open");
  Pick("/HotelColumn");
  Dismiss("@FriendHotel_Error_NotEnoughHotel");

  Pick("/HomeColumn");
  Dismiss("@FriendHotel_Dialog_toHotel");
  Pick("/HomePicker/Sheet/Body/Tiles/Place0");
  Answer("@Reward_Yes");
  EXPECT_EQ(Residents(), "-Kuri+Mochi");
  Pick("/HomeColumn");
  Dismiss("@FriendHotel_Error_NotEnoughFriend");
  Leave();
  EXPECT_EQ(User().activeRoomId, 1);

  Choose("@MainMenu_Top0", "@MainMenu_Hotel");
  Dismiss("@FriendHotel_Dialog_open");
  Pick("/HotelColumn");
  Dismiss("@FriendHotel_Dialog_toMyHome0");
  Pick("/HotelPicker/Sheet/Body/Tiles/Place3");
  Dismiss("@FriendHotel_Error_NotFriend");
  Pick("/HotelPicker/Sheet/Body/Tiles/Place0");
  Dismiss("@FriendHotel_Dialog_toMyHome1");
  Pick("/HomePicker/Sheet/Body/Tiles/Place1");
  Answer("@Reward_Yes");
  Leave();
  EXPECT_EQ(Residents(), "-Mochi+Kuri");
}

TEST_F(HomeScreens, APetIsGivenAwayOnlyAfterTwoYeses) {
  AdoptKuri();
  EnterRoom();
  Choose("@MainMenu_Top0", "@MainMenu_Foster");
  Dismiss("@FosterParent_Dialog_Open");
  Pick("/HomeColumn");
  Dismiss("@FosterParent_Dialog_MyHome");
  for (const char* second : {"@Reward_No", "@Reward_Yes"}) {
    EXPECT_EQ(Residents(), "MochiKuri");
    Pick("/HomePicker/Sheet/Body/Tiles/Place1");
    Answer("@Reward_Yes");
    Answer(second);
  }
  Leave();
  EXPECT_EQ(Residents(), "Mochi-");
}

TEST_F(HomeScreens, TheViewsFormARingInBothDirections) {
  EnterRoom();
  Answer("@MainMenu_Camera");
  Answer("/UITutorial/Window/Dialog/Body/Buttons/Next");
  for (const char* view :
       {"Viewpoint 1", "Viewpoint 2", "Viewpoint 3", "@Camera_Free", "@Camera_Auto", "@Camera_Animal"}) {
    _player.Tap("/Next");
    _player.Until(view, 1);
  }
  for (const char* view : {"@Camera_Auto", "@Camera_Free", "Viewpoint 3"}) {
    _player.Tap("/Previous");
    _player.Until(view, 1);
  }
  Leave();
  const engine::Vec3 pet = AnimalUtils::_inRoomAnimals.front()->Position();
  EXPECT_LT(glm::distance(engine::Camera::Main()->GetNode().Position(), pet), 2);
}

class DecorScreens : public HomeScreens {
 protected:
  DecorScreens() {
    support::PlayProfile({.days = 12});
    UserData::KeepTimeSnapShot();
    UserData::IsNewDate();
    User().contentReleaseNotifyFlag = User().contentReleaseFlag;
    Mochi().performanceNotifyFlag = Mochi().performanceFlag;
    User().eventFlags =
        EventFlags::TutorialFirstBrushing | EventFlags::TutorialFirstFood | EventFlags::TutorialFirstWater;
    EnterRoom();
  }
};

TEST_F(DecorScreens, APatternStaysOnlyOnceItIsPaidFor) {
  const std::vector<int> before = Room().roomPatternIds;
  User().point = 0;
  Choose("@MainMenu_Top3", "@MainMenu_Patterns");
  _player.Tap("/Pattern1");
  _player.Tap("@Window_Decide");
  Answer("@Buy_Button");
  EXPECT_EQ(Room().roomPatternIds, before);

  User().point = 10000;
  const std::uint32_t counted = UserData::AnalyticsUserData().data.point_consume;
  Answer("@Buy_Button");
  const auto wall = Master::RoomPattern::GetParam(Room().roomPatternIds[2]);
  EXPECT_EQ(wall->color, 2);
  EXPECT_EQ(User().point, 10000 - wall->price);
  EXPECT_EQ(UserData::AnalyticsUserData().data.point_consume, counted + wall->price);

  _player.Tap("@MakeOver_StaticText01");
  _player.Tap("/Pattern2");
  Leave();
  EXPECT_EQ(Room().roomPatternIds, (std::vector{before[0], before[1], wall->id}));
}

TEST_F(DecorScreens, AThemeOfAnotherModelBringsItsOwnPatternsAndScene) {
  User().point = 10000;
  Choose("@MainMenu_Top3", "@MainMenu_Themes");
  _player.Tap("@RoomTheme_Room04");
  Answer("@Window_Decide");
  EXPECT_FALSE(_player.Sees("@Buy_Button"));

  _player.Tap("@RoomTheme_Room02");
  Answer("@Window_Decide");
  Answer("@Buy_Button");
  ReachTheMenu();
  EXPECT_TRUE(engine::Scenes::ActiveName().starts_with("room02A"));
  EXPECT_EQ(User().point, 10000 - Master::RoomTheme::GetParam(Room().roomDataId)->price);
  for (const int id : Room().roomPatternIds) EXPECT_EQ(Master::RoomPattern::GetParam(id)->roomId, 2);
}

}  // namespace
}  // namespace game

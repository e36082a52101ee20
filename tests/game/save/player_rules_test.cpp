/*
 * Checks the rules that guard the player's possessions: points, tickets, rewards, achievements,
 * rooms, items, tutorials and the turn of the day. Most tests follow one pattern: edit the master
 * tables or the saved user data to get simple numbers, call UserData's static methods, then read
 * the saved data back. Since those methods work on one shared user, the order of calls within a
 * test is part of what is tested. Time is moved through the engine's clock, so no test has to
 * wait.
 */
#include <gmock/gmock.h>

#include "game/content/master/master.h"
#include "game/content/params/animal_color_setting.h"
#include "game/content/params/game_param.h"
#include "game/foundation/dialogs/point_info.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/save/save_fixture.h"
#include "game/save/user/day_clock.h"

namespace game {
namespace {

using support::AdoptPet;
using testing::ElementsAre;

class PlayerRules : public SaveFixture {
 protected:
  static int Counter(AchievementType type) { return User().achievementCounters[static_cast<std::size_t>(type)]; }

  /// Replaces the achievements. Their ids are multiples of 31, to spread over the words.
  static void SetGoals(std::initializer_list<std::pair<AchievementType, int>> goals) {
    auto& table = Editable(Master::Achievement::Map());
    table.clear();
    for (const auto& [type, count] : goals) {
      AchievementParam goal;
      goal.type = type;
      goal.count = count;
      goal.playerPoint = 10;
      // The id comes from the size before the insertion, so it is the goal's place in the list
      // times 31: the first gets 0, the fourth 93.
      table.emplace_back(static_cast<int>(table.size()) * 31, std::make_shared<AchievementParam>(goal));
    }
  }

  engine::Object _listener;
};

TEST_F(PlayerRules, CapsCutTheGainButNotThePopUp) {
  std::vector<int> shown;
  EventNotifier::AddListener(Event::UI_DispAddPoint,
                             _listener.Bind([&shown](const PointInfo& info) { shown.push_back(info._point); }));
  // Only 10 points fit below the maximum. The pop-up still shows the 20 that were awarded, while
  // the achievement and the analytics count the 10 that were really gained.
  User().point = UserData::POINT_MAX_CNT - 10;
  User().tickets = {0, 999, 0};
  UserData::GetUserData().AddPoint(20);
  UserData::GetUserData().AddTicket(TicketType::Dress, 5);
  // Count is the number of ticket types and not a type itself: nothing is stored, and no pop-up
  // appears.
  UserData::GetUserData().AddTicket(TicketType::Count, 7);

  EXPECT_EQ(User().point, 9'999'999);
  EXPECT_THAT(User().tickets, ElementsAre(0, 999, 0));
  EXPECT_THAT(shown, ElementsAre(20, 5));
  EXPECT_EQ(Counter(AchievementType::Point), 10);
  EXPECT_EQ(UserData::AnalyticsUserData().data.point_get, 10u);
}

TEST_F(PlayerRules, RewardScalesWithPersonalityMoodAndTheLevelBeforeIt) {
  const auto pet = AdoptPet("Mochi");
  auto& personality = Editable(*Master::AnimalPersonality::GetParam(pet->data.personal));
  personality.exp = 2;
  personality.point = 3;
  Editable(GameParam::AnimalControlParam()).moodExpCorrect = {1, 1, 1.5f};
  Editable(GameParam::LevelTable()).exp = {20, 1000, 0};
  // The reward must use the entry of level 1, though its own experience lifts the pet to level 2.
  // The 100 beside it would make a mistake plain: 22 points would turn into thousands.
  Editable(GameParam::LevelTable()).pointCorrect = {0.25f, 100};
  PointTableParam row{
      .type = PointActionType::Food, .expBase = 10, .expAdd = 2, .pointBase = 10, .pointLvCorrection = 2};
  Editable(GameParam::PointTableParam()) = {row};

  UserData::AddReward reward;
  UserData::AddPoints(0, PointActionType::Food, 0, 0, /*likeCount=*/2, /*correct=*/0.5f, &reward);
  EXPECT_EQ(pet->data.expLimit, 21);  // (10 + 2 x 2) x 2 x 0.5 x 1.5
  // The 21 points of experience exceed the 20 that level 1 asks for.
  EXPECT_EQ(pet->data.lv, 2);
  // The exact product is 22.5; the fraction is dropped.
  EXPECT_EQ(reward.point, 22);  // (0.25 x 2 + 1) x 10 x 3 x 0.5
  EXPECT_EQ(User().point, 22);

  // A competition ignores the personality, and gives the ticket that was announced.
  Editable(GameParam::PointTableParam()) = {
      {.type = PointActionType::DiscGame, .pointBase = 50, .ticketCount = 2, .ticketBase = 1}};
  // If the personality counted here, this zero would wipe out the tickets, and its factor of 3
  // would make 150 of the 50 points.
  personality.ticket = 0;
  // The type has to be announced before the points are added, as AddPoints takes no ticket type of
  // its own.
  UserData::GameRewardTicket(TicketType::Pet);
  UserData::AddPoints(0, PointActionType::DiscGame, 0, 0, 0, 1, &reward);
  EXPECT_EQ(reward.point, 50);
  EXPECT_THAT(User().tickets, ElementsAre(0, 0, 2));
}

TEST_F(PlayerRules, VictoryOpensTheNextClassOnceAndRenewsAWornOutDisc) {
  EXPECT_TRUE(UserData::AddFirstVictoryFlag(0));
  EXPECT_FALSE(UserData::AddFirstVictoryFlag(0));
  // Class 4 is the last that is accepted; 5 is refused like a victory already recorded.
  EXPECT_TRUE(UserData::AddFirstVictoryFlag(4));
  EXPECT_FALSE(UserData::AddFirstVictoryFlag(5));
  // Winning class 0 twice has opened one class, not two.
  EXPECT_EQ(User().discGameLv, 1);

  // A record with count 0 stands for a disc that is not owned; the victory turns it into a whole
  // one with full durability.
  UserData::SetDiscData(ToySaveData(21, 0, 0));
  EXPECT_EQ(UserData::AppendGameVictoryDisc(0), 21);
  EXPECT_EQ(User().discDataList.at(0).durable, Master::Disc::GetParam(21)->durable);
  // A disc with some use left keeps its wear: the victory adds a second piece and leaves the
  // durability at 1.
  User().discDataList[0].durable = 1;
  UserData::AppendGameVictoryDisc(0);
  EXPECT_EQ(User().discDataList[0].count, 2);
  EXPECT_EQ(User().discDataList[0].durable, 1);
}

TEST_F(PlayerRules, EachAchievementPaysOnceAndCountsOnceTowardsFinish) {
  using enum AchievementType;
  SetGoals({{Meal, 5}, {Meal, 10}, {Finish, 2}, {Finish, 3}, {Finish, 50}, {Walk, 10}, {Walk, 100}, {PetLevel, 9}});
  // 13 meals reach both meal goals, and the counter stops at the highest of them, 10, so one more
  // meal changes nothing.
  UserData::AddAchievementCount(Meal, 13);
  UserData::AddAchievementCount(Meal, 1);
  EXPECT_EQ(Counter(Meal), 10);
  EXPECT_EQ(Counter(Finish), 4) << "two for meals, which reach one for finishing, which reaches the next";
  // Four goals have been reached, two for meals and two for finishing, at 10 points each.
  EXPECT_EQ(User().playerTargetExp, 40);
  // 93 is the goal to finish three, now reached; 124 is the one to finish fifty, still open.
  EXPECT_TRUE(UserData::DispNewAchievement(93));
  UserData::HideNewAchievement(93);
  EXPECT_FALSE(UserData::DispNewAchievement(93));
  EXPECT_FALSE(UserData::IsCleardAchievement(124));

  // Walk keeps a float's bits in its integer counter, so the whole-number call on the next line
  // must leave it alone: adding 1 to the bits would not add 1 to the distance. Reading it back
  // takes a bit_cast.
  UserData::AddAchivementValue(Walk, 12.7f);
  UserData::AddAchievementCount(Walk, 1);
  EXPECT_EQ(std::bit_cast<float>(Counter(Walk)), 12.7f);
  EXPECT_EQ(Counter(Finish), 5);
  UserData::SetAchievementCount(PetLevel, 5);
  // A set value replaces the old one only if it is higher.
  UserData::SetAchievementCount(PetLevel, 3);
  EXPECT_EQ(Counter(PetLevel), 5);
  UserData::AddAchievementCount(Water, 3);
  EXPECT_EQ(Counter(Water), 0) << "it has no goal";
}

TEST_F(PlayerRules, PetsMoveBetweenRoomsAndTheHotel) {
  AdoptPet("Mochi");
  EXPECT_FALSE(User().throwToyDataList.empty());
  EXPECT_EQ(Master::RoomPattern::GetParam(User().roomDatas[0]->roomPatternIds[2])->type, RoomPatternType::Wallpaper);
  User().roomExpandCount = 2;
  UserData::AddRoomData(-1);
  EXPECT_EQ(UserData::GetEmptyRoomCount(), 2);
  AdoptPet("Biscuit", DogType::Chihuahua, 1);
  EXPECT_THAT(UserData::GetInRoomAnimalIds(), ElementsAre(1));
  EXPECT_FALSE(UserData::AddAnimalData(1));

  // Here and in the two moves below, the result matches the number of pets in the hotel
  // afterwards: 1, 1 and 0.
  EXPECT_EQ(UserData::ToHotelAnimalData(0), 1);
  EXPECT_FALSE(UserData::loseRoomAnimal(0)) << "the room is empty";
  EXPECT_EQ(UserData::ToRoomHotelAnimalData(1, 0), 1) << "they trade places";
  EXPECT_EQ(UserData::GetHotelAnimalDatas().at(0)->data.name, "Biscuit");
  // Room 0 has been empty since the first move, so this time nobody goes back to the hotel in
  // exchange.
  EXPECT_EQ(UserData::ToRoomHotelAnimalData(0, 0), 0);
  EXPECT_EQ(UserData::GetAnimalDatas().at(0)->data.name, "Biscuit");

  EXPECT_TRUE(UserData::loseRoomAnimal(1));
  // One pet is left, yet the next id is 2: ids do not follow from the number of pets.
  EXPECT_EQ(UserData::GetNextAnimalDataId(), 2);
  // An id that belongs to no pet must be refused, not looked up blindly.
  User().hotelAnimals = {77};
  EXPECT_FALSE(UserData::loseHotelAnimal(0)) << "there is no such pet";
}

TEST_F(PlayerRules, ItemCountsWhenItIsFirstOwned) {
  // Without a goal of this type the counter would stay at 0 whatever is bought.
  SetGoals({{AchievementType::GetToy, 99}});
  UserData::SetThrowToyData(ToySaveData(7, 0, 0));
  EXPECT_EQ(Counter(AchievementType::GetToy), 0);
  UserData::SetThrowToyData(ToySaveData(7, 1, 5));
  ToySaveData toy = UserData::GetThrowToyDataList().at(0);
  toy.AddCount(200);
  // The record is replaced by its id, so the list keeps a single entry. The count of 201 is cut to
  // 99, and the achievement does not count again because the toy was already owned.
  UserData::SetThrowToyData(toy);

  EXPECT_EQ(Counter(AchievementType::GetToy), 1);
  ASSERT_EQ(User().throwToyDataList.size(), 1u);
  EXPECT_EQ(User().throwToyDataList[0].count, 99);
}

TEST_F(PlayerRules, WhatEveryoneOwnsIsAddedOnceAndNeverRefilled) {
  const int foodId = Master::Food::GetIds().front();
  Editable(*Master::Food::GetParam(foodId)).payType = PaymantType::Special;
  EXPECT_EQ(UserData::GetSpecialFoodDataList().at(0).count, 99);
  // A count of 0 must survive the next reading of the list, which would otherwise hand out the 99
  // again.
  UserData::SetSpecialFoodData(FoodSaveData(foodId, 0));
  EXPECT_EQ(UserData::GetSpecialFoodDataList().at(0).count, 0);

  EXPECT_TRUE(UserData::GetStencilsShapeDataList().at(0).IsCounted());
  EXPECT_EQ(UserData::GetStencilsShapeDataList().size(), GameParam::StencilsShapeData().Params().size());

  std::size_t colors = 0;
  for (int breed = 0; breed < 6; ++breed) colors += AnimalColorSetting::_table[breed]->_colorList.size();
  // Drawing 1000 times yields as many entries as the six breeds have colours, so the draw ends
  // when nothing new is left.
  EXPECT_EQ(UserData::LotteryAnimalColorInner(1000).size(), colors);
  User().gachaBone = 2;
  // With every colour owned, a paid draw returns nothing and must not take the bones either.
  EXPECT_TRUE(UserData::LotteryAndSaveAnimalColorInGame().empty());
  EXPECT_EQ(User().gachaBone, 2);
  EXPECT_EQ(UserData::GetAnimalColorDataList().size(), colors);
}

TEST_F(PlayerRules, TutorialReplaysByTheSetting) {
  int& replay = SystemData::GetSystemSaveData().data._tutorialSetting;
  // Written straight into the saved flags, so that nothing marks it as played in this run.
  User().tutorialFlags = TutorialType::ARPet2;  // Seen in an earlier run.
  replay = static_cast<int>(TutorialSetting::OnlyOnce);
  EXPECT_FALSE(UserData::PlayTutorial(TutorialType::ARPet2));
  EXPECT_TRUE(UserData::PlayTutorial(TutorialType::ARPet)) << "one never seen always plays";
  replay = static_cast<int>(TutorialSetting::EveryPlay);
  // Under EveryPlay the saved flag does not stop a tutorial, but it plays once per run, so the
  // second call is refused. Always drops that limit as well.
  EXPECT_TRUE(UserData::PlayTutorial(TutorialType::ARPet2));
  EXPECT_FALSE(UserData::PlayTutorial(TutorialType::ARPet2));
  replay = static_cast<int>(TutorialSetting::Always);
  EXPECT_TRUE(UserData::PlayTutorial(TutorialType::ARPet2));
}

TEST_F(PlayerRules, DayChangesAtSixOnTheNextCalendarDay) {
  SetClock("2027-01-10T02:00");
  UserData::Init();
  // A new day needs both a later date and six o'clock. Six on the 10th follows a visit on the same
  // date, and 05:59 on the 11th is too early. A second visit at the same time does not count, nor
  // does a clock set back to an earlier year.
  const std::pair<const char*, bool> visits[] = {{"2027-01-10T02:00", true},  {"2027-01-10T06:00", false},
                                                 {"2027-01-11T05:59", false}, {"2027-01-11T06:00", true},
                                                 {"2027-01-11T06:00", false}, {"2026-12-01T12:00", false}};
  for (const auto& [time, isNew] : visits) {
    SetClock(time);
    EXPECT_EQ(UserData::IsNewDate(), isNew) << time;
  }
}

TEST_F(PlayerRules, TimeAwayRunsFromTheLastSavedCountAndRoundsHalvesToEven) {
  // 89.5 and 90.5 both give 90, the even neighbour, and -89.5 gives -90; a negative time is a
  // clock that was set back.
  for (const auto& [away, expected] : {std::pair(89.5, 90), {90.5, 90}, {90.6, 91}, {-89.5, -90}}) {
    UserData::KeepTimeSnapShot();
    engine::WallClock::Advance(60);
    // This call also moves the mark from which the time away is measured. Measured from the
    // snapshot before it, the first case would give 150 instead of 90.
    EXPECT_EQ(UserData::DiffTimeSnapShot(), 60);
    engine::WallClock::Advance(away);
    UserData::KeepTimeSnapShot();
    EXPECT_EQ(UserData::DiffTimeSnapShotPreviousPlay(), expected) << away;
  }
}

}  // namespace
}  // namespace game

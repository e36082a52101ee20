#include <gtest/gtest.h>

#include "game/content/master/master.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/room_data_accessor.h"
#include "support/baked_content.h"
#include "support/played_profile.h"

namespace {

using namespace game;

constexpr int kLakesideMorning = 4;  ///< A theme of the second model, which comes with a download.

/// The home that the journey between rooms starts from: Mochi in the first room and Kuri in a second one whose theme
/// was bought on another device, as a save brought from there holds it, so that this device has never fetched the
/// theme. Written by the game's own rules and files into the folder that `JOURNEY_HOME` names when it is set.
TEST(JourneyHomes, ASecondRoomIsInAThemeFromAnotherDevice) {
  const support::BakedContent content;
  support::BeginJourneyHome();

  support::PlayProfile({.days = 5});
  UserSaveData& user = UserData::GetUserData().data;
  const int first = user.activeRoomId;
  user.roomExpandCount = 1;
  const auto room = UserData::AddRoomData(-1);
  support::AdoptPet("Kuri", DogType::GermanShepherd, room->id);
  room->roomDataId = kLakesideMorning;
  room->SetDefaultRoomPatternIds();
  user.activeRoomId = first;  // Mochi's room, as the player left it on the other device.
  ASSERT_TRUE(support::SaveProfile());

  ASSERT_EQ(support::LoadProfile(), SaveData::UserDataLoadSource::MainFile);
  const auto rooms = UserData::GetRoomDatas();
  ASSERT_EQ(rooms.size(), 2u);
  EXPECT_EQ(UserData::GetUserData().data.activeRoomId, first);
  EXPECT_NE(rooms[1]->id, first);
  EXPECT_EQ(rooms[1]->roomDataId, kLakesideMorning);
  EXPECT_EQ(Master::RoomTheme::GetParam(kLakesideMorning)->roomId, 2);
  ASSERT_TRUE(rooms[1]->InRoomAnimalData());
  EXPECT_EQ(rooms[1]->InRoomAnimalData()->data.name, "Kuri");
}

}  // namespace

#include <gtest/gtest.h>

#include "game/save/pet/animal_data_accessor.h"
#include "support/baked_content.h"
#include "support/played_profile.h"

namespace {

using namespace game;

/// The home that the hard stops in the disc competition start from: a dog cared for until the competition's first
/// class is open, written by the game's own rules and files into the folder that `JOURNEY_HOME` names when it is set.
/// A month of play opens it too, but takes minutes.
TEST(JourneyHomes, ADogsHomeHasTheCompetitionOpen) {
  const support::BakedContent content;
  support::BeginJourneyHome();

  support::PlayProfile({.days = 12});
  ASSERT_TRUE(support::SaveProfile());

  ASSERT_EQ(support::LoadProfile(), SaveData::UserDataLoadSource::MainFile);
  const auto loaded = UserData::GetAnimalData(UserData::GetInRoomAnimalIds().front());
  ASSERT_TRUE(loaded);
  const UserSaveData& user = UserData::GetUserData().data;
  EXPECT_TRUE(engine::HasAny(user.contentReleaseFlag, ContentReleaseFlag::DiscGame))
      << "a dog of level " << loaded->data.lv << " has not yet been offered the competition";
  EXPECT_GE(user.discGameLv, 1);
}

}  // namespace

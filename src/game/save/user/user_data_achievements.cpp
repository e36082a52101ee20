// The achievement counters and their goals.

#include <bit>
#include <limits>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/content/master/master.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

int& Counter(AchievementType type) {
  // The slot is an int for every type; Walk and DiscDistance keep the bits of a float in it.
  return UserData::GetUserData().data.achievementCounters.at(static_cast<std::size_t>(type));
}

bool HasBit(const std::vector<int>& words, int id) {
  const auto [word, mask] = UserData::CalcAchievementBitMask(id);
  return (words.at(word) & mask) != 0;
}

void SetBit(std::vector<int>& words, int id) {
  const auto [word, mask] = UserData::CalcAchievementBitMask(id);
  words.at(word) |= mask;
}

}  // namespace

void UserData::AddAchievementCount(AchievementType type, int count) {
  if (IsFloatTypeAchievement(type) || IsSetTypeAchievement(type)) return;
  int& counter = Counter(type);
  const int before = counter;
  // Stored before the check: reaching a `Finish` goal adds to this same counter from inside it.
  counter = AddCapped(before, count, std::numeric_limits<int>::max());
  const int highestGoal = CheckAchievement(type, counter);
  // The counter is read again because a Finish goal may have raised it during the check. With
  // Finish goals 5 and 10, a step from 4 to 5 makes the nested call store 6, and 6 is what stays.
  // A type without goals is held at 0.
  counter = std::min(counter, highestGoal);
  ReserveAutoSave();
  engine::LogInfo("Add Achivement:{0} val:{1:d} -> {2:d}", engine::EnumName(type), before, counter);
}

void UserData::SetAchievementCount(AchievementType type, int count) {
  if (!IsSetTypeAchievement(type)) return;
  int& counter = Counter(type);
  const int before = counter;
  if (before >= count) return;
  // Storing after the check works here, since the nested Finish count never touches a counter of
  // the set type. The value only rises: a count at or below the stored one has already returned.
  counter = std::min(count, CheckAchievement(type, count));
  engine::LogInfo("Set Achivement:{0} val:{1:d} -> {2:d}", engine::EnumName(type), before, counter);
}

void UserData::AddAchivementValue(AchievementType type, float value) {
  if (!IsFloatTypeAchievement(type)) return;
  int& counter = Counter(type);
  const auto before = std::bit_cast<float>(counter);
  const float sum = before + value;
  // Goals are whole numbers, so the sum is truncated for the test: 9.8 does not meet a goal of 10.
  // The fraction itself is kept, up to the highest goal.
  const float after = std::min(sum, static_cast<float>(CheckAchievement(type, static_cast<int>(sum))));
  counter = std::bit_cast<int>(after);
  ReserveAutoSave();
  engine::LogInfo("Add Achivement:{0} val:{1:f2} -> {2:f2}", engine::EnumName(type), before, after);
}

int UserData::CheckAchievement(AchievementType type, int newCount) {
  int highestGoal = 0;
  for (const auto& [id, achievement] : Master::Achievement::Map()) {
    // A negative id has no place in the bit words.
    if (id < 0 || achievement->type != type) continue;
    const int goal = achievement->Count();
    if (newCount >= goal && !IsCleardAchievement(id)) {
      // The bit is set before the Finish count goes up. If this row is itself a Finish goal, the
      // nested check would otherwise find it still uncleared and clear it over and over.
      SetBit(userInfo.data.achievementClearFlags, id);
      userInfo.AddPlayerPoint(achievement->playerPoint);
      userInfo.AddEventFlag(EventFlags::AchievementNotify);
      AddAchievementCount(AchievementType::Finish, 1);
    }
    highestGoal = std::max(highestGoal, goal);
  }
  return highestGoal;
}

bool UserData::IsCleardAchievement(int id) { return HasBit(userInfo.data.achievementClearFlags, id); }

bool UserData::DispNewAchievement(int id) {
  return IsCleardAchievement(id) && !HasBit(userInfo.data.achievementDispNewFlags, id);
}

void UserData::HideNewAchievement(int id) {
  if (IsCleardAchievement(id)) SetBit(userInfo.data.achievementDispNewFlags, id);
}

UserData::AchievementBit UserData::CalcAchievementBitMask(int id) {
  constexpr std::size_t kWordBits = 32;
  const auto position = static_cast<std::size_t>(id);
  // Id 37 gives word 1 and mask 1 << 5. Id 31 gives the sign bit, which is why HasBit compares
  // with 0 by != and not by >.
  return {position / kWordBits, 1 << (position % kWordBits)};
}

bool UserData::IsFloatTypeAchievement(AchievementType type) {
  return type == AchievementType::Walk || type == AchievementType::DiscDistance;
}

bool UserData::IsSetTypeAchievement(AchievementType type) {
  return type == AchievementType::InRoomAnimals || type == AchievementType::AnimalLvMax ||
         type == AchievementType::PetLevel;
}

}  // namespace game

/*
 * Keeps one row for each competition class and hands out a copy by class number. Music and
 * counters are pointers to members, so the caller must apply them to an object of its own.
 */
#include "game/play/disc_game/flying_disk_game_class.h"

#include <array>

#include "game/progress/analytics/analytics_utility.h"
#include "game/save/user/analytics_user_data_accessor.h"

namespace game {

FlyingDiskGameClass FlyingDiskGameClass::Of(int gameClass) {
  using A = AnalyticsUtility;
  using U = AnalyticsUserDataAccessor;
  // The position in the table is the class number, so the rows must stay in order. Classes 0 and 1
  // share game0, 2 and 3 share game1, and 4 has game2.
  static const std::array<FlyingDiskGameClass, 5> kClasses = {{
      {&sounds::Bgm::game0, "st_trophy_00", AchievementType::DiscGameBeginner,
       A::EventGameplayInfoFlyingDiskBeginnerChampion, &U::AddDiscGameBeginnerChampion,
       A::EventGameplayInfoFlyingDiskBeginnerCount, &U::AddDiscGameBeginner},
      {&sounds::Bgm::game0, "st_trophy_01", AchievementType::DiscGameAmateur,
       A::EventGameplayInfoFlyingDiskAmatuerChampion, &U::AddDiscGameAmatuerChampion,
       A::EventGameplayInfoFlyingDiskAmatuerCount, &U::AddDiscGameAmatuer},
      {&sounds::Bgm::game1, "st_trophy_02", AchievementType::DiscGameSemiPro,
       A::EventGameplayInfoFlyingDiskSemiprofessionalChampion, &U::AddDiscGameSemiprofessionalChampion,
       A::EventGameplayInfoFlyingDiskSemiprofessionalCount, &U::AddDiscGameSemiprofessional},
      {&sounds::Bgm::game1, "st_trophy_03", AchievementType::DiscGamePro,
       A::EventGameplayInfoFlyingDiskProfessionalChampion, &U::AddDiscGameProfessionalChampion,
       A::EventGameplayInfoFlyingDiskProfessionalCount, &U::AddDiscGameProfessional},
      {&sounds::Bgm::game2, "st_trophy_04", AchievementType::DiscGameMaster,
       A::EventGameplayInfoFlyingDiskMasterChampion, &U::AddDiscGameMasterChampion,
       A::EventGameplayInfoFlyingDiskMasterCount, &U::AddDiscGameMaster},
  }};
  // For a class such as -1 or 5 every pointer is null and the achievement is empty, so a caller
  // must test a member before using it.
  if (gameClass < 0 || gameClass >= static_cast<int>(kClasses.size())) return {};
  return kClasses[gameClass];
}

}  // namespace game

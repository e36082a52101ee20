/*
 * Declares the table columns of achievements and their texts, and works out goals that the table
 * leaves open from the sizes of other master tables, which must be loaded by then.
 */
#include "game/content/master/achievement_param.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/content/master/master.h"
#include "game/content/params/game_param.h"

namespace game {

void AchievementTextParam::Declare(engine::Fields& f) {
  IMasterTextParam::Declare(f);
  // Static because the column names must outlive the fields.
  static const auto descriptionColumns = LocalizedText::ColumnsOf("description");
  description.DeclareColumns(f, descriptionColumns);
}

int32_t AchievementParam::Count() const {
  // A positive count from the table wins for every type.
  if (count > 0) return count;
  switch (type) {
    case AchievementType::GetDress:
      return Master::Dress::Size() + Master::Skirt::Size() + Master::NeckAccesory::Size() +
             Master::HeadAccesory::Size() + Master::GlassAccesory::Size() + Master::BodyAccesory::Size();
    case AchievementType::GetToy: {
      // Discs from `kFirstUncollectedLv` upwards are not part of the goal.
      const auto isCollected = [](const auto& entry) { return entry.second->lv < DiscParam::kFirstUncollectedLv; };
      const auto discs = std::ranges::count_if(Master::Disc::Map(), isCollected);
      return Master::ThrowToy::Size() + Master::Feather::Size() + static_cast<int32_t>(discs);
    }
    case AchievementType::GetInteria:
      return Master::Interior::Size();
    case AchievementType::AnimalLvMax:
      return static_cast<int32_t>(GameParam::LevelTable().exp.size());
    // Other types without a positive count get a goal of 0.
    default:
      return 0;
  }
}

void AchievementParam::Declare(engine::Fields& f) {
  IMasterParam::Declare(f);
  f("page", page);
  f("pos", pos);
  f("type", type);
  f("count", count);
  f("targetAnimal", targetAnimal);
  f("icon", icon);
  f("title", title);
  f("playerPoint", playerPoint);
}

}  // namespace game

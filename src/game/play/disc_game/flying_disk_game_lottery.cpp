// The draw of the competition's two rivals and their levels, and the class's settings row.

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/content/master/master.h"
#include "game/content/params/game_param.h"
#include "game/play/disc_game/flying_disk_game_manager.h"

namespace game {

FlyingDiskGameManager::Rivals FlyingDiskGameManager::LotteryEnemyDogs(int gameClass) {
  const bool ranged = gameClass >= 0 && gameClass < kClasses;
  // With N ids to a class, class 0 owns N to 2N - 1 and class 2 owns 3N to 4N - 1. A class out of
  // range draws from all ids from 0 up.
  const int first = ranged ? (gameClass + 1) * kRivalIdsPerClass : 0;
  const int end = ranged ? first + kRivalIdsPerClass : std::numeric_limits<int>::max();

  std::vector<std::shared_ptr<const DiscGameDogsParam>> pool;
  for (const auto& [id, record] : Master::DiscGameDogs::Map()) {
    if (id >= first && id < end) pool.push_back(record);
  }
  // Sorted so that a drawn index means the same dog whatever order the map is walked in.
  std::ranges::sort(pool, {}, &DiscGameDogsParam::id);
  if (pool.empty()) {
    engine::LogError("The disc competition's class {0} has no rival dogs among the ids {1} to {2}", gameClass, first,
                     end - 1);
    return {};
  }

  Rivals rivals;
  rivals.weak = pool[engine::Random::Range(0, static_cast<int>(pool.size()))];
  std::vector<std::shared_ptr<const DiscGameDogsParam>> others;
  // Leaving out the weak rival's owner also leaves out the weak rival itself.
  std::ranges::copy_if(pool, std::back_inserter(others),
                       [&](const auto& dog) { return dog->owner != rivals.weak->owner; });
  // With one owner only the strong rival comes from the whole pool, since a competition needs two rivals.
  const auto& strongPool = others.empty() ? pool : others;
  rivals.strong = strongPool[engine::Random::Range(0, static_cast<int>(strongPool.size()))];
  return rivals;
}

const DiscGameParam* FlyingDiskGameManager::ClassParam(int gameClass) {
  // A class out of range, such as -1 or 5, uses the row of level 0. The result is null only if the
  // table lacks the row.
  const int lv = gameClass >= 1 && gameClass < kClasses ? gameClass : 0;
  const auto& rows = GameParam::DiscGameParam();
  const auto row = std::ranges::find(rows, lv, &DiscGameParam::lv);
  return row == rows.end() ? nullptr : &*row;
}

// Range leaves out its upper end, hence the + 1: limits of 2 and 4 draw 2 to 4, which become
// levels 1 to 3. Without a settings row the level is 0.
int FlyingDiskGameManager::LotteryRivalLevel(int gameClass, int slot) {
  const DiscGameParam* row = ClassParam(gameClass);
  if (!row) return 0;
  // The settings' levels count from 1.
  return slot == 0 ? engine::Random::Range(row->weakMin, row->weakMax + 1) - 1
                   : engine::Random::Range(row->strongMin, row->strongMax + 1) - 1;
}

int FlyingDiskGameManager::RankOf(const std::vector<int>& totals) {
  if (totals.empty()) return 0;
  // The place is the number of totals strictly above the first one, the player's: 4, 7, 4 gives 1,
  // and 5, 5, 3 gives 0. A tie thus favours the player, as it does on the board's cards.
  return static_cast<int>(std::ranges::count_if(totals, [&](int points) { return points > totals.front(); }));
}

}  // namespace game

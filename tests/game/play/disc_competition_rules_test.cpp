/*
 * Checks the disc competition's static rules: which rivals a class draws, which settings row it
 * reads and how totals become a rank. No round is played; the first two tests hold the baked
 * content while they query the tables, and the rank test needs only its numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/content/master/master.h"
#include "game/content/params/disc_params.h"
#include "game/play/disc_game/flying_disk_game_manager.h"
#include "support/baked_content.h"

namespace game {
namespace {

TEST(DiscCompetition, EachClassDrawsTwoRivalsOfDifferentOwnersFromItsOwnThousand) {
  const support::BakedContent content;
  for (int gameClass = 0; gameClass < FlyingDiskGameManager::kClasses; ++gameClass) {
    for (int draw = 0; draw < 40; ++draw) {
      engine::Random::Seed(draw);
      const auto rivals = FlyingDiskGameManager::LotteryEnemyDogs(gameClass);
      ASSERT_TRUE(rivals.weak && rivals.strong) << "class " << gameClass;
      for (const auto& rival : {rivals.weak, rivals.strong}) {
        // Class 0 takes ids 1000 to 1999, and class 1 takes 2000 to 2999.
        EXPECT_GE(rival->id, (gameClass + 1) * 1000);
        EXPECT_LT(rival->id, (gameClass + 2) * 1000);
      }
      EXPECT_NE(rivals.weak->owner, rivals.strong->owner) << "class " << gameClass << ", draw " << draw;
    }
  }
  // Any other class draws from every rival.
  engine::Random::Seed(3);
  EXPECT_TRUE(FlyingDiskGameManager::LotteryEnemyDogs(-1).strong);
  EXPECT_TRUE(FlyingDiskGameManager::LotteryEnemyDogs(7).weak);
}

TEST(DiscCompetition, AClassOutsideTheFourAboveTheFirstTakesTheFirstClassesSettings) {
  const support::BakedContent content;
  // Class 5 falls back to row 0 and is not clamped to 4.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {4, 4}, {5, 0}, {-1, 0}};
  for (const auto& [gameClass, lv] : cases) {
    const DiscGameParam* row = FlyingDiskGameManager::ClassParam(gameClass);
    ASSERT_TRUE(row) << gameClass;
    EXPECT_EQ(row->lv, lv) << gameClass;
  }
}

TEST(DiscCompetition, ThePlayerRanksBelowOnlyTheRivalsWithMorePointsAndWinsATie) {
  // The player's total comes first, and the rank is the number of rivals strictly above it: 80
  // against 120 and 100 gives 2, while 100 against 120 and 100 gives 1.
  const std::pair<std::vector<int>, int> cases[] = {
      {{120, 120, 80}, 0}, {{80, 120, 100}, 2}, {{100, 120, 100}, 1}, {{0, 0, 0}, 0}, {{5}, 0}};
  for (const auto& [totals, rank] : cases) EXPECT_EQ(FlyingDiskGameManager::RankOf(totals), rank);
}

}  // namespace
}  // namespace game

/*
 * Checks how a cat's swat is drawn in two steps: weights by personality and level give a paw
 * pattern, then the pattern selects among that level's swings. The draws are random, so the tests
 * that make them seed the generator first and repeat them. The last test covers the speed limit on
 * swings.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/play/feather/cat_toy_feather_attack_settings.h"

namespace game {
namespace {

using Pattern = CatToyFeatherAttackSettings::AttackPattern;

/// A fine cat at level 0 has one-paw swings only; at level 1 also a two-paw one.
CatToyFeatherAttackSettings Settings() {
  CatToyFeatherAttackSettings settings;
  settings.FineMotionPattern = {0, 1, 1, 100};
  settings.FineAttackSettings[0] = {{.Both = false, .ContCount = 2, .Speed = 0.9f, .Weight = 1}};
  settings.FineAttackSettings[1] = {{.Both = false, .ContCount = 2, .Speed = 0.9f, .Weight = 1},
                                    {.Both = true, .ContCount = 3, .Speed = 1, .Weight = 1}};
  return settings;
}

TEST(FeatherAttackSettings, BothPawsAreDrawnOnlyWhereALevelHasATwoPawSwing) {
  engine::Random::Seed(1);
  const CatToyFeatherAttackSettings settings = Settings();
  int both[2] = {};
  for (int draw = 0; draw < 200; ++draw) {
    for (const int level : {0, 1})
      both[level] += settings.GetAttackPattern(AnimalCharacter::Fine, level) == Pattern::BOTH_HAND;
  }
  // The two-paw weight of 100 must count for nothing at level 0, which has no swing to carry it
  // out.
  EXPECT_EQ(both[0], 0);
  // Drawn in proportion to 1, 1 and 100, about 196 of 200 would be two-paw, so 180 leaves room for
  // chance.
  EXPECT_GT(both[1], 180);
  // A personality whose weights are all zero never swats with a chosen paw.
  EXPECT_EQ(settings.GetAttackPattern(AnimalCharacter::Mild, 1), Pattern::NO_MOTION);
}

TEST(FeatherAttackSettings, ASwingIsDrawnFromTheEntriesThatSuitThePattern) {
  engine::Random::Seed(1);
  const CatToyFeatherAttackSettings settings = Settings();
  struct Case {
    Pattern pattern;
    int level;
    bool both;
    int swings;
    float speed;
  };
  // The last three cases find no fitting swing, either for want of a two-paw entry or because the
  // level is out of range. They get one plain swing at speed 1, not the level's one-paw entry.
  const Case cases[] = {
      {Pattern::RIGHT_HAND, 1, false, 2, 0.9f}, {Pattern::LEFT_HAND, 1, false, 2, 0.9f},
      {Pattern::BOTH_HAND, 1, true, 3, 1},      {Pattern::BOTH_HAND, 0, false, 1, 1},
      {Pattern::RIGHT_HAND, 5, false, 1, 1},    {Pattern::RIGHT_HAND, -1, false, 1, 1},
  };
  for (const Case& c : cases) {
    // Level 1 holds two entries of equal weight, so a draw that ignored the pattern would soon
    // pick the wrong one.
    for (int draw = 0; draw < 20; ++draw) {
      int swings = 0;
      float speed = 0;
      EXPECT_EQ(settings.GetAttackSetting(AnimalCharacter::Fine, c.level, c.pattern, swings, speed), c.both);
      EXPECT_EQ(swings, c.swings) << "level " << c.level;
      EXPECT_EQ(speed, c.speed) << "level " << c.level;
    }
  }
}

TEST(FeatherAttackSettings, TheBakerRefusesASwingThatAFrameCouldStepOver) {
  CatToyFeatherAttackSettings settings = Settings();
  EXPECT_TRUE(settings.Validate());
  // One fast swing under another personality and level is enough to refuse the whole asset.
  settings.HonestAttackSettings[4] = {{.Both = false, .ContCount = 1, .Speed = 1.2f, .Weight = 1}};
  EXPECT_FALSE(settings.Validate());
}

}  // namespace
}  // namespace game

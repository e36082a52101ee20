/*
 * Pins the scoring rules of disc play at their edges: distance gives a class, the success value
 * gives a result, and the two together give points. It also checks which class limits are refused
 * and how the menu writes distances and times. Each test that needs settings builds its own, so
 * none depends on another's changes.
 */
#include <gtest/gtest.h>

#include "game/play/disc/disc_menu_controller.h"
#include "game/play/disc/flying_disk_class_settings.h"

namespace game {
namespace {

using RESULTTYPE = CatchObjectToy::RESULTTYPE;
using Class = FlyingDiskClass;

FlyingDiskClassSettings Settings() {
  FlyingDiskClassSettings settings;
  // Four lower limits part five classes: below 3.5 is BEGINNER, and 5.6 has passed 5.5 but not
  // 7.5, so it is SEMIPROFESSIONAL.
  settings.ClassRange = {3.5f, 5.5f, 7.5f, 9.5f};
  return settings;
}

TEST(DiscRules, ACatchIsClassedByTheLeastDistanceOfEachClass) {
  const FlyingDiskClassSettings settings = Settings();
  const std::pair<float, Class> cases[] = {
      {0, Class::BEGINNER},  {3.49f, Class::BEGINNER}, {3.5f, Class::AMATUER},         {7.5f, Class::PROFESSIONAL},
      {9.5f, Class::MASTER}, {14.9f, Class::MASTER},   {5.6f, Class::SEMIPROFESSIONAL}};
  for (const auto& [range, expected] : cases) EXPECT_EQ(settings.GetClass(range), expected) << range;
}

TEST(DiscRules, TheSuccessValueMeetsTheThresholdsAndAnExcellentCatchScoresTwice) {
  const FlyingDiskClassSettings settings = Settings();
  // Both thresholds are inclusive, and they come from the settings' defaults, since the helper
  // sets only the class limits.
  EXPECT_EQ(settings.CheckResultType(125), RESULTTYPE::EXCELLENT);
  EXPECT_EQ(settings.CheckResultType(124.9f), RESULTTYPE::SUCCESS);
  EXPECT_EQ(settings.CheckResultType(75), RESULTTYPE::SUCCESS);
  EXPECT_EQ(settings.CheckResultType(74.9f), RESULTTYPE::FAILED);
  EXPECT_EQ(FlyingDiskClassSettings::Points(Class::PROFESSIONAL, RESULTTYPE::EXCELLENT), 60);
  EXPECT_EQ(FlyingDiskClassSettings::Points(Class::BEGINNER, RESULTTYPE::SUCCESS), 5);
  EXPECT_EQ(FlyingDiskClassSettings::Points(Class::MASTER, RESULTTYPE::SUCCESS), 50);
}

TEST(DiscRules, ClassesThatDoNotRiseOrReachTheFoulLineAreRefused) {
  FlyingDiskClassSettings settings = Settings();
  EXPECT_TRUE(settings.Validate());
  settings.ClassRange = {3.5f, 3.5f, 7.5f, 9.5f};
  EXPECT_FALSE(settings.Validate());
  // The second limit is back at 5.5, so only the last one, equal to the foul distance, can cause
  // the refusal.
  settings.ClassRange = {3.5f, 5.5f, 7.5f, 15};
  EXPECT_FALSE(settings.Validate());
}

TEST(DiscRules, TheMenuShowsMetresWithTwoDecimalsAndTheTimeToTheMillisecond) {
  EXPECT_EQ(DiscMenuController::DistanceText(7.5f), "7.50m");
  EXPECT_EQ(DiscMenuController::DistanceText(0), "0.00m");
  EXPECT_EQ(DiscMenuController::TimerText(65.5f), "1:05.500");
  EXPECT_EQ(DiscMenuController::TimerText(0), "0:00.000");
  EXPECT_EQ(DiscMenuController::TimerText(180), "3:00.000");
}

}  // namespace
}  // namespace game

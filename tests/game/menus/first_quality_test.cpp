#include "game/menus/options/first_quality.h"

#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/scenes.h"
#include "game/menus/menu_fixture.h"
#include "game/menus/options/screen_settings.h"
#include "game/save/system/system_data.h"
#include "support/frames.h"

namespace game {
namespace {

using Figures = FirstQuality::Figures;

constexpr double kMs = 0.001;

TEST(FirstQualityChoice, TakesTheHighestStepThatHoldsTheFrame) {
  const struct {
    Figures figures;
    int step;
  } cases[] = {
      {{4 * kMs, 6 * kMs, 9 * kMs}, 2},     // A fast machine holds every step at 60.
      {{5 * kMs, 16 * kMs, 30 * kMs}, 1},   // High would drop frames.
      {{10 * kMs, 16.6 * kMs, 0}, 1},       // Just within a frame at 60, even though High is dear at 30.
      {{10 * kMs, 17 * kMs, 30 * kMs}, 0},  // Low alone holds 60: Mid would drop frames.
      {{20 * kMs, 30 * kMs, 0}, 1},         // None holds 60: the highest that holds a laptop's 30.
      {{20 * kMs, 25 * kMs, 33 * kMs}, 2},  // The same, where High holds 30 too.
      {{20 * kMs, 37 * kMs, 0}, 0},         // Only Low holds 30.
      {{40 * kMs, 0, 0}, 0},                // Nothing holds even 30: the cheapest frames.
      {{0, 0, 0}, -1},                      // Not measured: nothing is chosen.
  };
  for (const auto& [figures, step] : cases) {
    EXPECT_EQ(FirstQuality::Choose(figures), step) << figures[0] << " " << figures[1] << " " << figures[2];
  }
}

class FirstQualityRun : public MenuFixture {
 protected:
  FirstQualityRun() {
    std::ignore = engine::files::Remove(SaveData::GetSystemDataFilePath());
    Reset();
    FirstQuality::measures = true;
  }
  ~FirstQualityRun() override {
    FirstQuality::measures = false;
    FirstQuality::measureInstead = {};
    Reset();
  }

  void Reset() {
    _settings.data = {};
    _settings.SetScreenSettings();
  }

  /// Chooses, and answers the level in effect and the one that a restart would read.
  std::pair<int, int> Choose(const AnimalUtils::Loader::Param& pet = {}) {
    bool chosen = false;
    FirstQuality::ChooseAsync(pet, Bind([&chosen] { chosen = true; }));
    EXPECT_TRUE(support::RunUntil([&chosen] { return chosen; }));
    _player.Wait(1);
    const int inEffect = engine::QualitySettings::Level();
    _settings.data = {};
    SystemData::LoadAsync({});
    _player.Wait(1);
    return {inEffect, _settings.data._qualityValue};
  }

  static std::string_view Named(int level) { return engine::QualitySettings::Levels()[level].name; }

  SystemSaveDataAccessor& _settings = SystemData::GetSystemSaveData();
};

TEST_F(FirstQualityRun, TheStepChosenIsSavedShownByTheSettingsAndNeverChosenAgain) {
  FirstQuality::measureInstead = [] { return Figures{4 * kMs, 6 * kMs, 9 * kMs}; };
  const auto [inEffect, saved] = Choose();
  EXPECT_TRUE(engine::files::Exists(SaveData::GetSystemDataFilePath()));
  EXPECT_EQ(Named(inEffect), "CustomHigh");
  EXPECT_EQ(saved, inEffect);

  engine::Node& holder = engine::Node::Create("Settings");
  holder.Add<ScreenSettings>().OnFinished = Bind([&holder] { engine::Destroy(holder); });
  _player.Until("/Close");
  EXPECT_TRUE(_player.Sees("@Quality_High"));
  _player.Tap("/Quality/Stepper/Plus");  // The player lowers it to Low: steps wrap.
  _player.Back();
  _player.Wait(1);

  // The next first run finds the player's own setting, whatever the machine now measures.
  FirstQuality::measureInstead = [] { return Figures{4 * kMs, 12 * kMs, 16 * kMs}; };
  const auto [again, savedAgain] = Choose();
  EXPECT_EQ(Named(savedAgain), "CutsomVeryLow");
  EXPECT_EQ(again, savedAgain);
}

TEST_F(FirstQualityRun, ScriptsAndTestsKeepTheUsualStepUnlessTheyAsk) {
  FirstQuality::measures = false;
  FirstQuality::measureInstead = [] { return Figures{4 * kMs, 6 * kMs, 9 * kMs}; };
  bool chosen = false;
  FirstQuality::ChooseAsync({}, Bind([&chosen] { chosen = true; }));
  EXPECT_TRUE(chosen);
  EXPECT_EQ(Named(engine::QualitySettings::Level()), "CustomMid");
  _player.Wait(1);
  EXPECT_FALSE(engine::files::Exists(SaveData::GetSystemDataFilePath()));
}

TEST_F(FirstQualityRun, DrawsThePuppyOffScreenAtEachStepAndLeavesNothingBehind) {
  const auto [inEffect, saved] = Choose({.animal = Animal::Dog, .animalType = 2, .color = 0});
  EXPECT_TRUE(engine::files::Exists(SaveData::GetSystemDataFilePath())) << "nothing was measured";
  EXPECT_EQ(saved, inEffect);
  EXPECT_GE(inEffect, ScreenSettings::StandardQuality());
  EXPECT_LE(inEffect, ScreenSettings::StandardQuality() + 2);
  EXPECT_FALSE(engine::Scenes::Find("QualityProbe"));
  EXPECT_FALSE(engine::Scenes::Find("QualityProbeCamera"));
  EXPECT_TRUE(engine::Scenes::FindComponents<engine::Camera>(engine::Inactive::Include).empty());
}

}  // namespace
}  // namespace game

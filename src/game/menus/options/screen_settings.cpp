/*
 * Builds the screen for resolution, quality and tutorials, each with three steps from 0 to 2.
 * While the screen is open, the steps live in the controller and a change only makes a sound;
 * Commit then writes all three to the system save data and applies them. Quality is stored as an
 * engine level but shown as a step, and StandardQuality() is the offset between the two.
 */
#include "game/menus/options/screen_settings.h"

#include "engine/render/quality_settings.h"
#include "game/foundation/screen/resolution_settings.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/options/settings_fsm.h"
#include "game/save/system/system_data.h"

namespace game {
// Looks the level up by name, so its position in the list may change. If it stands at index 2,
// steps 0 to 2 are levels 2 to 4; without it, counting starts at level 0. FirstQuality uses the
// same offset.
int ScreenSettings::StandardQuality() {
  const auto levels = engine::QualitySettings::Levels();
  const auto standard = std::ranges::find(levels, "CutsomVeryLow", &engine::QualityLevel::name);
  return standard == levels.end() ? 0 : static_cast<int>(standard - levels.begin());
}

class ScreenSettingsController final : public SettingsController {
 public:
  ScreenSettingsController() : SettingsController(kHighestStep, ITEM_TEXT_ID_LIST, Event::UI_OnOutScreenSettingsUI) {}

 private:
  static constexpr int kHighestStep = 2;
  using StepTexts = std::array<const char*, kHighestStep + 1>;

  // The tutorial caption comes last although its row is the third: the order is that of the
  // itemText field, not of the rows.
  static constexpr Captions ITEM_TEXT_ID_LIST = {
      "ScreenSettings_StaticText_Resolution", "ScreenSettings_StaticText_Quality", "ScreenSettings_StaticText_Finish",
      "HeaderName_ScreenSettings", "ScreenSettings_StaticText_Tutorial"};
  static constexpr StepTexts RESOLUTION_TEXT_ID_LIST = {"Resolution_Low", "Resolution_Mid", "Resolution_High"};
  static constexpr StepTexts QUALITY_TEXT_ID_LIST = {"Quality_Low", "Quality_Mid", "Quality_High"};
  static constexpr StepTexts TUTORIAL_TEXT_ID_LIST = {"TutorialSetting_OnlyOne", "TutorialSetting_EveriPlay",
                                                      "TutorialSetting_Always"};

  std::string ValueText(int row, int value) const override {
    // Indexed without a check. The row order must match CurrentValues and Commit, and the value
    // stays within 0 to 2 through the clamp in SetParam and the wrap in ChangeParam.
    constexpr std::array kRows = {RESOLUTION_TEXT_ID_LIST, QUALITY_TEXT_ID_LIST, TUTORIAL_TEXT_ID_LIST};
    return TextData::GetText(kRows[row][value]);
  }
};

/// Nothing takes effect until the screen closes.
class ScreenSettingsFSM final : public SettingsFSM {
 public:
  explicit ScreenSettingsFSM(engine::Action onFinished)
      : SettingsFSM("ui_screensettings", "UIScreenSettings", Event::UI_OnOutScreenSettingsUI, std::move(onFinished)) {}

 private:
  SettingsController::Values CurrentValues() const override {
    // With the standard at level 2, level 3 gives step 1. A level below the standard gives a
    // negative step, which SetParam raises to 0.
    return {ResolutionSettings::getResolution(), engine::QualitySettings::Level() - ScreenSettings::StandardQuality(),
            SystemData::GetSystemSaveData().data._tutorialSetting};
  }

  void OnChangedValue(int, int) override { Audio::PlaySE(Audio::SystemSE().select); }

  void Commit(const SettingsController::Values& values) override {
    const auto [resolution, quality, tutorial] = values;
    SystemSaveDataAccessor& settings = SystemData::GetSystemSaveData();
    settings.data._resolutionValue = resolution;
    settings.data._qualityValue = ScreenSettings::StandardQuality() + quality;
    settings.data._tutorialSetting = tutorial;
    settings.SetScreenSettings();
  }
};

ENGINE_COMPONENT(ScreenSettingsController);

std::unique_ptr<FSMBase> ScreenSettings::CreateFSM() { return std::make_unique<ScreenSettingsFSM>(OnFinished); }

}  // namespace game

/*
 * Builds the volume screen on the shared settings classes: OptionController supplies captions,
 * range and value texts, while OptionFSM reads the volumes from the system save data and writes
 * each change back. Rows 0, 1 and 2 mean BGM, SE and voice in the captions, in OptionState and in
 * CurrentValues alike, so a new order has to be made in all three.
 */
#include "game/menus/options/option.h"

#include "game/foundation/sound/audio.h"
#include "game/menus/options/settings_fsm.h"
#include "game/save/system/system_data.h"

namespace game {

class OptionController final : public SettingsController {
 public:
  // The values are row numbers; OnChangedValue casts a row straight to this type.
  enum class OptionState { BGM, SE, Voice };

  OptionController() : SettingsController(VOLUME_ARRAY_MAX, ITEM_TEXT_ID_LIST, Event::UI_OnOutOptionUI) {}

 private:
  static constexpr int VOLUME_ARRAY_MAX = SystemSaveData::MAX_VOLUME_VALUE;
  // Start() hands these out by position, so the order must match that of the itemText field.
  static constexpr Captions ITEM_TEXT_ID_LIST = {"Option_StaticText_BGM", "Option_StaticText_SE",
                                                 "Option_StaticText_Voice", "Option_StaticText_Finish",
                                                 "HeaderName_Option"};

  std::string ValueText(int, int value) const override { return value == 0 ? "OFF" : std::to_string(value); }
};

/// A volume is heard as soon as it is stepped.
class OptionFSM final : public SettingsFSM {
 public:
  explicit OptionFSM(engine::Action onFinished)
      : SettingsFSM("ui_option", "UIOption", Event::UI_OnOutOptionUI, std::move(onFinished)) {}

 private:
  SettingsController::Values CurrentValues() const override {
    const SystemSaveData& settings = SystemData::GetSystemSaveData().data;
    return {settings._bgmVolume, settings._seVolume, settings._voiceVolume};
  }

  void OnChangedValue(int row, int value) override {
    SystemSaveDataAccessor& settings = SystemData::GetSystemSaveData();
    switch (static_cast<OptionController::OptionState>(row)) {
      case OptionController::OptionState::BGM:
        settings.data._bgmVolume = value;
        break;
      case OptionController::OptionState::SE:
        settings.data._seVolume = value;
        Audio::PlaySE(Audio::SystemSE().select);
        break;
      case OptionController::OptionState::Voice:
        settings.data._voiceVolume = value;
        Audio::PlayTestAnimalVoice();
        break;
    }
    // Applies the field that was just written; the assignment alone changes only the stored
    // setting.
    settings.SetVolume();
  }
};

ENGINE_COMPONENT(OptionController);

std::unique_ptr<FSMBase> Option::CreateFSM() { return std::make_unique<OptionFSM>(OnFinished); }

}  // namespace game

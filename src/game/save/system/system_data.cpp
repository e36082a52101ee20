#include "game/save/system/system_data.h"

#include "engine/render/quality_settings.h"
#include "game/foundation/screen/resolution_settings.h"
#include "game/foundation/sound/audio.h"

namespace game {
namespace {

/// A stored step that names nothing takes its default.
SystemSaveData WithinRange(SystemSaveData stored) {
  const auto mend = [&stored](int SystemSaveData::*setting, int highest) {
    if (stored.*setting < 0 || stored.*setting > highest) stored.*setting = SystemSaveData().*setting;
  };
  mend(&SystemSaveData::_seVolume, SystemSaveData::MAX_VOLUME_VALUE);
  mend(&SystemSaveData::_bgmVolume, SystemSaveData::MAX_VOLUME_VALUE);
  mend(&SystemSaveData::_voiceVolume, SystemSaveData::MAX_VOLUME_VALUE);
  mend(&SystemSaveData::_resolutionValue, static_cast<int>(ResolutionSettings::ResolutionValue.size()) - 1);
  mend(&SystemSaveData::_qualityValue, static_cast<int>(engine::QualitySettings::Levels().size()) - 1);
  mend(&SystemSaveData::_tutorialSetting, static_cast<int>(TutorialSetting::Always));
  return stored;
}

}  // namespace

float SystemSaveDataAccessor::Linear2Decibel(int linear, float fullScale) {
  return Audio::Linear2Decibel(linear, fullScale);
}

void SystemSaveDataAccessor::SetVolume() const {
  Audio::SetMixerParameter("BGMVolume", Linear2Decibel(data._bgmVolume, Audio::kMusicFactor));
  Audio::SetMixerParameter("SEVolume", Linear2Decibel(data._seVolume, 1));
  Audio::SetMixerParameter("AnimalVolume", Linear2Decibel(data._voiceVolume, 1));
}

void SystemSaveDataAccessor::SetScreenSettings() const {
  ResolutionSettings::setResolution(data._resolutionValue);
  engine::QualitySettings::SetLevel(data._qualityValue);
}

void SystemData::LoadAsync(SaveData::OnDone onLoaded) {
  SaveData::LoadSystemDataAsync(engine::Unowned([onLoaded](bool loaded) {
    if (loaded) _systemSaveData.data = WithinRange(SaveData::_systemSaveData);
    _systemSaveData.SetVolume();
    _systemSaveData.SetScreenSettings();
    onLoaded(loaded);
  }));
}

void SystemData::SaveAsync(SaveData::OnDone onSaved) {
  SaveData::_systemSaveData = _systemSaveData.data;
  SaveData::SaveSystemDataAsync(std::move(onSaved));
}

}  // namespace game

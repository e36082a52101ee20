#include "game/save/system/system_data.h"

#include "engine/render/quality_settings.h"
#include "game/foundation/screen/resolution_settings.h"
#include "game/foundation/sound/audio.h"

namespace game {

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
    if (loaded) _systemSaveData.data = SaveData::_systemSaveData;
    _systemSaveData.SetVolume();
    _systemSaveData.SetScreenSettings();
    onLoaded(loaded);
  }));
}

void SystemData::LoadQualityAsync(SaveData::OnDone onLoaded) {
  SaveData::LoadSystemDataAsync(engine::Unowned([onLoaded](bool loaded) {
    if (loaded) _systemSaveData.data._qualityValue = SaveData::_systemSaveData._qualityValue;
    _systemSaveData.SetScreenSettings();
    onLoaded(loaded);
  }));
}

void SystemData::SaveAsync(SaveData::OnDone onSaved) {
  SaveData::_systemSaveData = _systemSaveData.data;
  SaveData::SaveSystemDataAsync(std::move(onSaved));
}

}  // namespace game

#include "game/save/records/system_save_data.h"

#include "engine/render/quality_settings.h"
#include "game/foundation/screen/resolution_settings.h"

namespace game {

void SystemSaveData::Limits(SystemSaveData& self, FieldLimiter& limit) {
  // A stored step that names nothing takes its default.
  const SystemSaveData defaults;
  const auto step = [&](int SystemSaveData::*setting, int highest) {
    limit(self.*setting, 0, highest, defaults.*setting);
  };
  step(&SystemSaveData::_seVolume, MAX_VOLUME_VALUE);
  step(&SystemSaveData::_bgmVolume, MAX_VOLUME_VALUE);
  step(&SystemSaveData::_voiceVolume, MAX_VOLUME_VALUE);
  step(&SystemSaveData::_resolutionValue, static_cast<int>(ResolutionSettings::ResolutionValue.size()) - 1);
  step(&SystemSaveData::_qualityValue, static_cast<int>(engine::QualitySettings::Levels().size()) - 1);
  step(&SystemSaveData::_tutorialSetting, static_cast<int>(TutorialSetting::Always));
  // The slider gives a threshold within 0 to 1; a NaN is taken as one never set, which a first start chooses afresh.
  limit(self._voiceNoiseAdjust, -1.0f, 1.0f);
}

}  // namespace game

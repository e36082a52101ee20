/*
 * Passes each call on to VoiceData, with the trick as the key. InputVoice removes the trick's
 * entry before it adds the new one, which is stamped with the current UTC ticks.
 */
#include "game/care/voice/analysis/voice_util.h"

#include "engine/core/wall_clock.h"
#include "game/save/voice/voice_data.h"

namespace game {

void CVoiceUtil::InputVoice(EActions action, std::span<const float> sample) {
  VoiceData::RemoveVoiceData(action);
  VoiceSaveData data;
  data.SetData(engine::WallClock::UtcNow().ticks, sample);
  VoiceData::AddVoiceData(action, std::move(data));
}

std::optional<VoiceSaveData> CVoiceUtil::GetVoiceData(EActions action) { return VoiceData::TryGetVoiceData(action); }
bool CVoiceUtil::SampleClear(EActions action) { return VoiceData::RemoveVoiceData(action); }
bool CVoiceUtil::IsValid(EActions action) { return VoiceData::ContainsKeyInVoiceData(action); }

}  // namespace game

/*
 * Copies recordings between the map the game works on and `SaveData::_voiceData`, which the file
 * calls read and write. Loading takes over each entry as its read succeeds, while saving replaces
 * the whole copy first and then writes it entry by entry, so removed actions are not written.
 */
#include "game/save/voice/voice_data.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace game {

void VoiceData::LoadAsync(SaveData::OnDone onLoaded) {
  for (int number = 0; number < kActionCount; ++number) {
    const auto action = static_cast<EActions>(number);
    const auto take = [action, onLoaded](bool loaded) {
      if (loaded) _voiceDictionary[action] = SaveData::_voiceData.at(action);
      const bool absent = !loaded && !engine::files::Exists(SaveData::GetVoiceDataFilePath(action));
      // A failed read with no file behind it is reported as success; only a file that exists and
      // still failed is recorded as lost.
      if (!loaded && !absent) _lost.push_back(action);
      onLoaded(loaded || absent);
    };
    SaveData::LoadVoiceDataAsync(action, engine::Unowned(take));
  }
}

void VoiceData::SaveAsync(SaveData::OnDone onSaved) {
  SaveData::_voiceData = _voiceDictionary;
  for (const auto& [action, voice] : SaveData::_voiceData) SaveData::SaveVoiceDataAsync(action, onSaved);
}

std::optional<VoiceSaveData> VoiceData::TryGetVoiceData(EActions action) {
  const auto found = _voiceDictionary.find(action);
  return found == _voiceDictionary.end() ? std::nullopt : std::optional(found->second);
}

void VoiceData::AddVoiceData(EActions action, VoiceSaveData voice) {
  if (!_voiceDictionary.emplace(action, std::move(voice)).second) {
    engine::Fatal("{0} has a recording already; remove it first", engine::EnumName(action));
  }
}

}  // namespace game

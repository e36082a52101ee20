#pragma once

#include <optional>
#include <span>
#include <string>

#include "game/content/pet_kinds.h"
#include "game/save/records/voice_save_data.h"

namespace game {

/// The stored samples, one per trick, in the voice store's memory. Writing the files is the caller's step.
class CVoiceUtil {
 public:
  CVoiceUtil() = delete;

  /// Replaces the trick's sample with one recorded now.
  static void InputVoice(EActions action, std::span<const float> sample);
  static std::optional<VoiceSaveData> GetVoiceData(EActions action);
  static bool SampleClear(EActions action);
  static bool IsValid(EActions action);
  static std::string LogSample(EActions /*action*/) { return "Float Saved Mode Now!!"; }
};

}  // namespace game

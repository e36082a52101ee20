#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "game/save/files/save_data.h"

namespace game {

/// The voice commands that the player has recorded, at most one for each action. Main thread only.
class VoiceData {
 public:
  static constexpr int SAMPLE_RATE = 44'100;  ///< Of every recording, which has one channel.
  /// The actions that can have a recording are the numbers below this.
  static constexpr int kActionCount = static_cast<int>(EActions::Stand_ExciteIdle) + 1;

  VoiceData() = delete;

  static void Init() { _voiceDictionary.clear(); }

  /// Calls back once for each action, in order. An action without a file is no failure; one whose file is damaged or
  /// cannot be read has no recording, and counts as lost.
  static void LoadAsync(SaveData::OnDone onLoaded = {});
  /// The actions whose recordings were lost as they were read, once: the next call answers none.
  static std::vector<EActions> TakeLost() { return std::exchange(_lost, {}); }
  /// Writes every recording, and calls back once for each: never, when there is none.
  static void SaveAsync(SaveData::OnDone onSaved = {});

  static std::optional<VoiceSaveData> TryGetVoiceData(EActions action);
  /// The action must have no recording: remove the old one first.
  static void AddVoiceData(EActions action, VoiceSaveData voice);
  static bool ContainsKeyInVoiceData(EActions action) { return _voiceDictionary.contains(action); }
  /// True when there was one. Its file stays until the action is saved again.
  static bool RemoveVoiceData(EActions action) { return _voiceDictionary.erase(action) > 0; }

 private:
  static inline std::map<EActions, VoiceSaveData> _voiceDictionary;
  static inline std::vector<EActions> _lost;
};

}  // namespace game

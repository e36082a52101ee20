#pragma once

#include "game/save/stream/save_data_accessor.h"

namespace game {

/// How often a tutorial that has been seen is shown again: never, once in each run of the game, or every time.
enum class TutorialSetting : int { OnlyOnce, EveryPlay, Always };

/// The settings of this device.
struct SystemSaveData : FixedImage<SystemSaveData> {
  static constexpr int MAX_VOLUME_VALUE = 10;

  int _seVolume = MAX_VOLUME_VALUE;
  int _bgmVolume = MAX_VOLUME_VALUE;
  int _voiceVolume = MAX_VOLUME_VALUE;
  int _resolutionValue = 2;                                             ///< A step of `ResolutionSettings`.
  int _qualityValue = 7;                                                ///< One of the engine's quality levels.
  int _termsOfServiceVersion = 0;                                       ///< The version that the player accepted.
  int _privacyPolicyVersion = 0;                                        ///< The version that the player accepted.
  int _tutorialSetting = static_cast<int>(TutorialSetting::EveryPlay);  ///< A `TutorialSetting`.
  float _voiceNoiseAdjust = -1.0f;  ///< The microphone's noise threshold; -1 until it has been set.

  SystemSaveData Clone() const { return *this; }

  static constexpr std::size_t kImageSize = 36;
  static void Layout(auto& self, auto& io) {
    io(self._seVolume, self._bgmVolume, self._voiceVolume, self._resolutionValue, self._qualityValue);
    io(self._termsOfServiceVersion, self._privacyPolicyVersion, self._tutorialSetting, self._voiceNoiseAdjust);
  }
  static void Limits(SystemSaveData& self, FieldLimiter& limit);
};

}  // namespace game

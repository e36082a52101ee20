#pragma once

#include "game/save/files/save_data.h"
#include "game/save/records/system_save_data.h"

namespace game {

/// Holds the device's settings, `data`, and puts them into effect.
class SystemSaveDataAccessor final : public SaveDataAccessor<SystemSaveData> {
 public:
  /// Sets the mixer's levels of music, effects and the pet's voice.
  void SetVolume() const;
  /// Sets the resolution and the quality level.
  void SetScreenSettings() const;

  /// The level of a volume step, in a channel that plays at `fullScale` on the highest step.
  static float Linear2Decibel(int linear, float fullScale);
};

/// The live settings, and their file. Main thread only.
class SystemData {
 public:
  SystemData() = delete;

  static SystemSaveDataAccessor& GetSystemSaveData() { return _systemSaveData; }

  /// Puts the settings into effect before it reports, whether a file loaded or not.
  static void LoadAsync(SaveData::OnDone onLoaded);
  /// For a new player, whose settings are otherwise the defaults: takes only the quality level of the file, which a
  /// first run measured on this device or its player chose, and puts the screen settings into effect before it
  /// reports whether the file loaded.
  static void LoadQualityAsync(SaveData::OnDone onLoaded);
  static void SaveAsync(SaveData::OnDone onSaved = {});

 private:
  static inline SystemSaveDataAccessor _systemSaveData;
};

}  // namespace game

#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/care/touch/tables/request_settings.h"

namespace game {

/// Works out how each hand would vibrate. No device is driven by it.
class TouchCommunicationVibration final : public engine::Component {
 public:
  using Pattern = TouchCommunicationVibrationPattern;

  /// A run of equal pulses. Each pair is the low band and the high band.
  struct VibrationSettings {
    void Declare(engine::Fields& fields);
    static VibrationSettings Basic() { return {}; }

    engine::Vec2 Amplitude;
    engine::Vec2 Frequency{160, 320};  ///< Hertz.
    float ContinueTime = 0;            ///< Seconds of a pulse.
    int LoopCount = 0;
    float IntervalTime = 0;  ///< Seconds between two.
  };

  class VibrationImpl {
   public:
    void ChangeSetting(const VibrationSettings& setting);
    void Clear();
    void Advance(float seconds);

    engine::Vec2 Amplitude;
    engine::Vec2 Frequency = VibrationSettings::Basic().Frequency;

   private:
    VibrationSettings _currentSetting;
    float _intervalTimer = 0;
    float _continueTime = 0;
    int _loopCount = 0;  ///< Pulses still to begin.
  };

  void Declare(engine::Fields& fields) override;

  void ChangePatternLeft(Pattern pattern) { _leftVibration.ChangeSetting(SettingOf(pattern)); }
  void ChangePatternRight(Pattern pattern) { _rightVibration.ChangeSetting(SettingOf(pattern)); }
  void ChangePatternBoth(Pattern pattern);
  /// For good: later patterns count as idle.
  void StopVibration();

  const VibrationImpl& Left() const { return _leftVibration; }
  const VibrationImpl& Right() const { return _rightVibration; }

 private:
  void Update() override;
  VibrationSettings SettingOf(Pattern pattern) const;

  VibrationSettings WeakVibSetting, MiddleVibSetting, StrongVibSetting;
  VibrationImpl _leftVibration, _rightVibration;
  bool _isPlay = true;
};

}  // namespace game

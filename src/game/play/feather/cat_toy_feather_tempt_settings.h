#pragma once

#include "engine/assets/data_asset.h"

namespace game {

/// Turns the feather's motion into tempt points for the cat. A motion is done once its tip has travelled `MoveJudge`;
/// how long that took makes it quick, normal or slow. A feather held still counts too.
///
/// It keeps the measurement in progress, so each feather play resets it when the feather starts to tempt.
class CatToyFeatherTemptSettings final : public engine::DataAsset {
 public:
  /// What `IsTemptation` reports.
  enum MotionClass { kStill, kSlow, kNormal, kQuick };

  struct TemptSetting {
    void Declare(engine::Fields& fields);

    float Time = 0;    ///< Seconds.
    float Amount = 0;  ///< Tempt points.
  };

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  void Reset();
  /// One step of `travel` metres (for a cat of size 1), timed by the game clock. True when a motion or a stillness has
  /// just been completed, with its points and its class.
  bool IsTemptation(float travel, float& amount, int& motionClass);

  TemptSetting StopSetting{1, 5};
  float MoveJudge = 0.1f;
  TemptSetting SlowlySetting{3, 15};
  TemptSetting NormalSetting{0, 10};  ///< Its time is not used: it lies between the quick and the slow.
  TemptSetting QuicklySetting{1, 5};

 private:
  static constexpr float kStillTravel = 0.002f;  ///< Metres in a step that still count as holding still.

  float _totalRange = 0;
  float _totalTime = -1;  ///< Below 0: the next step begins a new measurement.
  float _stopTime = 0;
  double _lastTime = -1;
};

}  // namespace game

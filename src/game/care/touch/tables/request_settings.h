#pragma once

#include <array>
#include <vector>

#include "engine/assets/data_asset.h"
#include "game/content/pet_kinds.h"

namespace game {

enum class TouchCommunicationVibrationPattern : int32_t { IDLE, WEAK, MIDDLE, STRONG };

/// How much a pet asks to be touched, how that wears off, and what each further reward in a row takes and gives.
class TouchCommunicationRequestSettings final : public engine::DataAsset {
 public:
  /// The first play ends with this many rewards.
  static constexpr int kFirstPlayRewards = 3;

  struct ContinuationCommunication {
    void Declare(engine::Fields& fields);

    float Scale = 100;  ///< Percent of the usual humor that this reward takes.
    TouchCommunicationVibrationPattern VibPattern = TouchCommunicationVibrationPattern::IDLE;
    int RewardLevel = 1;  ///< From 1.
  };

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  float GetRequestInitialize(int level, AnimalMood mood) const;
  /// At least 1.
  int GetContinueSettingsCount() const;
  /// What humor is divided by.
  float GetCommunicationScale(int count) const;
  /// From 0, as the point table counts.
  int GetRewardLevel(int count) const;
  TouchCommunicationVibrationPattern GetOccurVibPatter(float amount, int count) const;

  float TimeCourseDecrease = 0;  ///< Points a second.
  float StrokeDecrease = 0;
  float BadDecrease = 0;
  std::vector<ContinuationCommunication> ContinuationSettings;
  float VibrationOccur = 10;  ///< The least humor that vibrates.

 private:
  using ByMood = std::array<float, 5>;

  const ContinuationCommunication* Continuation(int count) const;

  std::array<ByMood, 5> _requestTables{};  ///< By touch level.
};

}  // namespace game

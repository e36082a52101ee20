#pragma once

#include <array>
#include <vector>

#include "engine/assets/data_asset.h"
#include "game/content/pet_kinds.h"

namespace game {

/// How a cat swats at the feather: which paws, how many swings and how fast, by its personality and its feather level.
class CatToyFeatherAttackSettings final : public engine::DataAsset {
 public:
  static constexpr int kLevels = 5;
  /// The swing clips last this long at play speed 1. The paw meets the feather in the window from 0.19 to 0.21 of a
  /// swing, which a frame of 1/60 s must not be able to step over: so no swing may last less than 0.84 s.
  static constexpr float kSwingSeconds = 0.9f;
  static constexpr float kShortestSwingSeconds = 0.84f;

  enum class AttackPattern { NO_MOTION, RIGHT_HAND, LEFT_HAND, BOTH_HAND, ATTACK_NUM };

  struct AttackSetting {
    void Declare(engine::Fields& fields);

    bool Both = false;  ///< A swing of both paws.
    int ContCount = 1;  ///< Swings in the sequence.
    float Speed = 1;    ///< Play speed of the swing.
    float Weight = 0;
  };

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  AttackPattern GetAttackPattern(AnimalCharacter personality, int level) const;
  /// Draws a setting of the pattern: the swing count and speed, and whether it swings both paws. Without a setting
  /// to draw, one swing at speed 1 of neither kind.
  bool GetAttackSetting(AnimalCharacter personality, int level, AttackPattern pattern, int& swings, float& speed) const;

  /// Weights of `NO_MOTION`, `RIGHT_HAND`, `LEFT_HAND` and `BOTH_HAND`, by personality.
  std::array<float, 4> FineMotionPattern{}, MildMotionPattern{}, HonestMotionPattern{};
  std::array<std::vector<AttackSetting>, kLevels> FineAttackSettings, MildAttackSettings, HonestAttackSettings;

 private:
  const std::array<float, 4>* MotionOf(AnimalCharacter personality) const;
  const std::array<std::vector<AttackSetting>, kLevels>* SettingsOf(AnimalCharacter personality) const;
};

}  // namespace game

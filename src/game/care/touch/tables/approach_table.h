#pragma once

#include <array>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/math.h"
#include "game/content/pet_kinds.h"

namespace game {

/// How eagerly a pet comes to be touched, by its touch level and mood.
class TouchCommunicationApproachTable final : public engine::DataAsset {
 public:
  struct ApproachPatternImpl {
    void Declare(engine::Fields& fields);

    engine::Vec2 MpsRange;  ///< The lowest and the highest speed.
    bool IsHind = false;    ///< It runs right up and stands on its hind legs.
  };

  struct Approach {
    float mps = 0;
    bool hind = false;
  };

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  /// Draws the speed. A level without a table takes the first pattern.
  Approach GetApproachParameter(int level, AnimalMood mood) const;

 private:
  using ByMood = std::array<int, 5>;

  std::vector<ApproachPatternImpl> ApproachPatternTable;
  std::array<ByMood, 5> _approachTables{};  ///< Indices of patterns, by touch level.
};

}  // namespace game

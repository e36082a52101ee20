#pragma once

#include "engine/core/lifetime.h"

namespace engine {
class Node;
}

namespace game {

/// What the walking pet asks of the walk's set-up: its node, on and under which the screen, the steering, the
/// camera, the leash and the effects stand, and a treasure drawn from the walk's table. The walk's manager answers it.
class WalkwaySetUp {
 public:
  virtual ~WalkwaySetUp() = default;

  virtual engine::Lifetime Life() const = 0;
  virtual engine::Node& GetNode() const = 0;
  /// The kind of reward drawn from the group `groupID`, with its amount in `itemNum`; -1 and 0 for none.
  virtual int LotteryTreasure(int groupID, int& itemNum) const = 0;
};

}  // namespace game

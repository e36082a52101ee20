#pragma once

namespace game {

/// Draws what the walking pet finds at a treasure spot, from the walk's own table. The walk's set-up answers it.
class WalkwayTreasureLottery {
 public:
  virtual ~WalkwayTreasureLottery() = default;

  /// The kind of reward drawn from the group `groupID`, with its amount in `itemNum`; -1 and 0 for none.
  virtual int LotteryTreasure(int groupID, int& itemNum) const = 0;
};

}  // namespace game

#pragma once

#include "game/care/touch/humor/bone_rider.h"
#include "game/care/touch/tables/humor_table.h"

namespace game {

/// A spot that is no bone. A row of a humor table names its node.
class TouchCommunicationHumorPoint final : public BoneRider {};

/// The humor tables, of which one of each kind is drawn for a communication.
class TouchCommunicationHumorSettings final : public engine::Component {
 public:
  using Tables = std::vector<std::shared_ptr<TouchCommunicationHumorTable>>;

  void Declare(engine::Fields& fields) override;

  /// The table drawn before, unless `lottery` asks for a new draw. May be null.
  const TouchCommunicationHumorTable* GetStrokeParameter(bool lottery);
  const TouchCommunicationHumorTable* GetTicklingParameter(bool lottery);

  Tables StrokeParameters;
  Tables TicklingParameters;

 private:
  static constexpr int kUndrawn = -1;

  static const TouchCommunicationHumorTable* Drawn(const Tables& tables, int& index, bool lottery);

  int _strokeLottery = kUndrawn;
  int _ticklingLottery = kUndrawn;
};

}  // namespace game

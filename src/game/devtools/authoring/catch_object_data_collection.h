#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "game/pet/moves/shiba_dog_datas.h"

namespace game::devtools {

/// Measures a pet's gaits and jumps by driving its animator and watching where the model goes, and prints them as the
/// initialisers of the tables that the movement code reads. A whole run takes some five minutes of game time.
class CatchObjectDataCollection final : public engine::Component {
 public:
  using WalkRows = std::vector<std::pair<float, ShibaDogDatas::WalkData>>;
  using JumpRows = std::vector<std::pair<std::string, ShibaDogDatas::JumpData>>;

  static constexpr float kDisabledFrom = 0.71f;
  static constexpr float kDisabledTo = 0.74f;

  engine::Ref<engine::Node> TargetAnimal;
  std::string CatchPositionName = "Nose";
  bool WalkCollection = true;
  bool PounceCollection = true;
  bool JumpCollection = true;
  bool TurnCollection = true;

  /// Once the run has printed its tables.
  bool IsFinished() const { return _finished; }
  const WalkRows& Walks() const { return _moveDatas; }
  const JumpRows& Pounces() const { return _pounceDatas; }
  const JumpRows& Jumps() const { return _jumpDatas; }

  /// The messages that the run writes to the log: the walk, the pounce and the jump table, of the stages that ran.
  std::vector<std::string> OutputLog() const;

 private:
  void Start() override;

  engine::Routine StartDataCollections();
  /// `disables` is the band of values, lowest and highest, whose rows are not holdable.
  engine::Routine WalkDataRoutine(WalkRows& dict, std::pair<float, float> disables);
  engine::Routine JumpDataRoutine(JumpRows& dict, std::string trigger, float max, float peakTime);
  engine::Routine TurnDataRoutine();

  engine::Ref<engine::Node> _catchPositionTransform;
  engine::Ref<engine::Animator> _animator;
  WalkRows _moveDatas;
  JumpRows _pounceDatas;
  JumpRows _jumpDatas;
  bool _finished = false;
};

}  // namespace game::devtools

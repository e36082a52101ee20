#pragma once

#include "engine/scene/node.h"
#include "game/care/touch/tables/humor_table.h"

namespace game {

/// A row of a humor table, and where it is on the pet.
struct HumorSettingsWithBone {
  engine::Ref<engine::Node> _targetBone;
  TouchCommunicationHumorTable::ParameterImpl _setting;
};

/// Tells when one hand's movement amounts to a stroke, or its rest to a tickle. It keeps a pointer to the spot that it
/// was last given, so reset it before that goes.
class HumorJudge {
 public:
  using Spot = const HumorSettingsWithBone*;

  // Call one of these in every frame with the spot under the hand, or null. They give the spot that has earned its
  // humor in this frame, which is the one that the hand was on before; mostly that is null.

  /// A stroke is the judge's range, travelled on one spot within a second.
  Spot DoTouch(Spot target, engine::Vec3 position);
  /// A tickle is a quarter of a second on one spot.
  Spot DoTickling(Spot target, engine::Vec3 position);

  void Reset();
  /// Metres on a pet of size 1.
  void SetJudgeParameter(float range) { _judgeRange = range; }
  void SetTargetScale(float scale) { _targetScale = scale; }

 private:
  void MoveTo(Spot target, engine::Vec3 position);
  void Restart() { _totalRange = _totalTime = 0; }

  Spot _currentSettings = nullptr;
  engine::Vec3 _lastPosition;
  float _totalRange = 0;
  float _totalTime = 0;
  float _judgeRange = 0.1f;
  float _targetScale = 1;
};

}  // namespace game

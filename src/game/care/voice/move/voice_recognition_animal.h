#pragma once

#include "game/content/pet_kinds.h"
#include "game/pet/moves/animal_move_common.h"

namespace game {

class EventArg;

/// The move that performs tricks on command. While armed, each `Voice_OnActionMatch` makes the pet take the pose
/// that the trick needs (through standing where the pose changes to or from a side sit or excitement), then play the
/// trick; some tricks then loop for five seconds or wiggle until the next command. A command that comes while one is
/// pending or playing is dropped, and a value that is no trick ends at once. Any mode that wants tricks asks the pet's
/// move manager for this move and calls `SetVoiceRecognitionAnimal` from the start report.
class VoiceRecognitionAnimal final : public AnimalMoveCommon {
 public:
  enum class PoseStance { Stand, Excite, Sit, Sitside, Down, DownC, Sleep, Facedup };

  /// Listens to `Voice_OnActionMatch` and starts taking commands.
  void SetVoiceRecognitionAnimal();
  /// Before each trick and after each that ends standing, a standing pet turns in place until it faces `viewer`.
  void FaceAfterTricks(engine::Ref<engine::Node> viewer) { _viewer = viewer; }

  /// The pose that a trick needs; `Stand` for a value that is no trick.
  static PoseStance PoseOf(EActions action);
  /// Whether the move knows how to perform it.
  static bool IsTrick(EActions action);

  bool IsSuddenLeave() const override { return false; }

 private:
  void OnStart() override {}
  void OnDestroy() override;
  engine::Routine OnStopAndLeave() override;

  void OnNotifyMatch(EActions action);
  engine::Routine OnUpdateActionAnimal();
  engine::Routine OnControlPoseStance(EActions action);
  engine::Routine OnCallAction(EActions action);
  engine::Routine OnLoopAction(float time);
  engine::Routine OnLoopFinish();
  engine::Routine OnSleepBodyAction();
  engine::Routine PlayPose(PoseStance stance);
  engine::Routine FaceViewer();
  void StopAddition();

  PoseStance _currentStance = PoseStance::Stand;
  EActions _targetAction = EActions::None;  ///< None while the move waits for a command.
  engine::Routine _additionUpdate;
  engine::Action _additionFinish;
  bool _isLoopingAction = false;
  bool _isListening = false;
  engine::Ref<engine::Node> _viewer;
};

}  // namespace game

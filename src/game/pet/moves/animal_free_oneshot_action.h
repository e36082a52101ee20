#pragma once

#include <span>
#include <vector>

#include "game/pet/moves/animal_move_common.h"
#include "game/pet/moves/lottery.h"

namespace game {

/// Keeps one posture and, again and again, plays a short action of that posture drawn by weight.
class AnimalFreeOneshotAction : public AnimalMoveCommon {
 public:
  /// One weight for each of the class's `ActionType`s; those missing are 0. No action plays until this is called.
  void SetActionWeights(std::span<const float> weights);
  int LotteryRandomActionAsIndex() const;

 protected:
  virtual int GetActionTypeNum() const = 0;
  /// The pause between one action and the next rest.
  virtual float GetLoopInterval() const;
  virtual Report PlayRest() = 0;
  /// Draws one action and plays it. Index 0 of every list is "nothing".
  virtual engine::Routine PlayAction();

  /// Holds the pose that `action` leads to for a while, and comes back to rest.
  engine::Routine HoldAction(Report action, Spread seconds);
  /// Stands up, or stays standing.
  engine::Routine OnIdleWait();
  engine::Routine OnStopAndLeave() override;

  bool _leaveAction = false;
  bool _isAction = false;  ///< A held action is running.

 private:
  void OnStart() override { StartRoutine(Repeat()); }
  engine::Routine Repeat();
  engine::Routine PlayOneshot();

  std::vector<float> _actionWeights;
  float _totalWeight = 0;
};

class AnimalFreeOneshotAction_Stand final : public AnimalFreeOneshotAction {
 public:
  enum class ActionType : int32_t { IDLE, SHAKE, STRETCH, TILTHEAD, TAIL, SPIN, SNEEZE, HOWL, STAMP, NUM };

  bool IsSuddenLeave() const override { return !_isAction; }

 private:
  int GetActionTypeNum() const override { return static_cast<int>(ActionType::NUM); }
  ActionType LotteryRandomAction() const { return static_cast<ActionType>(LotteryRandomActionAsIndex()); }
  Report PlayRest() override { return _animalAnimation->OnIdle(); }
  engine::Routine PlayAction() override;
  engine::Routine WagTail();
};

class AnimalFreeOneshotAction_IdleExcite final : public AnimalFreeOneshotAction {
 public:
  enum class ActionType : int32_t { IDLE, SHOUT, NUM };

 private:
  int GetActionTypeNum() const override { return static_cast<int>(ActionType::NUM); }
  ActionType LotteryRandomAction() const { return static_cast<ActionType>(LotteryRandomActionAsIndex()); }
  Report PlayRest() override { return _animalAnimation->OnIdleExcite(); }
  engine::Routine PlayAction() override;
};

class AnimalFreeOneshotAction_Sit final : public AnimalFreeOneshotAction {
 public:
  enum class ActionType : int32_t { IDLE, SCRATCH, YAWN, BEG, PAW, PAWOTHER, NUM };

 private:
  int GetActionTypeNum() const override { return static_cast<int>(ActionType::NUM); }
  ActionType LotteryRandomAction() const { return static_cast<ActionType>(LotteryRandomActionAsIndex()); }
  Report PlayRest() override { return _animalAnimation->OnSit(); }
  engine::Routine PlayAction() override;
  engine::Routine OnStopAndLeave() override;
};

class AnimalFreeOneshotAction_Lie final : public AnimalFreeOneshotAction {
 public:
  enum class ActionType : int32_t { IDLE, YAWN, NUM };

 private:
  int GetActionTypeNum() const override { return static_cast<int>(ActionType::NUM); }
  ActionType LotteryRandomAction() const { return static_cast<ActionType>(LotteryRandomActionAsIndex()); }
  Report PlayRest() override { return _animalAnimation->OnLie(0); }
  engine::Routine PlayAction() override;
};

class AnimalFreeOneshotAction_Sleep final : public AnimalFreeOneshotAction {
  int GetActionTypeNum() const override { return 1; }
  Report PlayRest() override { return _animalAnimation->OnSleep(); }
};

class AnimalFreeOneshotAction_Facedup final : public AnimalFreeOneshotAction {
  int GetActionTypeNum() const override { return 1; }
  Report PlayRest() override { return _animalAnimation->OnFacedup(); }
};

}  // namespace game

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/content/pet_kinds.h"

namespace game {

class AnimalDataAccessor;
class AnimalInterior;
class AnimalMoveManager;
class AnimalThinkStanceBase;
class FreeActionTables;
enum class StanceType : int32_t;

/// A pet's free-time mind: while no activity has taken the pet over, it keeps choosing the next move.
///
/// It runs one of three routines: attention to the player for a while after a call, free play from stance to stance,
/// or the sulking of a very bad mood, which replaces the other two. An activity detaches the mind when it begins and
/// attaches it again when it ends; a screen that only wants the pet to hold still uses `SetControlled`.
class AnimalThinkBase : public engine::Component {
 public:
  using PetData = std::shared_ptr<AnimalDataAccessor>;

  /// Loads the tables that all minds draw from. When one is missing the player is told and `onLoaded` never runs.
  static void LoadParams(engine::Action onLoaded, bool async);

  // On a pet's node. No pet, or a pet without a mind, is not an error.

  /// Gives the pet the mind of its personality, or restarts the one that it has. `data` may be null.
  static engine::Ref<AnimalThinkBase> AttachThink(engine::Ref<engine::Node> pet, PetData data, bool arMode = false);
  /// Removes the mind and leaves the pet in its current move. True when there was one.
  static bool DetachThink(engine::Ref<engine::Node> pet);
  /// Stops all that the mind does, until it is restarted or enabled again. True when there was one.
  static bool StopThink(engine::Ref<engine::Node> pet);
  /// Cuts the pet to the idle and thinks afresh.
  static void RestartThink(engine::Node& pet);
  /// The same, but it also drops a move that is in the middle of leaving.
  static void ResetMove(engine::Node& pet);
  static void AnimalCall(engine::Ref<engine::Node> pet);
  static void AnimalAway(engine::Ref<engine::Node> pet);
  static bool IsInteriorAction(engine::Ref<engine::Node> pet);
  /// Stops free time and has the pet stand and watch `whom`, turning as it must, until its mind starts again
  /// (`AttachThink` or `RestartThink`). Asking again while it already watches `whom` changes nothing.
  static void HoldWatching(engine::Ref<engine::Node> pet, engine::Ref<engine::Node> whom);

  /// Begins with attention or with free play, by the toss of a coin.
  virtual void StartThink(bool restart);
  /// Attends to the player. With `refresh` it does so for at least another 30 to 60 seconds.
  void DoCall(bool refresh);
  void DoNeglect();

  void SetAnimalDataAccessor(PetData data) { _animalAccessor = std::move(data); }
  bool IsSameCharacter(const PetData& data) const;
  StanceType CurrentStance() const { return _currentStance; }
  bool IsMindHost() const { return _isMindHost; }

  /// Has the pet do this now, and pauses free time until it is done.
  void MakeAnimalTo(EActions action);
  /// Whether an ordered action repeats until the next order.
  void SetLoop(bool loop) { _isLoop = loop; }

  /// True while an ordered action runs or an outside mode holds the pet. Free time then waits.
  bool IsCalled() const { return isCalled || isControlled; }
  void SetCalled(bool called) { isCalled = called; }
  bool IsControlled() const { return isControlled; }
  void SetControlled(bool controlled) { isControlled = controlled; }

 protected:
  virtual engine::Routine OnAttentionAction();
  virtual engine::Routine OnPeripheralAction();
  /// 0 for an appeal on four legs, 1 for a seated one.
  virtual int LotteryAppealStance() const;
  virtual engine::Routine OnAppealBody();

  /// Turns to `target()`, asked when the move is in place, and watches it for some seconds.
  engine::Routine Watch(engine::Callback<engine::Ref<engine::Node>()> target);

  /// Runs a stance move to its end, or until the mind is paused if it `yields`. `request` must ask for the move
  /// with the notification that it is given.
  using StanceRequest = std::function<void(engine::Callback<void(AnimalThinkStanceBase*)>)>;
  engine::Routine RunStanceMove(StanceRequest request, bool yields = true);

  StanceType _currentStance{};

 private:
  enum class Think { None, OnAttentionAction, OnPeripheralAction, OnVeryBadMoodAction };

  void OnEnable() override;
  void ChangeCurrentThink(Think think);
  void StartCurrentThink();
  engine::Routine OnCheckNeglect();
  engine::Routine CheckAngerMood();

  engine::Routine OnAppealStandAction();
  engine::Routine OnAppealSitAction();
  /// The stance that follows the present one.
  StanceType LotteryNextStance() const;
  engine::Routine OnStandAction();
  engine::Routine OnSitAction();
  engine::Routine OnLieAction();
  engine::Routine OnSleepAction();
  template <class Table, class IsChange, class Change>
  engine::Routine DrawAndRun(const Table& table, IsChange isChange, Change change);
  engine::Routine OnInteriorAction();
  engine::Routine PlayUntilItLeaves();
  std::vector<engine::Ref<AnimalInterior>> AccumulationInterior() const;
  engine::Routine OnVeryBadMoodAction();
  engine::Routine DoAction(EActions action);

  static const FreeActionTables& Tables();
  AnimalMoveManager& Moves() const;
  /// `Animal::Count` without pet data.
  Animal Kind() const;
  bool IsVeryBad() const;

  PetData _animalAccessor;
  Think _currentThink = Think::None;
  bool _isMindHost = false;  ///< The pet attends to the player.
  float _mindHostTime = 0;   ///< Seconds of that left. A call raises it and nothing resets it.
  engine::Ref<AnimalInterior> _currentInterior;
  bool isCalled = false;
  bool isControlled = false;
  bool _isLoop = false;

  engine::Routine _thinkRoutine;
  engine::Routine _neglectCountdown;
  engine::Routine _moodWatch;
  engine::Routine _orderedReaction;
};

// The personalities think alike; they differ in the rules for needs and mood.
class AnimalThinkFine final : public AnimalThinkBase {};
class AnimalThinkMild final : public AnimalThinkBase {};
class AnimalThinkHonest final : public AnimalThinkBase {};

}  // namespace game

/*
 * Turns a drawn behaviour into a running move. A chooser packs the pet's move manager, the count,
 * `param0` and the callback into a `Choice`, and its switch picks the move class. `Choice` first
 * marks the running move if it already has the wanted pose, then asks the manager for the new one,
 * and that order matters because the mark goes on whatever move is current. The new move gets its
 * parameters before the callback sees it.
 */
#include "game/pet/stances/stance_choosers.h"

#include "game/pet/moves/animal_move_manager.h"
#include "game/pet/stances/edge_walks.h"
#include "game/pet/stances/lie_moves.h"
#include "game/pet/stances/sit_moves.h"
#include "game/pet/stances/sleep_moves.h"

namespace game {
namespace {

using Stand = AnimalThinkStance_Stand;
using Excite = AnimalThinkStance_StandExcite;
using Sit = AnimalThinkStance_Sit;
using Sitside = AnimalThinkStance_Sitside;
using Lieside = AnimalThinkStance_Lieside;

/// Metres per second at size 1.
constexpr Spread kSlow{0.3f, 0.5f};
constexpr Spread kStandard{0.7f, 0.9f};
constexpr Spread kQuick{1.3f, 1.5f};

/// Each kind of walk comes slow, standard and quick, in that order.
Spread PaceOf(AnimalThinkStand::ThinkState walk) {
  constexpr Spread kPaces[] = {kSlow, kStandard, kQuick};
  // Relies on the walks being the first nine enumerators, in groups of three: `MoveSearch_Quick`
  // is 8, and 8 % 3 = 2 picks `kQuick`. A state inserted ahead of them or between them would shift
  // the paces.
  return kPaces[static_cast<int>(walk) % std::size(kPaces)];
}

/// One drawn behaviour on its way to the move manager.
struct Choice {
  /// Spares the running move its standing up, when it is of that pose.
  template <class Pose>
  bool KeepPose() const {
    // Looks up the current move, so this has to happen before `Change` replaces it. `Hold` uses
    // the result to choose a class; `StartFrom` ignores it, since its move starts either way.
    Pose* running = manager.GetCurrentMove<Pose>();
    if (running) running->SetSameStance();
    return running != nullptr;
  }

  template <class Move, class Configure>
  void Change(Configure configure) const {
    // The callback copies `configure` and `notify` and does not refer to this `Choice`, which is a
    // local of the chooser and is gone once that returns. `configure` runs first, so the notified
    // code finds the parameters set and its own changes to the move are not overwritten by them.
    manager.ChangeAnimalMove<Move>(engine::Unowned([configure, notify = notify](Move& move) {
      configure(move);
      notify(&move);
    }));
  }

  template <class Move>
  void Start() const {
    Change<Move>([count = count, param0 = param0](Move& move) { move.SetParameter(count, param0); });
  }

  template <class Pose, class Move>
  void StartFrom() const {
    KeepPose<Pose>();
    Start<Move>();
  }

  /// A plain hold stays in the `Variant` of its stance when the pet is already in it.
  template <class Variant, class Plain>
  void Hold() const {
    // When the pet is in `Variant`, the check itself has already marked the running move, so a
    // bare `Start` is enough. Otherwise `StartFrom` makes the same check for `Plain` and starts
    // that.
    KeepPose<Variant>() ? Start<Variant>() : StartFrom<Plain, Plain>();
  }

  template <class Move, class... Flags>
  void Walk(Spread pace, Flags... flags) const {
    // The speed is drawn here, while the callback is being built, so one walk keeps one speed: a
    // standard walk may get 0.8 and holds it for its whole length. `flags` go on unchanged to the
    // end of `SetMoveParameter`.
    Change<Move>([count = count, param0 = param0, speed = pace.Draw(), flags...](Move& move) {
      move.SetMoveParameter(count, param0, speed, flags...);
    });
  }

  AnimalMoveManager& manager;
  int count;
  float param0;
  StanceNotify notify;
};

}  // namespace

void AnimalThinkStand::ChangeStandThinkAnimal(engine::Node* targetAnimal, ThinkState state, int continueCnt,
                                              float param0, StanceNotify finishNotify) {
  // Has to come before the `Choice`, whose manager is looked up through the dereferenced pet.
  if (targetAnimal == nullptr) return finishNotify(nullptr);
  const Choice choice{AnimalMoveManager::GetMoveManager(*targetAnimal), continueCnt, param0, finishNotify};
  switch (state) {
    using enum ThinkState;
    case MoveMeander_Slow:
    case MoveMeander_Standard:
    case MoveMeander_Quick:
      // The walk choosers below do not mark the running move themselves, so it is done here. Code
      // that calls one of them directly gets the walk without this step.
      choice.KeepPose<Stand>();
      return ChangeStandThinkAnimal_MoveMeander(targetAnimal, state, continueCnt, param0, finishNotify);
    case MoveStraight_Slow:
    case MoveStraight_Standard:
    case MoveStraight_Quick:
      choice.KeepPose<Stand>();
      return ChangeStandThinkAnimal_MoveStraight(targetAnimal, state, continueCnt, param0, finishNotify);
    case MoveSearch_Slow:
    case MoveSearch_Standard:
    case MoveSearch_Quick:
      choice.KeepPose<Stand>();
      return ChangeStandThinkAnimal_MoveSearch(targetAnimal, state, continueCnt, param0, finishNotify);
    case Stand_SmellGround:
      return choice.StartFrom<Stand, AnimalStand_SmellGround>();
    case Stand_Stretch:
      return choice.StartFrom<Stand, AnimalStand_Stretch>();
    case Stand_Shake:
      return choice.StartFrom<Stand, AnimalStand_Shake>();
    case Stand_Stamp:
      return choice.StartFrom<Stand, AnimalStand_Stamp>();
    case Stand_Sneeze:
      return choice.StartFrom<Stand, AnimalStand_Sneeze>();
    case Stand_Touch:
      return choice.StartFrom<Stand, AnimalStand_Touch>();
    case Stand_SpinLeft:
      return choice.StartFrom<Stand, AnimalStand_SpinLeft>();
    case Stand_SpinRight:
      return choice.StartFrom<Stand, AnimalStand_SpinRight>();
    case Stand_TiltHead:
      return choice.StartFrom<Stand, AnimalStand_TiltHead>();
    case Stand_VoiceTilt:
      return choice.StartFrom<Stand, AnimalStand_VoiceTilt>();
    case Stand_VoiceDown:
      return choice.StartFrom<Stand, AnimalStand_VoiceDown>();
    case Anger_Threat:
      // The cross moves look for the excited stand, so a running calm stand is not marked for
      // them.
      return choice.StartFrom<Excite, AnimalAnger_Threat>();
    case Anger_Shout:
      return choice.StartFrom<Excite, AnimalAnger_Shout>();
    case Stand_Idle:
      // A pet that is on edge goes on standing that way; otherwise it gets the calm stand.
      return choice.Hold<Excite, Stand>();
  }
}

void AnimalThinkStand::ChangeStandThinkAnimal_MoveMeander(engine::Node* targetAnimal, ThinkState state, int continueCnt,
                                                          float param0, StanceNotify finishNotify) {
  if (targetAnimal == nullptr) return finishNotify(nullptr);
  const Choice choice{AnimalMoveManager::GetMoveManager(*targetAnimal), continueCnt, param0, finishNotify};
  // `state` sets just the pace here. The kind of walk is fixed by the function, so passing a state
  // of another walk changes nothing but the speed group.
  choice.Walk<AnimalMoveTargetPosition_Meander>(PaceOf(state), /*smell=*/false);
}

void AnimalThinkStand::ChangeStandThinkAnimal_MoveStraight(engine::Node* targetAnimal, ThinkState state,
                                                           int continueCnt, float param0, StanceNotify finishNotify) {
  if (targetAnimal == nullptr) return finishNotify(nullptr);
  const Choice choice{AnimalMoveManager::GetMoveManager(*targetAnimal), continueCnt, param0, finishNotify};
  choice.Walk<AnimalMoveTargetPosition_Straight>(PaceOf(state));
}

void AnimalThinkStand::ChangeStandThinkAnimal_MoveSearch(engine::Node* targetAnimal, ThinkState state, int continueCnt,
                                                         float param0, StanceNotify finishNotify) {
  if (targetAnimal == nullptr) return finishNotify(nullptr);
  const Choice choice{AnimalMoveManager::GetMoveManager(*targetAnimal), continueCnt, param0, finishNotify};
  // The search is the meandering walk with its nose down, so a change to that class affects both.
  // `param0` then has two uses: with a count of 5 and `param0` of 4 the walk lasts 20 seconds,
  // with a sniff every 4.
  choice.Walk<AnimalMoveTargetPosition_Meander>(PaceOf(state), /*smell=*/true);
}

bool AnimalThinkSit::IsChange(ThinkState state, Animal animalType) {
  using enum ThinkState;
  // Three behaviours are for cats alone; every other state passes for every animal. `Sit_Scratch`
  // is therefore open to all while `Sitside_Scratch` is not. `ChangeSitThinkAnimal` does not ask
  // this itself, so the caller has to filter first.
  return animalType == Animal::Cat || (state != Sit_Lickbody && state != Sitside_Scratch && state != Sitside_Grooming);
}

void AnimalThinkSit::ChangeSitThinkAnimal(engine::Node* targetAnimal, ThinkState state, int continueCnt, float param0,
                                          StanceNotify finishNotify) {
  if (targetAnimal == nullptr) return finishNotify(nullptr);
  const Choice choice{AnimalMoveManager::GetMoveManager(*targetAnimal), continueCnt, param0, finishNotify};
  switch (state) {
    using enum ThinkState;
    case Sit_Idle:
      // A pet already on one hip stays there; otherwise it sits upright.
      return choice.Hold<Sitside, Sit>();
    case Sit_Beg:
      return choice.StartFrom<Sitside, AnimalSit_Beg>();
    case Sit_Paw:
      return choice.StartFrom<Sitside, AnimalSit_Paw>();
    case Sit_PawOther:
      return choice.StartFrom<Sitside, AnimalSit_PawOther>();
    case Sit_Lickbody:
      return choice.StartFrom<Sit, AnimalSit_Lickbody>();
    case Sit_LickHand:
      return choice.StartFrom<Sitside, AnimalSit_LickHand>();
    case Sit_Scratch:
      return choice.StartFrom<Sit, AnimalSit_Scratch>();
    case Sit_Shout:
      return choice.StartFrom<Sitside, AnimalSit_Shout>();
    case Sit_Yawn:
      return choice.StartFrom<Sit, AnimalSit_Yawn>();
    case Sitside_Scratch:
      return choice.StartFrom<Sitside, AnimalSitside_Scratch>();
    case Sitside_Grooming:
      return choice.StartFrom<Sitside, AnimalSitside_Grooming>();
  }
}

bool AnimalThinkLie::IsChange(ThinkState state, Animal animalType) {
  // The two licking gestures are for cats alone, and again the chooser does not check this. Both
  // face-up states and the plain lie pass for every animal.
  return animalType == Animal::Cat || (state != ThinkState::Lieside_Lickbody && state != ThinkState::Lieside_Lickhand);
}

void AnimalThinkLie::ChangeLieThinkAnimal(engine::Node* targetAnimal, ThinkState state, int continueCnt, float param0,
                                          StanceNotify finishNotify) {
  if (targetAnimal == nullptr) return finishNotify(nullptr);
  const Choice choice{AnimalMoveManager::GetMoveManager(*targetAnimal), continueCnt, param0, finishNotify};
  switch (state) {
    using enum ThinkState;
    case Lieside_Lickbody:
      return choice.StartFrom<Lieside, AnimalLieSide_Lickbody>();
    case Lieside_Lickhand:
      return choice.StartFrom<Lieside, AnimalLieSide_Lickhand>();
    case Lieside_FacedUp:
      return choice.StartFrom<Lieside, AnimalLieSide_FacedUp>();
    case Lieside_FacedUpStretch:
      return choice.StartFrom<Lieside, AnimalLieSide_FacedUpStretch>();
    case Lie_Idle:
      // A pet lying on its side is left on its side, and the belly pose is used otherwise.
      return choice.Hold<Lieside, AnimalThinkStance_Lie>();
  }
}

void AnimalThinkSleep::ChangeSleepThinkAnimal(engine::Node* targetAnimal, ThinkState state, int continueCnt,
                                              float param0, StanceNotify finishNotify) {
  if (targetAnimal == nullptr) return finishNotify(nullptr);
  const Choice choice{AnimalMoveManager::GetMoveManager(*targetAnimal), continueCnt, param0, finishNotify};
  switch (state) {
    case ThinkState::Sleep_Side:
      // Both sleeps use a bare `Start`, so the running move is not marked even when the pet
      // already lies down.
      return choice.Start<AnimalSleep_Side>();
    case ThinkState::Sleep_Facedup:
      return choice.Start<AnimalSleep_Facedup>();
  }
}

}  // namespace game

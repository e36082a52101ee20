#pragma once

#include "game/home/furniture/furniture_move.h"
#include "game/home/furniture/interior_base.h"
#include "game/pet/moves/animal_move_manager.h"

namespace game {

enum class UsableBy { AllPets, Cats };

/// A kind of furniture: its move, how many step points that move needs on a model, and who may use it.
template <class Move, Interior_Base::InteriotType kType, int kSteps, UsableBy kUsers = UsableBy::AllPets>
class InteriorKind : public Interior_Base {
 public:
  InteriotType MyType() const final { return kType; }
  engine::Result<> Validate() const final { return RequireSteps(kSteps); }

  bool IsUsable(Animal animalType) const override {
    return Interior_Base::IsUsable(animalType) && (kUsers == UsableBy::AllPets || animalType == Animal::Cat);
  }

  /// Null while no pet plays with it.
  Move* MyAnimalMove() const { return static_cast<Move*>(_myAnimalMove.Get()); }

 private:
  void RequestMove(AnimalMoveManager& moveManager, MoveStarted onStart) final {
    moveManager.ChangeAnimalMove<Move>(engine::Unowned([onStart](Move& move) { onStart(move); }));
  }
};

/// The move of the kind whose furniture is a `T`.
template <class T>
class AnimalInteriorMove : public FurnitureMove {
 protected:
  /// There is one from the take-over that began the play to the one that ends it.
  T& Interior() const { return static_cast<T&>(*_currentInterior); }
};

}  // namespace game

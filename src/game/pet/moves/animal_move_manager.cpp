/*
 * Sees a pet's moves in and out from one coroutine that loops for as long as it is left running.
 * The first request starts it; later ones wait in a single slot that it polls each frame. When the
 * slot fills, the running move is cut or asked to leave, then destroyed, and the loop goes round
 * with the new request. DestroyMove breaks in from outside and begins again with the idle.
 */
#include "game/pet/moves/animal_move_manager.h"

#include "engine/core/type_name.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/scenes.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/pet/animation/paw_planting.h"
#include "game/pet/moves/simple_moves.h"

namespace game {

using engine::NextFrame;

AnimalMoveManager& AnimalMoveManager::GetMoveManager(engine::Node& pet) { return pet.GetOrAdd<AnimalMoveManager>(); }

void AnimalMoveManager::Start() {
  GetNode().GetOrAdd<AnimalAnimationCommon>();
  GetNode().GetOrAdd<PawPlanting>();
  AssetBundleLoader::LoadAssetAsync<engine::Template>("jostle_manager", "JostleManager",
                                                      Bind(&AnimalMoveManager::AttachJostleColliders));
  engine::Scenes::OnLoaded().Add(Bind(&AnimalMoveManager::OnSceneLoaded));
  // Opens the gate in OnChangeAnimalMove, so no move is added before the components above are on
  // the pet.
  _initialized = true;
}

void AnimalMoveManager::OnEnable() { ResumeRoutine(*this, _currentMove); }

void AnimalMoveManager::AttachJostleColliders(std::shared_ptr<engine::Template> colliders) {
  if (colliders) engine::Instantiate(*colliders, &GetNode());
}

/// A pet outlives the scene that it lived in, but what it was doing there does not.
void AnimalMoveManager::OnSceneLoaded(const std::string& scene) {
  // A scene loaded under any name but the active one leaves the move running.
  const bool replacedTheOld = scene == engine::Scenes::ActiveName();
  if (replacedTheOld) ChangeAnimalMoveForce<AnimalMoveForceIdle>();
}

void AnimalMoveManager::Request(MoveRequest request) {
  engine::LogInfo("{0} ChangeMove : {1}", GetNode().Name(), engine::TypeName(*request.type));
  if (!_currentMove) {
    ReplaceRoutine(*this, _currentMove, OnChangeAnimalMove(std::move(request)));
    return;
  }
  if (const std::optional<MoveRequest> replaced = std::exchange(_nextMove, std::nullopt)) replaced->cancelNotify();
  _nextMove = std::move(request);
}

engine::Routine AnimalMoveManager::OnChangeAnimalMove(MoveRequest request) {
  while (!_initialized) co_await NextFrame();
  while (true) {
    _move = request.add(GetNode());
    _move->AnimationAttachment();
    request.startNotify(*_move);
    while (!_nextMove) co_await NextFrame();

    if (_forceChange) {
      if (_move) _move->ForceIdle();
    } else if (_move) {
      // The wait also ends when the move itself is gone, since its report would then never come.
      const Report left;
      _move->LeaveMove(left.Sender());
      while (_move && !left.HasCome()) co_await NextFrame();
    }
    if (_move) _move->DestroyMove();

    _forceChange = false;
    // The slot is emptied only here, after the leave. If B waits while A leaves and C is
    // requested, B is cancelled and C starts.
    request = *std::exchange(_nextMove, std::nullopt);
  }
}

void AnimalMoveManager::SetInterior(AnimalInterior* interior, AnimalInterior::StartNotify startNotify) {
  if (interior != nullptr) {
    interior->StartAnimalMove(*this, std::move(startNotify));
  } else {
    startNotify(nullptr);
  }
}

void AnimalMoveManager::DestroyMove() {
  // Emptied without calling `cancelNotify`. The routine goes next, so that the request at the end
  // starts a new one instead of waiting in the slot.
  _nextMove.reset();
  ClearRoutine(_currentMove);
  if (_move) {
    _move->ForceIdle();
    std::exchange(_move, nullptr)->DestroyMove();
  }
  ChangeAnimalMoveForce<AnimalMoveForceIdle>();
}

}  // namespace game

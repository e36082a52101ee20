#pragma once

#include <functional>
#include <optional>
#include <typeinfo>

#include "game/pet/moves/animal_interior.h"
#include "game/pet/moves/animal_move_common.h"

namespace engine {
class Template;
}

namespace game {

/// Keeps exactly one move on a pet. A new move starts when the old one has left; of the requests that wait for that,
/// only the newest is served.
class AnimalMoveManager final : public engine::Component {
 public:
  /// Runs when the move has been added and before it starts, which is the moment to configure it.
  template <typename Move>
  using StartNotify = std::type_identity_t<engine::Callback<void(Move&)>>;

  /// The pet's manager, added when it has none.
  static AnimalMoveManager& GetMoveManager(engine::Node& pet);

  /// `cancelNotify` runs instead of `startNotify` when a later request replaces this one while it waits.
  template <typename Move>
  void ChangeAnimalMove(StartNotify<Move> startNotify = {}, engine::Action cancelNotify = {}) {
    Request({&typeid(Move), [](engine::Node& pet) -> AnimalMoveCommon& { return pet.Add<Move>(); },
             [startNotify](AnimalMoveCommon& move) { startNotify(static_cast<Move&>(move)); },
             std::move(cancelNotify)});
  }

  /// Cuts the running move to the idle instead of letting it leave. A leave that has begun is still waited for.
  template <typename Move>
  void ChangeAnimalMoveForce(StartNotify<Move> startNotify = {}, engine::Action cancelNotify = {}) {
    _forceChange = true;
    ChangeAnimalMove<Move>(std::move(startNotify), std::move(cancelNotify));
  }

  /// Hands the pet to a piece of furniture. Without one, `startNotify` gets null at once.
  void SetInterior(AnimalInterior* interior, AnimalInterior::StartNotify startNotify);

  /// Drops the running move, its leave and any waiting request without a word, and forces the idle.
  void DestroyMove();

  /// The running move when it is of that class or derives from it, else null.
  template <typename Move = AnimalMoveCommon>
  Move* GetCurrentMove() const {
    return dynamic_cast<Move*>(_move.Get());
  }

 private:
  struct MoveRequest {
    const std::type_info* type;
    AnimalMoveCommon& (*add)(engine::Node& pet);
    std::function<void(AnimalMoveCommon&)> startNotify;
    engine::Action cancelNotify;
  };

  void OnEnable() override;
  void Start() override;
  void OnSceneLoaded(const std::string& scene);
  void AttachJostleColliders(std::shared_ptr<engine::Template> colliders);

  void Request(MoveRequest request);
  engine::Routine OnChangeAnimalMove(MoveRequest request);

  engine::Routine _currentMove;  ///< Starts the move, waits for the next request and sees the move out.
  engine::Ref<AnimalMoveCommon> _move;
  std::optional<MoveRequest> _nextMove;
  bool _forceChange = false;
  bool _initialized = false;
};

}  // namespace game

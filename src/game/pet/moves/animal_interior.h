#pragma once

#include "engine/scene/component.h"
#include "engine/scene/component_list.h"
#include "game/content/pet_kinds.h"

#include <memory>
#include <vector>

namespace game {

class AnimalDataAccessor;
class AnimalMoveManager;

/// What a pet needs to know of a piece of furniture to play with it. The furniture itself belongs to the home.
class AnimalInterior : public engine::Component {
 public:
  using StartNotify = engine::Callback<void(AnimalInterior*)>;

  /// Makes the furniture that every room has without placing it. The application connects it.
  static inline engine::Action onCreateNoLayoutInterior;

  virtual bool IsUsable(Animal animalType) const = 0;

  /// Asks the manager for this furniture's move, and calls `startNotify` once that move is in place.
  virtual void StartAnimalMove(AnimalMoveManager& moveManager, StartNotify startNotify) = 0;
  virtual void SetAnimalAccessor(std::shared_ptr<AnimalDataAccessor> accessor) = 0;

  /// Lets the pet leave by itself after a while, and then calls `autoNotify`.
  virtual void SetAutomatic(engine::Action autoNotify) = 0;

  /// Whether a pet's move still holds this object, so that a notice given to `SetAutomatic` would come.
  virtual bool IsPlaying() const = 0;

  /// Whether `point` lies inside the solid body of a piece of furniture in the scene: under its surface. `way` is then
  /// the level direction of the shortest way out.
  static bool IsInsideAny(engine::Vec3 point, engine::Vec3& way);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::ComponentList<AnimalInterior>& All();

  /// The solid colliders of the piece, found once.
  std::vector<engine::Ref<engine::Collider>> _bodies;
  bool _isSurveyed = false;
};

}  // namespace game

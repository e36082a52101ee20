#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"

namespace engine {
class Node;
}

namespace game {

class AnimalAnimationAttachment;
class WalkwayPointImpl;

/// What the walk's points ask of the pet that walks past them and visits them: which point it has noticed, and the
/// gratification, stamina, dirt, smoke and treasure that a visit gives it. The walking pet answers it; a point holds
/// it by a `Ref`, so that it knows when the pet has gone.
class WalkwayVisitingAnimal {
 public:
  virtual ~WalkwayVisitingAnimal() = default;

  virtual engine::Lifetime Life() const = 0;
  virtual engine::Node& GetNode() const = 0;

  virtual bool IsQuitWaltway() const = 0;
  /// Ignored while a visit is under way.
  virtual void SetIrruptionTarget(engine::Ref<WalkwayPointImpl> point) = 0;
  virtual engine::Ref<WalkwayPointImpl> GetIrruptionTarget() const = 0;

  virtual void IncreaseGratificationPoint(int amount) = 0;
  virtual void StaminaRecover(float amount) = 0;
  virtual void DirtyAnimalBody(float amount, bool demerit) = 0;
  virtual void CallDigSmoke(bool play) = 0;
  /// Percentage points that the pet's personality adds to a find.
  virtual float GetTreasureCollection() const = 0;
  virtual void GetTreasure(int group) = 0;
  virtual bool IsMale() const = 0;
  /// The walk's attachment of the pet's animation, whose driver plays the visit; null when it is gone.
  virtual AnimalAnimationAttachment* GetAnimationAttachment() const = 0;
};

}  // namespace game

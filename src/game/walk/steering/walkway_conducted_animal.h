#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace engine {
class Node;
}

namespace game {

/// What the steering asks of the pet that it leads: how it takes the player's buttons, how it stands to rest, whether
/// something draws it and how late it follows, and whether the walk's goals are met. The walking pet answers it; the
/// steering holds it by a `Ref`, so that it knows when the pet has gone.
class WalkwayConductedAnimal {
 public:
  enum class RestState { NONE, STOPWAIT, RESTTRANS, REST, RESTFINISH, STANDWAIT };

  virtual ~WalkwayConductedAnimal() = default;

  virtual engine::Lifetime Life() const = 0;
  virtual engine::Node& GetNode() const = 0;

  virtual void CallDashActionControl() = 0;
  virtual void ResetDashActionControl() = 0;
  virtual void CallRestActionControl(bool buttonAnime) = 0;
  virtual void CallActionControl() = 0;
  virtual bool IsRestAction() const = 0;
  virtual bool IsAchievedPurpose() const = 0;
  virtual bool IsAttractPosition() const = 0;
  /// Where the pet is drawn to, with `direction` the way of the route.
  virtual engine::Vec3 GetAttractPosition(engine::Vec3 direction) const = 0;
  /// Seconds by which the pet follows the steering.
  virtual float InputDelayTime() const = 0;
  virtual bool IsActionDash() const = 0;
  virtual RestState GetRestState() const = 0;
  /// The walk camera's group, whose heading the steering turns from; null without a camera.
  virtual engine::Node* MainCameraTransform() const = 0;
};

}  // namespace game

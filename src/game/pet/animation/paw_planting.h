#pragma once

#include <array>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace game {

/// Keeps a paw that is down on the spot where it came down, while the pet stands, walks and turns.
///
/// Each clip plants its own paws, but a change of gait mixes two strides whose planted paws lie apart, a fade mixes
/// two poses, and the moves push the body over the floor (the glide onto a stopping point, the jostle of pets, the
/// leash's path). Any of these would drag a paw along the floor. Here the leg bends instead, once every other thing
/// has moved the body; a paw left too far behind takes a quick step to where the pose wants it.
class PawPlanting final : public engine::Component {
 public:
  /// Lets go of every spot at once, as when the whole pet has been put somewhere else.
  void Forget();

 private:
  struct Leg {
    engine::Ref<engine::Node> hip, knee, ankle, paw;
    float restHeight = 0;  ///< Of a paw on the floor, above the pet's origin, at size 1.
    std::optional<engine::Vec3> spot;
    engine::Vec3 carry{0};  ///< The offset from the pose that is being let go of.
    float stepSeconds = 0;  ///< What is left of a step.
  };

  void OnCreate() override;
  void OnEnable() override { Forget(); }
  void FinalUpdate() override;

  bool IsStanding() const;
  void Plant(Leg& leg, float seconds, bool standing);
  /// Moves the ankle by `offset` with hip and knee, and keeps the paw turned as the pose has it.
  static void Reach(const Leg& leg, engine::Vec3 offset);

  engine::Ref<engine::Animator> _animator;
  std::array<Leg, 4> _legs;
  std::optional<engine::Vec3> _lastRoot;
};

}  // namespace game

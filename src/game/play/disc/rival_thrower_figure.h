#pragma once

#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace game {

/// The person who throws for a rival dog of the competition. The rival's node holds, under "Thrower", a look for each
/// dog ("Look1000" and so on), all hidden; dressing shows the dog's own, or the first where the dog has none. Its
/// animator's "Throw" swings the hand "HandR" back across the body and out again, through the place where the disc
/// is held, `kReleaseSeconds` after the swing began.
class RivalThrowerFigure {
 public:
  static constexpr float kReleaseSeconds = 0.5f;

  static void Dress(engine::Node& rival, int dogId);
  /// Of the look that is shown; empty before dressing or without a look.
  explicit RivalThrowerFigure(const engine::Node& rival);

  bool Exists() const { return static_cast<bool>(_hand); }
  /// Starts the throwing swing.
  void Swing() const;
  /// Where the hand is now.
  engine::Vec3 HandPosition() const { return _hand ? _hand->Position() : engine::Vec3{0}; }

 private:
  engine::Ref<engine::Node> _look;
  engine::Ref<engine::Node> _hand;
};

}  // namespace game

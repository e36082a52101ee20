#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

/// The player's hand, shown on the pet that brought the toy back, where it swings to and fro to stroke it with a
/// sound at every turn.
class CatchToyHand final : public engine::Component {
 public:
  /// Answers whether to swing on; asked after each full swing.
  using ContinueQuestion = engine::Callback<bool()>;

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  engine::Ref<engine::Node> Hand;  ///< The model; it may carry a sound source, and an animator below.
  float StrokeValue = 35;          ///< Degrees of swing either way.

  /// On the stroke point, or hidden with none.
  void VisibleHand(engine::Ref<engine::Node> strokePoint);
  void OnStroke(ContinueQuestion question);
  void SetHandForm(float roll);
  void CallStrokeSound();

 private:
  void Start() override;
  engine::Routine OnStrokeRoutine(ContinueQuestion question);

  engine::Ref<engine::Animator> _handAnimator;
  engine::Ref<engine::Node> _centerTransform;
  float _defaultScale = 1;
  engine::Routine _strokeRoutine;
};

/// Marks the node that carries the toy-play effects.
class CatchToyEffects final : public engine::Component {};

}  // namespace game

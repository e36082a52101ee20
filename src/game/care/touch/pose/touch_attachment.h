#pragma once

#include "game/pet/animation/animal_animation_attachment.h"
#include "game/pet/animation/body_controls.h"

namespace game {

/// Lays the touch poses over a stance: the head that turns to the hand or to the player, the body that gives under a
/// stroke, face and tail, and the bark. While an idle animation plays it ignores every request.
class TouchCommunicationAttachment final : public AnimalAnimationAttachment {
 public:
  /// x is to the right and y is down.
  void DoNeck(engine::Vec3 direction);
  /// Where the hand lies on the body, each axis -1 to 1. The reports of one frame are averaged.
  void DoTwist(engine::Vec3 direction);
  void DoFeeling(float face, float tail);
  /// Barks toward the camera. During an idle animation nothing happens, and `finish` does not run.
  void OnShout(engine::Action finish);

  void SetPlayNoiseAnimation(bool playing);
  /// Whether the hand may steer the neck, and lift a leg.
  void SetReactionReflection(bool neck, bool leg);
  void SetStrokeBody(bool stroke) { _strokeBody = stroke; }

  AnimationCommonStepSetting TwistStepSetting{0.1f, 0.1f};
  bool OculogyricCamera = true;  ///< The pet looks at the player while nothing else steers its head.

 private:
  void OnStart() override;
  void OnDestroy() override;

  engine::Routine OnTwistControl();
  engine::Routine OnOculogyricCamera();
  engine::Routine ShoutedRoutine(engine::Action finish);

  RequestAverage<engine::Vec3> _twistValue;
  bool _oculogiricFlag = false;  ///< Nothing has steered the neck since the last frame.
  bool _isNoiseAnimation = false;
  bool _isNeckControl = true;
  bool _strokeBody = false;
};

}  // namespace game

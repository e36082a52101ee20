/*
 * Turns the finger on the screen into hands that stroke or brush the pet. Three routines run side
 * by side, one step per frame: the first makes a right and a mirrored left ray from the finger,
 * the second chooses the hand pose and humor type, and the third casts the rays, places the hands
 * and feeds humor and picking. They share _existTouchPoint, _rightGyro, _leftGyro and _pauseTouch.
 * While a stroking hand touches the pet, its path is added up, and each full unit of travel gives
 * a stroke sound or a brush step.
 */
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "game/care/touch/feedback/touch_effects.h"
#include "game/care/touch/feedback/touch_hud.h"
#include "game/care/touch/feedback/touch_sound.h"
#include "game/care/touch/hands/touch_collision.h"
#include "game/care/touch/hands/touch_hands.h"
#include "game/care/touch/hands/touch_picking.h"
#include "game/care/touch/humor/touch_humor.h"
#include "game/care/touch/touch_communication.h"
#include "game/menus/status/pet_info.h"
#include "game/pet/moves/lottery.h"

namespace game {
namespace {

using engine::Quat;
using engine::Routine;
using engine::Vec3;

const engine::Touch* FirstFingerDown() {
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (touch.IsDown() && !touch.fromWheel) return &touch;
  }
  return nullptr;
}

/// Keeps the facets of the collision model from shaking the hand.
Quat TurnGently(Quat last, Quat surface) {
  constexpr float kDegreesPerFrame = 5;
  // Surfaces 20 degrees apart give 5 / 20, a quarter of the way, so about 5 degrees. At 3 degrees
  // the divisor is held at 5, the factor is 1 and the surface is reached at once; this also
  // prevents a division by zero.
  return engine::Lerp(last, surface, kDegreesPerFrame / std::max(engine::Angle(last, surface), kDegreesPerFrame));
}

}  // namespace

Routine TouchCommunication::UpdateGyroRoutine() {
  for (;; co_await engine::NextFrame()) {
    const engine::Touch* finger = FirstFingerDown();
    _existTouchPoint = finger != nullptr;

    // Without a finger the rays point behind the camera, where they meet nothing.
    const auto camera = engine::Camera::Main();
    const Vec3 screenPoint = finger ? Vec3(finger->position, 1) : Vec3(0, 0, -1);
    _rightGyro = engine::Normalized(camera->ScreenToWorldPoint(screenPoint) - camera->GetNode().Position());
    // Mirrors the ray across the camera's upright middle plane: a right ray leaning 0.3 to the
    // right gives a left ray leaning 0.3 to the left, with height and depth unchanged.
    _leftGyro = glm::reflect(_rightGyro, camera->GetNode().Right());
  }
}

Routine TouchCommunication::UpdateControllerRoutine() {
  for (; _communicationHands; co_await engine::NextFrame()) {
    if (_communicationHUD) _communicationHUD->SetHandheld(true);
    if (_pauseTouch) {
      // A pause hides the stroke but leaves the humor type as it was, unlike a lifted finger,
      // which sets it to idle.
      _communicationHands->OnNone();
    } else if (!_existTouchPoint) {
      _communicationHands->OnNone();
      if (_communicationHumor) _communicationHumor->HumorTypeIdle();
    } else {
      _communicationHands->OnStrokeNormal(/*right=*/true);
      if (_communicationHumor) _communicationHumor->HumorTypeRightStroke();
    }
  }
}

Routine TouchCommunication::UpdatePointerTouchRoutine() {
  using enum TouchCommunicationHumor::TouchHumorType;
  const auto hands = _communicationHands ? _communicationHands->GetHandTransform() : TouchCommunicationHands::Pair();
  Vec3 colPositon;
  Quat colNormal;
  Quat leftLast;
  Quat rightLast;
  Travel travel;

  const auto cast = [&](Vec3 direction, Quat& last) {
    const bool touches = _communicationCollision->IsTouchCollider(direction, colPositon, colNormal);
    // Only a hit is smoothed. On a miss the rotation is taken over directly, and the next hit
    // turns gently from there.
    last = touches ? TurnGently(last, colNormal) : colNormal;
    return touches;
  };

  for (; _communicationCollision; co_await engine::NextFrame()) {
    // The wait sits in the loop header, so continue still gives up the frame instead of spinning.
    if (_pauseTouch || (_communicationPicking && _communicationPicking->IsPickingNow())) continue;

    // Both casts write to the same colPositon and colNormal, so the left hand must be placed
    // before the right ray is cast.
    const bool leftTouches = cast(_leftGyro, leftLast);
    if (_communicationHands) _communicationHands->SetLeftHandForm(/*pick=*/false, colPositon, leftLast);
    const bool rightTouches = cast(_rightGyro, rightLast);
    if (_communicationHands) _communicationHands->SetRightHandForm(/*pick=*/false, colPositon, rightLast);

    if (_communicationHumor) {
      _communicationHumor->NearestReaction(leftTouches ? hands.left : nullptr, rightTouches ? hands.right : nullptr);
    }
    if (_communicationPicking) {
      _communicationPicking->CheckPickingTarget(hands.left.Get(), hands.right.Get(), /*handheld=*/true);
    }

    const auto type = _communicationHumor ? _communicationHumor->CurrentHumorType() : IDLE;
    // Touching alone is not enough: the humor type must name the same hand. Without a humor
    // component the type is IDLE and no travel is measured.
    const bool strokes = (rightTouches && type == RIGHT_STROKE) || (leftTouches && type == LEFT_STROKE);
    if (strokes && _communicationHands) MeasureTravel(travel);
  }
}

void TouchCommunication::MeasureTravel(Travel& travel) {
  const auto shown = _communicationHands->GetValidHandTransform();
  if (!shown) {
    travel = {};
    return;
  }

  const Vec3 position = shown->Position();
  // The first position after a reset only sets the starting point, so the jump to where the hand
  // appears is not counted as travel.
  if (travel.lastFlag) travel.lastRange += glm::distance(position, travel.lastPos);
  travel.lastFlag = true;
  travel.lastPos = position;
  // The unit grows with the animal: at a scale of 0.5, half the distance is enough for a step.
  if (travel.lastRange < BrushingRangeUnit * _targetAnimal->WorldScale().x) return;

  // Any surplus is dropped, so one frame gives at most one step, however fast the hand moved.
  travel.lastRange = 0;
  if (_isBrush) {
    OnBrushStep(position);
  } else if (_communicationSound) {
    _communicationSound->CallStroke();
  }
}

void TouchCommunication::OnBrushStep(Vec3 position) {
  if (_communicationEffects) _communicationEffects->CallBrush(position);
  // Must come before the test below, because it is this call that raises _isCleanAction when the
  // pet becomes fully clean.
  CleanAnimalBody(BrushingCleanUnit / kPercent);

  if (_communicationSound) {
    if (_isCleanAction && !IsAfterBrushing) {
      if (_communicationEffects) _communicationEffects->CallSuccess(position);
      _communicationSound->CallBrushSuccess();
      StartRoutine(BrushingAfter());
    } else {
      _communicationSound->CallBrush();
    }
  }
  if (_isCleanAction && StatusCard()) StatusCard()->DispStateFullEffect(PetInfo::StateFullType::Clean);
}

}  // namespace game

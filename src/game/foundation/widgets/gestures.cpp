/*
 * Turns pointer and touch input into swipe and pinch values that other code can read or be called
 * back about. The swipe area records positions in its pointer handlers and works out the frame's
 * movement in Update. The pinch reader polls the touches in Update alone.
 */
#include "game/foundation/widgets/gestures.h"

#include "engine/platform/input.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace game {

ENGINE_COMPONENT(SwipeInput);
ENGINE_COMPONENT(PinchInOut);

void SwipeInput::OnPointerDown(const engine::PointerEvent& event) {
  IsHolding = true;
  Follow(event);
  StartPosition = CurrentPosition;
  RealStartPosition = RealCurrentPosition;
  OnTapDown(event);
}

void SwipeInput::OnDrag(const engine::PointerEvent& event) {
  // After OnDisable, the rest of a drag is ignored until a new press.
  if (!IsHolding) return;
  Follow(event);
  OnSwipe(event);
}

void SwipeInput::OnPointerUp(const engine::PointerEvent& event) {
  IsHolding = false;
  OnTapUp(event);
  // Comes after OnTapUp, so that the callback can still read where the swipe began and ended.
  ForgetPositions();
}

void SwipeInput::Update() {
  const engine::Vec2 drag = CurrentPosition - StartPosition;
  // If the drag was 0.3 last frame and is 0.5 now, Delta is 0.2. ForgetPositions zeroes _prevPos
  // too, so a release causes no jump back.
  Delta = drag - std::exchange(_prevPos, drag);
}

void SwipeInput::OnDisable() {
  IsHolding = false;
  Delta = {};
  ForgetPositions();
}

void SwipeInput::Follow(const engine::PointerEvent& event) {
  // In an area 200 wide, a point 50 to the right of the pivot gives 0.5.
  CurrentPosition = 2.0f * (event.position - engine::Vec2(GetNode().Position())) / RectOf(GetNode()).Size();
  RealCurrentPosition = event.position;
}

void SwipeInput::ForgetPositions() {
  StartPosition = CurrentPosition = _prevPos = RealStartPosition = RealCurrentPosition = engine::Vec2(0);
}

void PinchInOut::Update() {
  using engine::TouchPhase;
  const auto touches = engine::Input::Touches();
  if (touches.size() < 2) {
    GetScale = 1;
    Delta = 0;
    _startDist = -1;
    // The exchange makes OnEnd run once per pinch, not in each frame without two fingers.
    if (std::exchange(IsInputing, false)) OnEnd();
    return;
  }

  const float distance = glm::distance(touches[0].position, touches[1].position);
  const auto isHeld = [](const engine::Touch& touch) { return touch.IsDown() && touch.phase != TouchPhase::Began; };
  // Only the second finger's landing starts a pinch and sets the distance that later frames are
  // measured against.
  if (touches[1].phase == TouchPhase::Began) {
    _startDist = distance;
    IsInputing = true;
    OnStart();
  } else if (isHeld(touches[0]) && isHeld(touches[1]) && _startDist > 0) {
    // Starting at 100 apart, with 120 last frame and 150 now, the scale is 1.5 and Delta 0.3. The
    // check for a positive _startDist above prevents a division by zero.
    const float scale = distance / _startDist;
    Delta = scale - std::exchange(GetScale, scale);
  }
}

}  // namespace game

/*
 * Walks the pet to a point and then keeps it busy there until the move is left. A new point
 * replaces the main routine, which waits for the start, walks, brakes, and loops over drawn
 * actions with pauses of 7 to 15 seconds. The loop has no end of its own: `LeaveMove` stops it and
 * runs `OnStopAndLeave` in its place.
 */
#include "game/pet/moves/animal_approach_location.h"

#include "game/pet/moves/lottery.h"

namespace game {
namespace {

constexpr Spread kApproachMps{0.4f, 0.7f};
constexpr Spread kLingerSeconds{7, 15};

}  // namespace

using engine::Routine;

void AnimalApproachLocation::SetApproachLocation(engine::Vec3 approach) {
  if (IsSamePoint(approach, _approachLocation)) return;
  _approachLocation = approach;
  StartMoveRoutine(OnApproachLocation());
}

AnimalApproachLocation::TouchActionType AnimalApproachLocation::LotteryTouchActionType() {
  // `NUM` is the count of the real actions, so it is not drawn itself; a failed draw gives `IDLE`,
  // which `OnTouchAction` answers with nothing.
  return static_cast<TouchActionType>(DrawEvenly(static_cast<int>(TouchActionType::NUM)).value_or(0));
}

Routine AnimalApproachLocation::OnApproachLocation() {
  co_await UntilStarted();
  // Set before the walk, so that the slide is armed when the braking begins.
  SetCompensationStopPosition(_approachLocation);
  co_await OnMoveTarget(_approachLocation, kApproachMps.Draw());
  co_await OnWaitStopped(true);
  while (true) {
    co_await OnTouchAction(LotteryTouchActionType());
    co_await engine::Seconds(kLingerSeconds.Draw());
    co_await engine::NextFrame();
  }
}

Routine AnimalApproachLocation::OnTouchAction(TouchActionType type) {
  if (type == TouchActionType::SMELL) {
    co_await _animalAnimation->OnSmell();
    co_await engine::Seconds(kLingerSeconds.Draw());
    co_await _animalAnimation->OnIdle();
  } else if (type == TouchActionType::TOUCH) {
    co_await _animalAnimation->OnTouch();
  } else if (type == TouchActionType::SHOUT) {
    co_await _animalAnimation->OnShout(false, 0);
  }
}

Routine AnimalApproachLocation::OnStopAndLeave() {
  co_await OnWaitStopped(true);
  co_await _animalAnimation->OnIdle();
  _leaveNotify();
}

}  // namespace game

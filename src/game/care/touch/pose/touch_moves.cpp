/*
 * Plays an approach as one sequence: move, brake, come to rest, turn to the camera, rest again,
 * and only then notify the caller. It also hands out the touch attachment, but not before it can
 * be used.
 */
#include "game/care/touch/pose/touch_moves.h"

#include "engine/render/camera.h"

namespace game {

void TouchCommunicationApproach::StartApproach(engine::Vec3 targetPos, bool pounce, float mps, float nearRange,
                                               engine::Action finishNotify) {
  StartMoveRoutine(OnStartApproach(targetPos, pounce, mps, nearRange, std::move(finishNotify)));
}

engine::Routine TouchCommunicationApproach::OnStartApproach(engine::Vec3 targetPos, bool pounce, float mps,
                                                            float nearRange, engine::Action finishNotify) {
  constexpr float kFacingDegrees = 5;
  co_await UntilStarted();

  // At a speed of 0 or less both the run and the turn are skipped, yet `finishNotify` still runs
  // after the waits.
  if (mps > 0) {
    // A pounce runs on to the point and brakes hard there, so what it would glide does not count.
    const auto isThere = [this, targetPos, nearRange, pounce] {
      // Without a pounce this is true at once and adds no condition to the move.
      return !pounce || ToTargetParameter(targetPos).range <= nearRange;
    };
    co_await OnMoveTarget(targetPos, mps, nearRange, Bind(isThere));
    if (pounce) SuddenBreak();
  }
  co_await OnWaitStopped(/*directionReset=*/true);
  if (mps > 0) co_await OnTurnTarget(engine::Camera::Main()->GetNode().Position(), kFacingDegrees);
  co_await OnWaitStopped(/*directionReset=*/true);
  finishNotify();
}

TouchCommunicationAttachment* TouchCommunicationAnime::GetAnimationAttachment() const {
  if (!_initialized) return nullptr;
  auto* attachment = _animalAnimation->GetAttachment<TouchCommunicationAttachment>();
  // An attachment can exist before it has its animation. Its methods use that animation without a
  // check, so until then callers get null.
  return attachment && attachment->AnimalAnimation() ? attachment : nullptr;
}

}  // namespace game

/*
 * Steers the cat to a spot frame by frame, lets it come to a stop, turns it to the main camera and
 * then reports.
 */
#include "game/play/feather/cat_toy_feather_approach.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace game {

void CatToyFeatherApproach::StartApproach(engine::Vec3 target, float mps, float nearRange,
                                          engine::Action finishNotify) {
  StartMoveRoutine(OnApproach(target, mps, nearRange, std::move(finishNotify)));
}

engine::Routine CatToyFeatherApproach::OnApproach(engine::Vec3 target, float mps, float nearRange,
                                                  engine::Action finishNotify) {
  constexpr float kFacingDegrees = 5;
  co_await UntilStarted();
  nearRange *= Size();
  SetSpeedAtMps(mps);
  for (;;) {
    const TargetParameter toTarget = SteerToward(target);
    // Breaks off early by the distance the cat needs to stop: with 0.3 for that and a scaled
    // `nearRange` of 0.6, steering ends at 0.9.
    if (toTarget.range <= EstimateStopRange(0) + nearRange) break;
    co_await engine::NextFrame();
  }
  co_await OnWaitStopped(/*directionReset=*/true);
  // Without a main camera the turn is skipped, and the finish is still reported.
  if (const auto camera = engine::Camera::Main()) co_await OnTurnTarget(camera->GetNode().Position(), kFacingDegrees);
  co_await OnWaitStopped(/*directionReset=*/true);
  if (finishNotify) finishNotify();
}

}  // namespace game

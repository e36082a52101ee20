/*
 * Takes a cat to a scratching post, lets it look the post over, scratch for a while and leave. The
 * approach chooses between the front and a side and remembers the choice in _isAround, because the
 * leave has to lead the cat back around to the front. The leave can be restarted by another change
 * of furniture, so each flag is cleared at the point where its part need not be repeated.
 */
#include "game/home/furniture/cat_scratcher.h"

namespace game {
namespace {

using engine::NextFrame;
using engine::Routine;
using engine::Vec3;

constexpr Spread kMomentSeconds{2, 3.5f};

}  // namespace

ENGINE_COMPONENT(Interior_CatScratcher);

Routine AnimalCatScratcher::OnApproachScratcher() {
  constexpr float kTurnOffRange = 0.2f;
  constexpr float kGazeHeight = 0.3f;
  LowerNeckWeight();
  _isAround = Toss(ActionFix, AroundScratcher);
  // A cat bound for the side need not reach the front point exactly: it breaks off 0.2 short and
  // starts its circle there.
  co_await WalkTo(Interior().GetStepUpPosition(0), kBriskMps, _isAround ? kTurnOffRange : 0);

  const Vec3 post = Interior().GetStepPosition(0);
  if (_isAround) {
    StartNeck(LookAt(post + engine::kUp * kGazeHeight));
    const Vec3 side = Interior().GetStepUpPosition(DrawsNegative() ? 1 : 2);
    SetCompensationStopPosition(side);
    co_await CircleTo(side, post, kCreepMps);
    co_await OnTurnTarget(post, kExactly);
    // LookAt never ends by itself, so the gaze has to be stopped once the cat faces the post.
    StopNeck();
  } else {
    co_await OnTurnTarget(post, kExactly);
    co_await LookUp(kMomentSeconds.Draw());
  }

  // Raised before the animation, so a leave in the middle of it still brings the cat back to idle.
  _isScratch = true;
  co_await _animalAnimation->OnCatScratcher();
  // Only the undisturbed path gets here. For an interrupted approach StartLeave restores the
  // weight.
  RestoreNeckWeight();
  StartMoveRoutine(OnStayCatScrather());
}

Routine AnimalCatScratcher::OnStayCatScrather() {
  BeginStay();
  while (!IsTimeUp()) co_await NextFrame();
  LeaveByItself();
}

Routine AnimalCatScratcher::SitAWhile() {
  // Outlives this routine on purpose. If a new leave cuts the sitting short, _isScratch is already
  // false, and this flag alone makes the cat stand up before it walks.
  _isSeated = true;
  co_await _animalAnimation->OnSit();
  for (float left = kMomentSeconds.Draw(); left > 0 && HasMind(); left -= engine::Time::Delta()) co_await NextFrame();
}

Routine AnimalCatScratcher::OnLeaveScratcher() {
  if (std::exchange(_isScratch, false)) {
    co_await _animalAnimation->OnIdle();
    if (HasMind()) co_await SitAWhile();
  }
  if (std::exchange(_isSeated, false)) co_await _animalAnimation->OnIdle();
  if (_isAround) {
    co_await OnWaitStopped(true);
    co_await CircleTo(Interior().GetStepUpPosition(0), Interior().GetStepPosition(0), kCreepMps);
    // Cleared only after the circle is complete, so a leave restarted halfway goes around again
    // instead of cutting past the post.
    _isAround = false;
  }
  co_await OnBacktoActiveArea();
  TakeOver(OnApproachScratcher());
}

}  // namespace game

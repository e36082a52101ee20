/*
 * Brings a cat to a box, sometimes by way of its back, lets it lounge inside and gets it out
 * again. The approach jumps in and passes to the stay, which draws one pattern after another until
 * it can end at rest. A leave may interrupt at other moments, so _isEnter and _isAction tell
 * OnLeaveCardboard whether the cat must jump out and whether it must sit up first.
 */
#include "game/home/furniture/cardboard.h"

namespace game {
namespace {

using engine::Routine;

constexpr int kFront = 0;
constexpr int kBack = 1;

}  // namespace

ENGINE_COMPONENT(Interior_Cardboard);

Routine AnimalEnterCardboard::OnApproachCardboard() {
  co_await WalkTo(Interior().GetStepUpPosition(kFront), kBriskMps);
  if (Toss(ApproachFix, AroundFix)) co_await OnAroundCardboard();
  co_await OnPopinCardboard();
  StartMoveRoutine(OnStayCardboard());
}

Routine AnimalEnterCardboard::OnAroundCardboard() {
  const engine::Vec3 back = Interior().GetStepUpPosition(kBack);
  SetCompensationStopPosition(back);
  co_await CircleTo(back, Interior().GetStepPosition(kBack), kCreepMps);
}

Routine AnimalEnterCardboard::OnPopinCardboard() {
  // Comes after the optional walk around, so the cat faces the box from whichever side it has
  // reached.
  co_await OnTurnTarget(Interior().GetStepPosition(kFront), kExactly);
  _isEnter = true;
  co_await _animalAnimation->OnLookCardboard(/*inner=*/false);
  co_await Leap(_animalAnimation->OnJumpCardboard());
  // Turns the cat back to the front while it is inside. The leave does not turn it again before
  // the jump out.
  co_await OnTurnTarget(Interior().GetStepUpPosition(kFront), kExactly);
}

AnimalEnterCardboard::Pattern AnimalEnterCardboard::DrawStayPattern() const {
  constexpr int kCount = static_cast<int>(Pattern::Count);
  // The remainder maps any test value from 0 up onto the four patterns, so 5 becomes 1, which
  // sits.
  return static_cast<Pattern>(StayFix ? StayPattern % kCount : DrawPattern(kCount));
}

/// To rest is to sit up.
Report AnimalEnterCardboard::TakePosture(Pattern pattern) {
  // Set before the animation begins, so a leave during the lying down already knows that the cat
  // must sit up.
  _isAction = pattern == Pattern::Sleep || pattern == Pattern::Lie;
  if (!_isAction) return _animalAnimation->OnSit();
  return pattern == Pattern::Sleep ? _animalAnimation->OnSleep() : _animalAnimation->OnLie(0);
}

/// Only a resting cat leaves, so one whose time is up finishes its wash, or sits up, first.
Routine AnimalEnterCardboard::OnStayCardboard() {
  constexpr Spread kFirstSeconds{5, 10};
  constexpr Spread kSeconds{10, 15};
  BeginStay();
  Pattern pattern = DrawStayPattern();
  // A first draw of Rest plays nothing: the cat keeps the posture it landed in.
  if (pattern != Pattern::Rest) co_await TakePosture(pattern);
  co_await engine::Seconds(kFirstSeconds.Draw());

  // Both conditions must be met to leave. A cat found lying when its time runs out draws Rest
  // next, sits up, waits another 10 to 15 seconds, and only then does the loop end.
  while (pattern != Pattern::Rest || !IsTimeUp()) {
    if (pattern == Pattern::Sit) {
      // Washing starts from Sit, for which TakePosture cleared the flag, so it is raised here for
      // the length of the wash.
      _isAction = true;
      co_await _animalAnimation->OnLickbody();
      co_await engine::Seconds(kSeconds.Draw());
      co_await _animalAnimation->OnSit();
      _isAction = false;
    }
    if (pattern == Pattern::Sit || pattern == Pattern::Rest) co_await engine::Seconds(kSeconds.Draw());

    // Once time is up nothing is drawn any more. This is what guarantees that the loop ends.
    pattern = IsTimeUp() ? Pattern::Rest : DrawStayPattern();
    co_await TakePosture(pattern);
    co_await engine::Seconds(kSeconds.Draw());
  }
  LeaveByItself();
}

Routine AnimalEnterCardboard::OnLeaveCardboard() {
  if (_isEnter) {
    // Clearing the flag at once keeps a restarted leave from sitting the cat up a second time.
    if (std::exchange(_isAction, false)) co_await _animalAnimation->OnSit();
    co_await _animalAnimation->OnLookCardboard(/*inner=*/true);
    _isEnter = false;
    co_await Leap(_animalAnimation->OnJumpCardboard());
    if (HasMind() && Toss(ExitFix, StretchFix)) co_await _animalAnimation->OnStretch();
  }
  // Outside the block above because a cat that never got in may have been cut off while still
  // walking around the box.
  co_await OnWaitStopped(true);
  co_await OnBacktoActiveArea();
  TakeOver(OnApproachCardboard());
}

}  // namespace game

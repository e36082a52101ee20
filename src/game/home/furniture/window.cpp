/*
 * Lets a cat jump onto a window sill, stay there and jump down again. Mounting draws a spot on the
 * sill, and the stay mixes glances with a yawn or a stretch until time is up. Leaving jumps down
 * only if the cat is up, then hands over to mounting again. The side drawn when the window is
 * assigned serves both the jump and the later glances.
 */
#include "game/home/furniture/window.h"

#include "game/content/master/master.h"
#include "game/home/furniture/glances.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

using engine::Routine;
using engine::Vec3;

}  // namespace

bool Interior_Window::IsUsable(Animal animalType) const {
  constexpr int kJapaneseRoomId = 4;
  if (!InteriorKind::IsUsable(animalType)) return false;
  const auto room = UserData::GetUserData().GetActiveRoom();
  // No active room, or a room whose theme is not found, leaves theme null and makes the window
  // unusable.
  const auto theme = room ? Master::RoomTheme::GetParam(room->roomDataId) : nullptr;
  return theme && theme->roomId != kJapaneseRoomId;
}

void AnimalJumpWindow::OnSetInterior() {
  _jumpSideRight = Toss(JumpFix, JumpRight);
  StartLeave(OnLeaveWindow());
}

Routine AnimalJumpWindow::OnMountWindow() {
  constexpr Spread kSillX{1.7f, 3.3f};
  constexpr float kSillZ = -6;
  constexpr float kTakeOffRange = 0.45f;
  const float x = kSillX.Draw();
  // The right window mirrors the left: a draw of 2.5 becomes x = -2.5.
  const Vec3 window{Interior().IsRight() ? -x : x, 0, kSillZ};
  co_await WalkTo(window + engine::kForward * kTakeOffRange, kWalkMps);
  co_await OnTurnTarget(window, kClosely);

  _isJumpWindow = true;
  const Report landed;
  _animalAnimation->OnCatWindowUp(_jumpSideRight, {}, landed.Sender());
  co_await Leap(landed);
  StartMoveRoutine(OnStayWindow());
}

Routine AnimalJumpWindow::OnStayWindow() {
  constexpr Spread kFirstSeconds{5, 10};
  constexpr Spread kSeconds{10, 20};
  // Time runs down only in the loop below, so settling, yawning and stretching do not use it up.
  float calmLeft = kFirstSeconds.Draw();
  co_await Settle();
  BeginStay();
  while (true) {
    if (calmLeft -= engine::Time::Delta(); calmLeft < 0) {
      co_await OnOneshotAction();
      calmLeft = kSeconds.Draw();
    }
    if (IsTimeUp()) co_return LeaveByItself();
    co_await engine::NextFrame();
  }
}

/// Sits or lies down, and begins to look about.
Routine AnimalJumpWindow::Settle() {
  const bool sits = ActionFix ? ActionSit : DrawsNegative();
  // A lying cat always gets true here; a seated one may get either.
  const bool inroom = !sits || (ActionFix ? AroundInRoom : DrawsNegative());
  const Report settled = sits ? _animalAnimation->OnSit() : _animalAnimation->OnLie(0);
  co_await settled;
  StartNeck(OnAroundGirth(inroom));
}

/// After a yawn the head stays still until the next of these.
Routine AnimalJumpWindow::OnOneshotAction() {
  StopNeck();
  RestoreNeckWeight();
  if (DrawsNegative()) {
    co_await _animalAnimation->OnIdle();
    co_await _animalAnimation->OnStretch();
    co_await Settle();
  } else {
    co_await _animalAnimation->OnYawn();
  }
}

Routine AnimalJumpWindow::OnAroundGirth(bool inroom) {
  static constexpr Spread kReach{0.8f, 1.2f};
  // Only a cat that jumped to the right and looks into the room has its glances mirrored.
  const float side = inroom && _jumpSideRight ? -1 : 1;
  LowerNeckWeight();
  // Draws above 1 are cut to 1, so full-reach glances come up often.
  return Glances(_animalAnimation, [side](float) { return side * std::min(kReach.Draw(), 1.0f); });
}

Routine AnimalJumpWindow::OnLeaveWindow() {
  if (_isJumpWindow) {
    co_await _animalAnimation->OnIdle();
    // Cleared before the jump, so a leave that starts anew during it does not jump down twice.
    _isJumpWindow = false;
    const Report landed;
    _animalAnimation->OnCatWindowDown({}, landed.Sender());
    co_await Leap(landed);
  }
  co_await OnBacktoActiveArea();
  TakeOver(OnMountWindow());
}

}  // namespace game

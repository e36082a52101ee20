// The walking pet's interruptions of its walk: the visit of a point it noticed, a rest, the answer to a call, and the
// stop for the finish question.

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/flow/report.h"
#include "game/foundation/sound/audio.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"
#include "game/walk/camera/walkway_camera.h"
#include "game/walk/hud/walkway_hud.h"
#include "game/walk/leash/walkway_rope_lead.h"
#include "game/walk/pet/walkway_animal.h"
#include "game/walk/pet/walkway_animal_animation.h"
#include "game/walk/points/walkway_point_impl.h"
#include "game/walk/steering/walkway_animal_controller.h"

namespace game {

using engine::Random;
using engine::Routine;
using engine::Vec3;

namespace {

// Bounds of the pause, run down by frame time, between two idle gestures of a resting or sitting
// pet.
constexpr float kNoiseMin = 5;
constexpr float kNoiseMax = 10;

float DrawNoise() { return Random::Range(kNoiseMin, kNoiseMax); }

}  // namespace

// A visit under way keeps its point: a new one is dropped, not stored for later. Outside a visit
// an empty point is accepted and clears the target.
void WalkwayAnimal::SetIrruptionTarget(engine::Ref<WalkwayPointImpl> point) {
  if (!_isIrruption) _irruptionTarget = point;
}

// Watches the target frame by frame. A point that is new since the last look gets one draw for a
// run and a fixed place to meet; after that only the distance is checked, until the visit takes
// over the pet's movement.
Routine WalkwayAnimal::OnIrruptionTarget() {
  while (true) {
    co_await engine::NextFrame();
    if (!_walkwayController || !_walkwayController->IsInitialized() || _isIrruption) continue;
    if (_irruptionTarget != _noticedTarget) {
      _noticedTarget = _irruptionTarget;
      if (_noticedTarget) {
        // With `InterruptRun` at 0.5 the product is 50, so about half of the draws send the pet
        // running. A pet that is dashing, tired or already on a whim gets no draw.
        if (_walkTension == WalkTension::NORMAL && !_isActionDash && !_isStateTired &&
            Tuning.InterruptRun * 100 > static_cast<float>(Random::Range(0, 100))) {
          SetTension(WalkTension::HIGH);
          if (_walkwayHUD) _walkwayHUD->OpenInformationDialog("Walkway_Selfish");
        }
        _encounterPosition = _noticedTarget->GetEnconterPosition(GetNode().Position());
      }
    }
    // The target stays noticed meanwhile, so a rest or the answer to a call only postpones the
    // visit.
    if (!_noticedTarget || _quitWalkway || _restState != RestState::NONE || _isAddressCamera) continue;
    const float distance = glm::length(engine::Flat(_encounterPosition - GetNode().Position()));
    if (distance >= _noticedTarget->GetEncounterRange()) {
      SetSpeedAtMps(GetWalkSpeed());
      continue;
    }
    // Arriving on a whim without dashing costs one point of gratification.
    if (_walkTension != WalkTension::NORMAL && !_isActionDash) {
      IncreaseGratificationPoint(-1);
      if (_walkwayHUD) _walkwayHUD->CloseInformationDialog();
    }
    SetTension(WalkTension::NORMAL);
    SetBehaviour(OnReactionInterruption());
  }
}

// The count stops at its goal and pays on the visit that reaches it. With a goal of 3 the third
// visit earns the points; a fourth starts from 3, stays there and earns nothing. A goal of 0 never
// pays, and types other than these two are not counted.
void WalkwayAnimal::CountVisit(WalkwayPointType type) {
  const auto count = [this](int& visits, int goal, int param0) {
    const int before = visits;
    visits = std::min(visits + 1, goal);
    if (before < goal && visits >= goal && _dataAccessor) {
      UserData::AddPoints(_dataAccessor->data.id, PointActionType::Walk, param0, 0, 0, 1);
    }
  };
  if (type == WalkwayPointType::TREASURE) {
    count(_searchIrruptionCount, _walkwayPurpose.search, 2);
    if (_walkwayHUD) _walkwayHUD->SetSearchCount(_searchIrruptionCount);
  } else if (type == WalkwayPointType::PILE) {
    count(_markingIrruptionCount, _walkwayPurpose.marking, 3);
    if (_walkwayHUD) _walkwayHUD->SetMarkingCount(_markingIrruptionCount);
  }
}

Routine WalkwayAnimal::OnReactionInterruption() {
  constexpr int kMostStuckFrames = 60;
  constexpr float kFacing = 5;
  const engine::Ref<WalkwayPointImpl> point = _irruptionTarget;
  if (!point) co_return SetBehaviour(_quitWalkway ? OnStopAndSit() : OnTakeWalkway());
  const Vec3 encounter = point->GetEnconterPosition(GetNode().Position());
  // While this is set, new targets and rest requests are refused, the watching routine idles, and
  // a call gives only its sound and event.
  _isIrruption = true;
  StopNeck();
  // What the pet turns to greet is shown with it, however far off the path the camera must look.
  const bool greets = !point->IsPass() && point->IsAttention();
  if (greets && _walkwayCamera) _walkwayCamera->KeepInSight(encounter, point->GetNode().Position());
  // A pet that stopped on a whim must still walk there.
  if (_targetMps == 0) SetSpeedAtMps(Tuning.WalkSpeed);
  int stuck = 0;
  float lastRange = -1;
  float lastBrake = -1;
  while (true) {
    const TargetParameter toward = ToTargetParameter(encounter);
    SetTargetDirection(toward.angle, toward.IsLeft());
    const float brake = EstimateStopRange();
    const bool same = std::abs(toward.range - lastRange) < 1e-5f && std::abs(brake - lastBrake) < 1e-5f;
    stuck = same ? stuck + 1 : 0;
    lastRange = toward.range;
    lastBrake = brake;
    // The approach ends once the braking distance covers the way left, for example 0.6 against
    // 0.5. A blocked pet shows the same range and braking distance frame after frame; after 61
    // such repeats it gives up the approach, so the visit cannot hang here.
    if (brake >= toward.range || stuck > kMostStuckFrames) break;
    co_await engine::NextFrame();
  }
  // No stop is asked for at a pass point, so its action starts without waiting for the pet to
  // stand.
  if (point && !point->IsPass()) {
    SetCompensationStopPosition(encounter);
    co_await OnWaitStopped(true);
    if (point && point->IsAttention()) co_await OnTurnTarget(point->GetNode().Position(), kFacing);
  }
  if (point) {
    const Report done;
    point->StartPointAction(*this, done.Sender());
    // The point's action has to report on every way out, or the pet would wait here. A point that
    // vanishes releases the pet too.
    co_await engine::Until([&done, &point] { return done.HasCome() || !point; });
    CountVisit(point ? point->GetPointType() : WalkwayPointType::NUM);
    if (point) point->OnCompletion(*this);
  }
  // `greets` was settled before the approach, so the camera is released even if the point has gone
  // since.
  if (greets && _walkwayCamera) _walkwayCamera->ReleaseSight();
  // Both are emptied while the visit flag still blocks new targets. The same point, if offered
  // again, then counts as newly noticed.
  _irruptionTarget = {};
  _noticedTarget = {};
  _isIrruption = false;
  if (GetNode().IsActiveInHierarchy()) SetBehaviour(_quitWalkway ? OnStopAndSit() : OnTakeWalkway());
}

// Rests.

void WalkwayAnimal::CallRestActionControl(bool buttonAnime) {
  // Works as a switch: a request starts a rest from NONE and ends one from REST. While the pet is
  // stopping, sitting down or standing up, the rest state is left as it is.
  if (_isAddressCamera || _isIrruption || _isActionDash || _quitWalkway) return;
  if (buttonAnime && _walkwayHUD) _walkwayHUD->PressedRestButton();
  if (_restState == RestState::NONE) {
    StopNeck();
    SetBehaviour(OnRestAction());
    if (_walkwayHUD && _walkwayHUD->Buttons()) _walkwayHUD->Buttons()->SetupHideControlGroup(true);
  } else if (_restState == RestState::REST) {
    _restState = RestState::RESTFINISH;
  }
}

// Passes through STOPWAIT, RESTTRANS, REST, RESTFINISH and STANDWAIT back to NONE. Steering is
// paused before the stop and resumed only after the idle animation, so the pet is not steered
// while it sits.
Routine WalkwayAnimal::OnRestAction() {
  _restState = RestState::STOPWAIT;
  if (_walkTension != WalkTension::NORMAL) {
    EndWhim(true);
    if (_walkwayHUD) _walkwayHUD->CloseInformationDialog();
  }
  if (_walkwayController) _walkwayController->PauseConduct();
  co_await OnWaitStopped(true);
  if (_walkwayCamera) _walkwayCamera->StartRestCamera();
  _isStateTired = false;
  _restState = RestState::RESTTRANS;
  if (_animalAnimation) co_await _animalAnimation->OnSit();
  _restState = RestState::REST;
  float noise = DrawNoise();
  // RESTFINISH, set by a second rest request, ends the loop, but a gesture or answer already
  // running plays out first.
  while (_restState == RestState::REST) {
    noise -= engine::Time::Delta();
    if (noise <= 0 && _animalAnimation) {
      // One report to a branch: a choice between two inside the await has its report destroyed twice by the
      // compiler, which frees its flag while the animation still holds it.
      if (Random::Range(0.0f, 100.0f) < 50) {
        co_await _animalAnimation->OnScratch();
      } else {
        co_await _animalAnimation->OnYawn();
      }
      noise = DrawNoise();
      // Drops a call made during the gesture, which would otherwise be answered on the next pass.
      _isAddressAction = false;
    } else if (_isAddressAction) {
      // The answer also clears `_isAddressAction`; without that the pet would answer the same call
      // again and again.
      co_await OnWaitAddressCallCamera();
      noise = DrawNoise();
    }
    if (_restState == RestState::REST) co_await engine::NextFrame();
  }
  if (_walkwayCamera) _walkwayCamera->StartRelativeCamera(false);
  _restState = RestState::STANDWAIT;
  if (_animalAnimation) co_await _animalAnimation->OnIdle();
  if (_walkwayController) _walkwayController->ResumeConduct();
  if (_walkwayHUD && _walkwayHUD->Buttons()) _walkwayHUD->Buttons()->SetupHideControlGroup(false);
  _restState = RestState::NONE;
  SetBehaviour(OnTakeWalkway());
}

// Once seated, the pet scratches at intervals. The loop has no exit of its own, so it lasts until
// the routine is stopped from outside.
Routine WalkwayAnimal::OnStopAndSit() {
  if (!_walkwayController) co_return;
  if (_startDelay) co_await engine::Until([this] { return !IsWalkStart(); });
  co_await OnWaitStopped(true);
  _quitSit = true;
  if (_animalAnimation) co_await _animalAnimation->OnSit();
  float noise = DrawNoise();
  while (true) {
    noise -= engine::Time::Delta();
    if (noise <= 0 && _animalAnimation) {
      co_await _animalAnimation->OnScratch();
      noise = DrawNoise();
    }
    co_await engine::NextFrame();
  }
}

// Calls.

void WalkwayAnimal::CallActionControl() {
  Audio::PlaySE(Audio::SystemSE().callPet);
  EventNotifier::Notify(Event::UI_OnPressedCallButton);
  // A visit or a whim makes the pet ignore the call, though the sound and the event have already
  // gone out.
  if (_isIrruption || _walkTension != WalkTension::NORMAL) return;
  // A resting pet is not given a new behaviour; the flag is left for the rest loop to pick up.
  if (_restState != RestState::NONE || _isAddressCamera) {
    _isAddressAction = true;
    return;
  }
  if (_quitWalkway || _addressInterval > 0) return;
  // Only a pet whose joyful time has run out turns to the camera. Otherwise the call just starts
  // the interval during which further calls are ignored, 5 seconds with the default range of 5 to
  // 5.
  if (_joyfulTime <= 0) {
    StopNeck();
    SetBehaviour(OnTakeAddressCamera());
    return;
  }
  _addressInterval = _addressIntervalMax = Tuning.DrawAddressInterval();
}

Routine WalkwayAnimal::OnTakeAddressCamera() {
  constexpr float kOffRoad = 0.65f;
  constexpr float kMostTurn = 45;
  constexpr float kLookAtCamera = 120;
  constexpr float kFacingCamera = 80;
  _isAddressCamera = true;
  co_await engine::Until([this] { return _walkwayController && _walkwayController->IsInitialized(); });
  StopNeck();
  const auto cameraAt = [] {
    const auto camera = engine::Camera::Main();
    return camera ? camera->GetNode().Position() : Vec3(0);
  };
  const float side = _walkwayController->CheckPositionSide();
  // Well off the middle, the side alone fixes which way the pet turns. With a side of 0.8 it keeps
  // turning left until `cross.y` is negative; only then does the next loop steer by where the
  // camera is.
  if (std::abs(side) > kOffRoad) {
    while (true) {
      SetTargetDirection(180, side > 0);
      SetMinimumSpeed(false);
      const TargetParameter toward = ToTargetParameter(cameraAt());
      if (toward.cross.y != 0 && (toward.cross.y > 0) != (side > 0)) break;
      co_await engine::NextFrame();
    }
  }
  bool looking = false;
  // At 150 degrees from the camera the pet steers by 45 with its head free; below 120 the head
  // starts to follow the camera, once; below 80 the turning ends.
  while (true) {
    const TargetParameter toward = ToTargetParameter(cameraAt());
    SetTargetDirection(std::min(toward.angle, kMostTurn), toward.IsLeft());
    if (toward.angle < kLookAtCamera && !std::exchange(looking, true)) StartCameraNeck();
    if (toward.angle < kFacingCamera) break;
    SetMinimumSpeed(false);
    co_await engine::NextFrame();
  }
  co_await OnWaitStopped(true);
  _isAddressAction = true;
  co_await OnWaitAddressCallCamera();
  StopNeck();
  SetBehaviour(OnTakeWalkway());
}

// Serves both a call that interrupts the walk and one made during a rest. It ends by clearing both
// call flags and drawing a new joyful time, during which further calls no longer bring the pet
// round.
Routine WalkwayAnimal::OnWaitAddressCallCamera() {
  StopNeck();
  const auto camera = engine::Camera::Main();
  float turn = 0;
  if (camera) {
    const Vec3 own = engine::Flat(GetNode().Forward());
    const Vec3 toward = engine::Flat(camera->GetNode().Position() - GetNode().Position());
    // The turn grows with the angle and is full from 45 degrees on: 30 degrees gives 0.67 on one
    // side and -0.67 on the other.
    const float angle = engine::Angle(own, toward);
    turn =
        std::min(2 * std::min(angle, 90.0f) / 90, 1.0f) * (engine::SignedAngle(own, toward, engine::kUp) < 0 ? -1 : 1);
  }
  if (_animalAnimation) co_await _animalAnimation->OnShout(false, turn);
  IncreaseGratificationPoint(1);
  _isAddressCamera = false;
  _isAddressAction = false;
  _joyfulTime = Tuning.DrawJoyfulTime();
  _addressInterval = _addressIntervalMax = Tuning.DrawAddressInterval();
}

}  // namespace game

/*
 * Runs a pet through one round of disc play: it follows the throw, jumps at the catch point, and
 * walks back to its base. FollowCurrentObjectRoutine chases the disc until it can be caught,
 * CatchCurrentObjectRoutine times the run against the jump, and JumpRoutine tests mouth against
 * disc frame by frame. These routines hand over to each other through StartActionRoutine and share
 * _followToy, which may vanish between frames and is therefore checked again after waits.
 * _returnToy, set on a catch, sends the pet home through MoveBasePositionRoutine, which clears it
 * on arrival.
 */
#include "game/play/disc/catch_toy_animal_flying_disk.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/content/master/item_params.h"
#include "game/foundation/flow/report.h"
#include "game/pet/body/jostle.h"
#include "game/play/disc/catch_object_toy_flying_disk.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(CatchToyAnimal_FlyingDisk);

namespace {

constexpr float kHomeFacing = 30;     ///< Degrees: the way home is reported once the base lies within this.
constexpr float kCarryTolerance = 5;  ///< Degrees of the last turn toward the thrower, carrying the disc.
constexpr float kIdleTolerance = 25;  ///< The same without disc.
constexpr float kArrived = 0.2f;      ///< Metres from the base at which the walk back has arrived.
constexpr float kSlowBack = 1.5f, kFastBack = 3.5f;  ///< Metres a second of the walk back.
constexpr float kRunMargin = 0.17f;                  ///< Metres short of the catch point at which the run aims to jump.
constexpr float kRetimeMargin = 0.25f;               ///< The same as the run is timed again.
constexpr float kNearReach = 0.4f, kWideReach = 0.2f;  ///< Metres from the mouth at which a jump meets the disc.
constexpr float kWideAngle = 45;                       ///< Degrees from which the narrower reach holds.
constexpr float kSlowDownRate = 5;                     ///< Of the jump's play speed, a second, after the peak.
constexpr float kNeckPause = -3;                       ///< Seconds of the neck count-down after which it restarts.

float Horizontal(engine::Vec3 a, engine::Vec3 b) { return glm::length(engine::Flat(a - b)); }

// Points that coincide have no direction between them and count as straight ahead, which gives a
// disc right at the mouth the longer reach.
float Angle3(engine::Vec3 from, engine::Vec3 forward, engine::Vec3 to) {
  const engine::Vec3 d = to - from;
  return glm::length(d) < 1e-5f ? 0 : engine::Angle(forward, d);
}

}  // namespace

void CatchToyAnimal_FlyingDisk::SetCatchToyAnimal(PetData accessor, int infoid, engine::Vec3 basePosition) {
  CatchToyAnimal::SetCatchToyAnimal(std::move(accessor), infoid, basePosition);
  StartRoutine(OnSetStandbyPosition());
}

engine::Routine CatchToyAnimal_FlyingDisk::OnSetStandbyPosition() {
  co_await UntilStarted();
  if (const engine::Ref<engine::Camera> camera = engine::Camera::Main()) {
    const engine::Node& eye = camera->GetNode();
    // The camera's position is taken away after the turn, as the stand-by place has always been measured.
    const engine::Vec3 local = glm::inverse(eye.Rotation()) * GetNode().Position() - eye.Position();
    // The height is dropped, so the stand-by place is an offset on the ground plane. Without a
    // main camera the former value stays.
    _standbyPosition = {local.x, 0, local.z};
  }
  StartRoutine(CheckJostleOff());
}

// Trigger colliders keep their state, as they detect without blocking. Inactive children are
// included, so parts shown later are switched too.
void CatchToyAnimal_FlyingDisk::SetJostleColliders(bool enabled) {
  for (const auto& jostle : GetNode().GetAllInChildren<AnimalJostleCollider>(engine::Inactive::Include)) {
    for (const auto& component : jostle->GetNode().Components()) {
      auto* collider = dynamic_cast<engine::Collider*>(component.get());
      if (collider && !collider->isTrigger) collider->SetEnabled(enabled);
    }
  }
}

// Polls once a frame until a jostle collider exists below the pet, since switching them off
// earlier would find nothing to switch.
engine::Routine CatchToyAnimal_FlyingDisk::CheckJostleOff() {
  while (!GetNode().GetInChildren<AnimalJostleCollider>(engine::Inactive::Include)) co_await engine::NextFrame();
  SetJostleColliders(false);  // Pets must not push each other or stop a disc in disc play.
}

void CatchToyAnimal_FlyingDisk::FinishCatchToy(bool game) {
  SetJostleColliders(true);
  CatchToyAnimal::FinishCatchToy(game);
}

void CatchToyAnimal_FlyingDisk::SetGameParameter(int level, int animalType) {
  _gameDiskLevel = level;
  _gameAnimalType = animalType;
}

int CatchToyAnimal_FlyingDisk::GetAnimalType() const {
  return _animalDataAccessor ? _animalDataAccessor->data.typeInAnimal : _gameAnimalType;
}

// The saved level counts from 0 and this one from 1: discLv 0 gives 1. Without save data the value
// from SetGameParameter is used as it stands.
int CatchToyAnimal_FlyingDisk::GetDiskLevel() const {
  return _animalDataAccessor ? _animalDataAccessor->data.discLv + 1 : _gameDiskLevel;
}

// A move still under way is not restarted; MoveBasePositionRoutine measures against _basePosition
// at its end and goes again if the pet stopped too far from it.
void CatchToyAnimal_FlyingDisk::SetBasePosition(engine::Vec3 basePosition) {
  _basePosition = basePosition;
  if (_moveRoutine && !_moveRoutine.IsDone()) return;
  SetAttentionTransform({});
  StartActionRoutine(MoveBasePositionRoutine());
}

// Takes the yaw alone, so that a pitched view does not lift or shorten the offset: an offset of
// (0, 0, 3) at a yaw of 90 puts the base 3 m along +x.
void CatchToyAnimal_FlyingDisk::SetStandbyPosition(engine::Vec3 position, engine::Quat rotation) {
  const float yaw = engine::EulerAngles(rotation).y;
  SetBasePosition(position + engine::Euler(0, yaw, 0) * _standbyPosition);
}

float CatchToyAnimal_FlyingDisk::GetBackBasePositionMps() const {
  return _resetLocationMode || !_returnToy ? kSlowBack : kFastBack;
}

void CatchToyAnimal_FlyingDisk::DecideCatchToy(engine::Ref<CatchObjectToy> toy, ReturnStartNotify returnStartNotify,
                                               ReturnFinishNotify returnFinishNotify) {
  // Stored before the chase starts, since its presence makes MoveBasePositionRoutine do the full
  // return with the turn and the report.
  _returnFinishNotify = std::move(returnFinishNotify);
  StartFollowToy(std::move(toy), std::move(returnStartNotify));
}

// For a distance class of value 2 the bonus is 3, so EXCELLENT gives 8 points and SUCCESS 6; other
// results give 2 whatever the distance.
void CatchToyAnimal_FlyingDisk::IncreaseGratificationPoint(FlyingDiskClass distanceClass,
                                                           CatchObjectToy::RESULTTYPE result) {
  const int bonus = static_cast<int>(distanceClass) + 1;
  int points = 2;
  if (result == CatchObjectToy::RESULTTYPE::EXCELLENT) points = 5 + bonus;
  if (result == CatchObjectToy::RESULTTYPE::SUCCESS) points = 3 + bonus;
  _gratificationPoint = std::max(0, _gratificationPoint + points);
}

// Points and the praise go to the current pet alone, while the disc mood is raised for the others
// as well. Level 1 maps to index 0, and levels from 5 up share index 4.
void CatchToyAnimal_FlyingDisk::GiveReward(const ThrowToyParam& toyParam, bool, bool stroke, bool current) {
  if (!_animalDataAccessor) return;
  const AnimalSaveData& pet = _animalDataAccessor->data;
  if (current) {
    UserData::AddPoints(pet.id, PointActionType::Disc, std::clamp(toyParam.lv - 1, 0, 4), 0, 0, 1.0f);
    if (stroke) UserData::AddPoints(pet.id, PointActionType::Praise, 0, 0, 0, 1.0f);
  }
  _animalDataAccessor->AddMoodByAction(PointActionType::Disc, 0, 0, 1.0f);
  if (stroke && current) _animalDataAccessor->AddMoodByAction(PointActionType::Praise, 0, 0, 1.0f);
}

// A jump height of 0 or less from the table means that no high jump fits, and the pounce data is
// taken instead. Without a toy the height counts as 0.
ShibaDogDatas::JumpData CatchToyAnimal_FlyingDisk::GetJumpTrigger(bool& pounce) const {
  const float scale = GetNode().WorldScale().x;
  const float height = _followToy ? _followToy->EstimatePosition().y - GetNode().Position().y : 0;
  const ShibaDogDatas::JumpData jump = ShibaDogDatas::GetJumpDataFromHeight(height, scale);
  pounce = jump.height <= 0;
  return pounce ? ShibaDogDatas::GetPounceDataFromHeight(height, scale) : jump;
}

// Above 0 the neck rests, from 0 down to -3 it turns to the attention point, and below that a new
// rest of 0.3 to 0.7 s is drawn. Callers start at 0, so the pet looks at once.
void CatchToyAnimal_FlyingDisk::StepNeck(float& countDown) {
  countDown -= engine::Time::Delta();
  if (countDown <= 0) NeckToAttentionPoint();
  if (countDown < kNeckPause) countDown = engine::Random::Range(0.3f, 0.7f);
}

engine::Routine CatchToyAnimal_FlyingDisk::FollowCurrentObjectRoutine() {
  co_await OnStopIdleAction();
  if (!_followToy) co_return;
  SetAttentionTransform(_followToy->GetNode());
  {
    const float distance = glm::length(_followToy->EstimatePosition() - GetCatchPosition());
    const float time = _followToy->EstimateTime();
    // Until the disc can be caught the estimate is the top of its curve: 6 m with 2 s left asks
    // for 3 m/s. With no time left the pet runs flat out.
    SetSpeedAtMps(LimitFollowSpeed(time > 0 ? distance / time : kFastestRun));
  }
  float neck = 0;
  while (_followToy) {
    StepNeck(neck);
    if (_followToy->IsTouchGround() || _followToy->IsCanCatch() || _followToy->IsFoul()) break;
    const TargetParameter goal = ToTargetParameter(_followToy->EstimatePosition(), GetCatchPosition());
    SetTargetDirection(goal.angle, goal.IsLeft());
    // The exchange empties the callback before calling it, so the report goes out once even though
    // CatchCurrentObjectRoutine makes the same test.
    if (_followToyNotify && goal.angle < kHomeFacing) std::exchange(_followToyNotify, {})(GetNode());
    co_await engine::NextFrame();
  }
  if (!_followToy) co_return;
  // Foul is tested first, so a disc that is both foul and down stops the pet instead of being
  // fetched.
  if (_followToy->IsFoul()) {
    _followToy->CatchFailed();
    StartActionRoutine(OnFoulStop());
  } else if (_followToy->IsTouchGround()) {
    _followToy->CatchFailed();
    StartActionRoutine(CatchToyAnimal::CatchCurrentObjectRoutine());
  } else {
    StartActionRoutine(CatchCurrentObjectRoutine());
  }
}

engine::Routine CatchToyAnimal_FlyingDisk::CatchCurrentObjectRoutine() {
  float neck = 0;
  bool pounce = false;
  const ShibaDogDatas::JumpData jump = GetJumpTrigger(pounce);
  const float scale = GetNode().WorldScale().x;
  const auto* disc = dynamic_cast<const CatchObjectToy_FlyingDisk*>(_followToy.Get());
  const float s = disc && disc->GetFlySpeed() > 0 ? disc->GetFlySpeed() : 1.0f;
  // The jump animation is played at the disc's fly speed, so its run-up shrinks alike: a jump.time
  // of 0.6 at speed 2 takes 0.3 s.
  const float lead = jump.time / s;
  const auto timedSpeed = [&](float distance, float margin) {
    const float time = _followToy->EstimateTime() - lead;
    // The jump covers scale * range itself, so the run has only the rest to do before take-off. At
    // 5 m, range 1, scale 1 and margin 0.17, with 1 s left after the lead, that is 3.83 m/s.
    return LimitFollowSpeed(time > 0 ? std::max(distance - scale * jump.range - margin, 0.0f) / time : kFastestRun);
  };
  if (_followToy) {
    SetSpeedAtMps(timedSpeed(glm::length(_followToy->EstimatePosition() - GetCatchPosition()), kRunMargin));
  }
  while (_followToy) {
    StepNeck(neck);
    if (_followToy->IsTouchGround() || (_followToy->IsFoul() && !_returnToy)) break;
    const engine::Vec3 aim = _followToy->EstimatePosition();
    const TargetParameter own = ToTargetParameter(aim);
    // Timed again every frame, not only when the pet has turned away: a pet that gathers speed from a stand lags the
    // speed that it is asked for, and came to the catch point late, its jump a third of a metre short of the disc.
    SetSpeedAtMps(timedSpeed(own.range, _catchPositionRange + kRetimeMargin));
    const TargetParameter goal = ToTargetParameter(aim, GetCatchPosition());
    SetTargetDirection(goal.angle, goal.IsLeft());
    // Takes off when the time left equals the lead, so that the jump reaches its height as the
    // disc arrives.
    if (_followToy->EstimateTime() <= lead) {
      co_await JumpRoutine(!pounce, jump.value, lead, s);
      break;
    }
    if (_followToyNotify && goal.angle < kHomeFacing) std::exchange(_followToyNotify, {})(GetNode());
    co_await engine::NextFrame();
  }
  // MeetDiscInJump has set this if the jump caught the disc.
  if (_returnToy) {
    SetAttentionTransform({});
    StartActionRoutine(MoveBasePositionRoutine());
    co_return;
  }
  if (!_followToy) co_return;
  // Read before CatchFailed, so the choice below does not depend on what that call changes.
  const bool foul = _followToy->IsFoul();
  _followToy->CatchFailed();
  if (foul) {
    StartActionRoutine(OnFoulStop());
  } else {
    StartActionRoutine(CatchToyAnimal::CatchCurrentObjectRoutine());
  }
}

// Returns when the animation reports that the jump was left, not at the catch. `jumpTime` counts
// from the request, including the wait for the jump to begin.
engine::Routine CatchToyAnimal_FlyingDisk::JumpRoutine(bool high, float highValue, float jumpTime, float speed) {
  if (!_animalAnimation) co_return;
  const double start = engine::Time::Now();
  _animalAnimation->RegisterAnimationSpeed("JumpHigh", speed);
  _animalAnimation->RegisterAnimationSpeed("JumpLow", speed);
  SetMinimumSpeed(true);
  Report begun, left;
  // A request that has not begun yet reports through `begun` alone; the awaited report is not kept apart from it.
  _animalAnimation->OnJump(high, highValue, begun.Sender(), left.Sender());
  const AnimationCommonStepSettingNeck savedNeck = _animalAnimation->NeckStepSetting;
  _animalAnimation->NeckStepSetting.Step = 2;
  _animalAnimation->NeckStepSetting.StepMax = 2;
  _animalAnimation->NeckStepSetting.Reverse = 1;
  // May run twice, once when the slow-down ends and again on leaving; both runs put back the same
  // saved neck setting.
  const auto restore = [&] {
    if (!_animalAnimation) return;
    _animalAnimation->NeckStepSetting = savedNeck;
    _animalAnimation->UnregisterAnimationSpeed("JumpHigh");
    _animalAnimation->UnregisterAnimationSpeed("JumpLow");
  };

  // Waits for either report, since a jump that ends without beginning would otherwise hold the
  // routine here.
  while (!begun.HasCome() && !left.HasCome()) {
    NeckToAttentionPoint();
    co_await engine::NextFrame();
  }
  engine::Vec3 lastCatch = GetCatchPosition();
  bool struck = false;
  // Settled once at take-off from the result drawn for the throw; a foul during the jump is still
  // checked on contact.
  const bool success = _followToy && _followToy->ResultType() != CatchObjectToy::RESULTTYPE::FAILED;
  if (_followToy && !success && !_followToy->IsFoul() && OnFailedCatch) OnFailedCatch();
  const float scale = GetNode().WorldScale().x;
  for (;;) {
    if (left.HasCome() || !_animalAnimation) {
      restore();
      co_return;
    }
    if (!_followToy || !_followToy->IsCatched()) NeckToAttentionPoint();
    // From the peak on, the play speed falls by 5 a second: from 2 it reaches 1 after 0.2 s. Then
    // SlowJump returns false, the overrides are removed and jumpTime = 0 ends this step.
    if (jumpTime > 0 && engine::Time::Now() - start >= jumpTime && !SlowJump(speed)) {
      jumpTime = 0;
      restore();
    }
    const engine::Vec3 c = GetCatchPosition();
    // Once struck, the disc is left alone for the rest of the jump.
    if (_followToy && !struck) struck = MeetDiscInJump(c, c - lastCatch, success, scale);
    lastCatch = c;
    co_await engine::NextFrame();
  }
}

bool CatchToyAnimal_FlyingDisk::SlowJump(float& speed) {
  speed -= kSlowDownRate * engine::Time::Delta();
  if (speed <= 1) return false;
  _animalAnimation->RegisterAnimationSpeed("JumpHigh", speed);
  _animalAnimation->RegisterAnimationSpeed("JumpLow", speed);
  return true;
}

// Needs _followToy and _animalAnimation, both checked by JumpRoutine. Returns true for a strike
// alone; a catch shows in _returnToy.
bool CatchToyAnimal_FlyingDisk::MeetDiscInJump(engine::Vec3 mouth, engine::Vec3 moved, bool success, float scale) {
  if (_followToy->IsCatched() || _returnToy) {
    // Shifts the held disc along with the mouth by half its movement, in units of the pet's scale:
    // 0.1 m at scale 1 gives 0.05.
    _followToy->PushHoldPosition(moved / (2 * scale));
    return false;
  }
  const engine::Vec3 disc = _followToy->ObjectPosition();
  const float distance = glm::length(disc - mouth);
  const float angle = Angle3(mouth, GetNode().Forward(), disc);
  const float reach = angle < kWideAngle ? kNearReach : kWideReach;
  if (distance > reach || std::abs(mouth.y - disc.y) > kCatchHeightTolerance) return false;
  // A throw drawn as a failure, or one gone foul, is knocked away even though the mouth reached
  // it.
  if (!success || _followToy->IsFoul()) {
    _followToy->DoStrike(GetNode().Position(), engine::Random::Range(4.0f, 5.0f));
    return true;
  }
  _animalAnimation->DoJaw(_followToy->GetJawValue());
  DoCatchedObject();
  _returnToy = true;
  // Catches are counted just for pets with save data.
  if (_animalDataAccessor) {
    UserData::AddAchievementCount(AchievementType::Disc, 1);
    AnalyticsUtility::EventGameplayInfoFlyingDiskCatchCount();
    UserData::AnalyticsUserData().AddDiscCatch(1);
  }
  return false;
}

engine::Routine CatchToyAnimal_FlyingDisk::OnFoulStop() {
  SetSpeedAtMps(0);
  co_await OnWaitStopped(true);
  // Ends here, so that no action runs and the next stand-by place moves the pet.
}

engine::Routine CatchToyAnimal_FlyingDisk::MoveBasePositionRoutine() {
  // This callback tells the two uses apart: set by DecideCatchToy it asks for a return with a
  // final turn, empty it means a mere change of place.
  if (!_returnFinishNotify) {
    StartActionRoutine(CatchToyAnimal::MoveBasePositionRoutine());  // Hands over: a plain move to a new place.
    co_return;
  }
  co_await WalkToBasePosition();

  const float tolerance = _returnToy ? kCarryTolerance : kIdleTolerance;
  // Faces the attention target, else the camera, else a point straight ahead, whose angle of 0
  // ends the turn at once. After a catch the target has been cleared, so the pet turns to the
  // camera.
  const auto facingPoint = [this] {
    if (_attentionTransform) return _attentionTransform->Position();
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    return camera ? camera->GetNode().Position() : GetNode().Position() + GetNode().Forward();
  };
  TargetParameter facing = ToTargetParameter(facingPoint());
  while (facing.angle > tolerance) {
    NeckToAttentionPoint();
    SetTargetDirection(facing.angle, facing.IsLeft());
    co_await engine::NextFrame();
    facing = ToTargetParameter(facingPoint());
  }
  // Straightens the heading, then lets the walk run out before the distance is measured.
  SetTargetDirectionDirect(0, 1);
  while (IsWalkMove()) {
    NeckToAttentionPoint();
    co_await engine::NextFrame();
  }
  if (Horizontal(GetNode().Position(), _basePosition) <= GetBasePositionCheckRange() + kArrived) {
    // The callback runs while _returnToy is still set and is emptied first, so it may store a new
    // one without losing it.
    if (_returnFinishNotify) std::exchange(_returnFinishNotify, {})(this, false);
    _returnToy = false;
    StartActionRoutine(IdlePositionRoutine());
  } else {
    // Starts over from wherever the pet stopped, which also covers a base that was moved during
    // the walk; the callback is kept for the next attempt.
    StartActionRoutine(MoveBasePositionRoutine());
  }
}

}  // namespace game

/*
 * Runs the pet on a walk: its steering, whims, dash and stamina, footing on the ground, and
 * rewards. SetWalkwayAnimal gathers the walk's parts and seats the pet, and StartWalkway then sets
 * OnTakeWalkway going, which picks direction and speed each frame. OnDashStateControl runs beside
 * it and owns the dash and tired states, while Update counts distance and points and passes them
 * to the screen. They meet in shared fields: _walkTension for whims, _isActionDash for the dash,
 * and _quitWalkway, which stays set from a stop until the pet has stood up again.
 */
#include "game/walk/pet/walkway_animal.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/content/master/master.h"
#include "game/foundation/sound/audio.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"
#include "game/walk/camera/walkway_camera.h"
#include "game/walk/camera/walkway_effects.h"
#include "game/walk/hud/walkway_hud.h"
#include "game/walk/leash/walkway_rope_lead.h"
#include "game/walk/pet/walkway_animal_animation.h"
#include "game/walk/pet/walkway_set_up.h"
#include "game/walk/points/walkway_point_impl.h"
#include "game/walk/steering/delayed_conduct.h"
#include "game/walk/steering/walkway_animal_controller.h"

namespace game {

using engine::Random;
using engine::Routine;
using engine::Vec3;

ENGINE_COMPONENT(WalkwayAnimal);

namespace {

// Stamina runs from 0 to 1 while its rates are in percent a second: a rate of 20 over 0.05 seconds
// changes it by 0.01.
constexpr float kHundred = 100;
// Seconds that one dash call lasts. A longer dash needs the call repeated before they run out.
constexpr float kDashHold = 0.15f;
constexpr float kSteeringDelay = 0.15f;

}  // namespace

void WalkwayAnimal::AnimationAttachment() { StartRoutine(OnAnimationAttachment<WalkwayAnimalAnimation>()); }

WalkwayAnimalAnimation* WalkwayAnimal::GetAnimationAttachment() const {
  return _animalAnimation ? _animalAnimation->GetAttachment<WalkwayAnimalAnimation>() : nullptr;
}

void WalkwayAnimal::StopNeck() {
  if (auto* neck = GetAnimationAttachment()) neck->StopAroundNeck();
}

void WalkwayAnimal::StartAroundNeck() {
  if (auto* neck = GetAnimationAttachment()) neck->StartAroundNeck();
}

void WalkwayAnimal::StartCameraNeck() {
  if (auto* neck = GetAnimationAttachment()) neck->StartCameraNeck();
}

engine::Node* WalkwayAnimal::MainCameraTransform() const {
  return _walkwayCamera ? _walkwayCamera->MainCameraTransform() : nullptr;
}

// Without a record the pet counts as male.
bool WalkwayAnimal::IsMale() const { return !_dataAccessor || _dataAccessor->data.sex == Sex::Male; }

float WalkwayAnimal::InputDelayTime() const {
  constexpr float kMildDelay = 0.35f;
  return _dataAccessor && _dataAccessor->data.character == AnimalCharacter::Mild ? kMildDelay : 0;
}

// Changes to the stamina in this code go through here, so the listeners, such as the stamina
// display, hear of each one.
void WalkwayAnimal::SetStaminaPoint(float stamina) {
  _staminaPoint = stamina;
  OnStaminaChanged.Emit(stamina);
}

// Set-up.

void WalkwayAnimal::SetWalkwayAnimal(engine::Ref<WalkwaySetUp> manager, PetData record, Colliders colliders) {
  // Any of these parts may be absent, so the methods check each one before use. Without a manager
  // the lookups are skipped altogether.
  _walkwayManager = manager;
  if (manager) {
    engine::Node& root = manager->GetNode();
    _walkwayHUD = root.GetInChildren<WalkwayHUD>();
    _walkwayController = root.Get<WalkwayAnimalController>();
    _walkwayCamera = root.Get<WalkwayCamera>();
    _walkwayRopeLead = root.Get<WalkwayRopeLead>();
    _walkwayEffects = root.GetInChildren<WalkwayEffects>();
  }
  _dataAccessor = std::move(record);
  _sceneColliders = std::move(colliders);
  SetBehaviour(OnSetWalkwayAnimal());
}

// Resets the walk's counters once the component has started, finds the feet by name, and joins the
// panel's buttons to the stamina and the camera. The pet sits until StartWalkway.
Routine WalkwayAnimal::OnSetWalkwayAnimal() {
  co_await UntilStarted();
  _totalTime = _totalWalkRange = _irruptionTime = 0;
  _gratificationPoint = 0;
  _isIrruption = false;
  _nextGratificationWalk = Tuning.GratificationUnit_Walk;
  _nextGratificationDash = Tuning.GratificationUnit_Dash;
  _nextGratificationRest = Tuning.GratificationUnit_Rest;
  const auto find = [this](const std::vector<std::string>& names, std::vector<engine::Ref<engine::Node>>& feet) {
    // Sized to the names first, so each foot keeps the index of its name and a repeated set-up
    // leaves none of the old nodes.
    feet.assign(names.size(), {});
    for (size_t i = 0; i < names.size(); ++i) feet[i] = GetNode().Search(names[i]);
  };
  find(FrontFootName, _frontFoots);
  find(BackFootName, _backFoots);
  // The screen's panel is made a frame after the screen, and the camera takes its inputs.
  co_await engine::Until([this] { return !_walkwayHUD || !_walkwayHUD->WalkwayHUDObject; });
  WalkButton* buttons = _walkwayHUD ? _walkwayHUD->Buttons() : nullptr;
  if (buttons) {
    OnStaminaChanged.Add(buttons->Bind(&WalkButton::ShowStamina));
  }
  if (_walkwayCamera) {
    _walkwayCamera->SetInputs(buttons ? buttons->CameraSwipeInput() : nullptr,
                              buttons ? buttons->CameraPinchInput() : nullptr,
                              buttons ? engine::Ref<WalkButton>(*buttons) : nullptr);
    _walkwayCamera->SetWalkwayAnimal(*this);
  }
  SetBehaviour(OnStopAndSit());
}

// Call it with first set just once in a walk: a second OnDashStateControl would use up and restore
// stamina twice a frame.
void WalkwayAnimal::StartWalkway(bool first) {
  _joyfulTime = Tuning.DrawJoyfulTime();
  if (_isIrruption) {
    // An irruption under way keeps its own behaviour. Clearing the flag is all that is needed to
    // take back an earlier stop.
    _quitWalkway = false;
  } else {
    SetBehaviour(OnTakeWalkway());
  }
  _isAddressCamera = false;
  if (!first) return;
  StartRoutine(OnDashStateControl());
  StartRoutine(OnIrruptionTarget());
}

void WalkwayAnimal::StopWalkway() {
  // Stopping in the middle of a whim costs a point, as does letting the whim run out.
  EndWhim(true);
  if (_walkwayHUD) _walkwayHUD->CloseInformationDialog();
  if (_walkwayRopeLead) _walkwayRopeLead->ChangeLeadTension(false);
  if (_restState != RestState::NONE) {
    if (_walkwayCamera) _walkwayCamera->StartRelativeCamera(false);
    _restState = RestState::NONE;
    // The rest hid the controls; the question's answer no must find them again.
    if (_walkwayHUD && _walkwayHUD->Buttons()) _walkwayHUD->Buttons()->SetupHideControlGroup(false);
  }
  // Turns off the rest and dash buttons at once. During an irruption the flag is all that is set,
  // and the behaviour is not replaced by sitting.
  _quitWalkway = true;
  if (!_isIrruption) SetBehaviour(OnStopAndSit());
}

void WalkwayAnimal::FinishWalkway() {
  if (_walkwayHUD) _walkwayHUD->AllHide();
  // Credits the distance capped at the goal: 1300 metres walked towards a goal of 1000 count as
  // 1000.
  UserData::AddAchivementValue(AchievementType::Walk, _walkPurposeWalk);
  AnimalThinkBase::AttachThink(GetNode(), _dataAccessor, false);
}

// Every frame.

void WalkwayAnimal::Update() {
  const float frame = engine::Time::Delta();
  // A negative move counts as none, so the distance does not shrink.
  const float moved = _walkwayController ? std::max(_walkwayController->LastMoveRange(), 0.0f) : 0.0f;
  CountDistance(moved);
  CountGratification(moved, frame);

  if (_remainDirtyDemeritTime > 0) {
    _remainDirtyDemeritTime = std::max(_remainDirtyDemeritTime - frame, 0.0f);
    if (_walkwayEffects) {
      // The play call repeats each frame while time remains. The stop call comes once, in the
      // frame that reaches 0, because the outer test fails from then on.
      _remainDirtyDemeritTime > 0 ? _walkwayEffects->PlayDirtyDemeritEffect(GetNode())
                                  : _walkwayEffects->StopDirtyDemeritEffect();
    }
  }

  _totalTime += frame;
  if (_isIrruption) _irruptionTime += frame;
  _joyfulTime -= frame;
  _addressInterval -= frame;
  ShowOnHUD();
}

// Keeps two sums: _walkPurposeWalk stops at the goal and feeds the screen, while _totalWalkRange
// runs on.
void WalkwayAnimal::CountDistance(float moved) {
  const float goal = static_cast<float>(_walkwayPurpose.range);
  const float before = _totalWalkRange;
  _walkPurposeWalk = std::min(_walkPurposeWalk + moved, goal);
  _totalWalkRange += moved;
  // Only the frame that crosses the goal pays. With a goal of 500, going from 499.8 to 500.1 pays,
  // and the next frame starts at 500.1 and does not. A goal of 0 is never crossed.
  if (before < goal && _totalWalkRange >= goal && _dataAccessor) {
    UserData::AddPoints(_dataAccessor->data.id, PointActionType::Walk, 1, 0, 0, 1);
    _dataAccessor->AddMoodByAction(PointActionType::Walk, 1, 0, 1);
  }
  if (_isActionDash) _dashRange += moved;
}

// Three counters run down, two by metres and one by seconds of rest, and each gives points as it
// falls below 0. Metres moved in a dash count only towards the dash counter, which gives 2 points
// instead of 1.
void WalkwayAnimal::CountGratification(float moved, float frame) {
  const bool resting = _restState == RestState::REST;
  if (resting) _restTime += frame;

  (_isActionDash ? _nextGratificationDash : _nextGratificationWalk) -= moved;
  if (resting) _nextGratificationRest -= frame;
  if (_nextGratificationWalk < 0) {
    IncreaseGratificationPoint(1);
    // Adding the unit, rather than setting it, carries the overshoot over: with a unit of 50, a
    // counter at -0.3 goes on from 49.7.
    _nextGratificationWalk += Tuning.GratificationUnit_Walk;
  }
  if (_nextGratificationDash < 0) {
    IncreaseGratificationPoint(2);
    _nextGratificationDash += Tuning.GratificationUnit_Dash;
  }
  if (_nextGratificationRest < 0) {
    IncreaseGratificationPoint(1);
    _nextGratificationRest += Tuning.GratificationUnit_Rest;
  }
}

void WalkwayAnimal::ShowOnHUD() {
  if (!_walkwayHUD) return;
  _walkwayHUD->SetTotalWalkRange(_walkPurposeWalk);
  _walkwayHUD->EnableButtons(IsRestAction(), IsDashAction());
  if (WalkButton* buttons = _walkwayHUD->Buttons()) {
    using enum WalkButton::RestWait;
    // The order matters when several hold: a stopped walk gives no reason, and an irruption goes
    // before a call.
    buttons->SayRestWaits(_quitWalkway ? None : _isIrruption ? Point : _isAddressCamera ? Call : None);
  }
}

// The rest state is not asked here, so the button stays enabled during a rest.
bool WalkwayAnimal::IsRestAction() const {
  return !_isAddressCamera && !_isIrruption && !_isActionDash && !_quitWalkway;
}

bool WalkwayAnimal::IsDashAction() const {
  return !_isAddressCamera && _restState == RestState::NONE && !_isIrruption && _staminaPoint > 0 && !_isStateTired &&
         !_quitWalkway;
}

bool WalkwayAnimal::IsAddressAction() const {
  return !_isIrruption && _walkTension == WalkTension::NORMAL && _restState == RestState::NONE;
}

// Finds the highest ground within a metre above or below the point: for a height of 0.2 the ray
// runs from 1.2 down to -0.8. Inactive colliders are passed over, and the result is empty if
// nothing is hit.
std::optional<float> WalkwayAnimal::GroundHeight(Vec3 point) const {
  constexpr float kAbove = 1;
  constexpr float kReach = 2;
  std::optional<float> highest;
  for (const auto& collider : _sceneColliders) {
    if (!collider || !collider->IsActiveAndEnabled()) continue;
    const auto hit = collider->Raycast({point + Vec3(0, kAbove, 0), -engine::kUp}, kReach);
    if (hit && (!highest || hit->point.y > *highest)) highest = hit->point.y;
  }
  return highest;
}

// Follows the ground under the front and the hind feet.
void WalkwayAnimal::OnLateUpdate() {
  // Without colliders the pet keeps the height and tilt it has.
  if (_sceneColliders.empty()) return;
  const auto average = [](const std::vector<engine::Ref<engine::Node>>& feet, size_t count) {
    Vec3 sum{0};
    for (const auto& foot : feet) {
      if (foot) sum += foot->Position();
    }
    return count > 0 ? sum / static_cast<float>(count) : sum;
  };
  const Vec3 front = average(_frontFoots, FrontFootName.size());
  const Vec3 back = average(_backFoots, BackFootName.size());
  const std::optional<float> frontHeight = GroundHeight(front);
  const std::optional<float> backHeight = GroundHeight(back);
  engine::Node& pet = GetNode();
  const Vec3 euler = pet.EulerAngles();
  // In these states neither height nor tilt is written. The last case covers a stopped walk, and
  // lasts until OnTakeWalkway clears both flags.
  const bool seated = _restState == RestState::RESTTRANS || _restState == RestState::REST ||
                      _restState == RestState::RESTFINISH || _restState == RestState::STANDWAIT ||
                      (_quitWalkway && _quitSit);
  if (seated) return;
  float pitch = 0;
  Vec3 position = pet.Position();
  if (frontHeight && backHeight) {
    position.y = (*frontHeight + *backHeight) / 2;
    const float apart = glm::length(engine::Flat(front - back));
    // The slope is taken over the level distance between the feet: front feet 0.1 higher and 0.5
    // ahead give about -11.3 degrees. If only one pair finds ground, the pet takes that height and
    // stands level.
    pitch = -glm::degrees(std::atan2(*frontHeight - *backHeight, apart));
  } else if (frontHeight || backHeight) {
    position.y = frontHeight ? *frontHeight : *backHeight;
  }
  pet.SetRotation(engine::Euler(pitch, euler.y, 0));
  pet.SetPosition(position);
}

// Dash and stamina.

Routine WalkwayAnimal::OnDashStateControl() {
  // The countdowns are local to this routine, and other methods act on them through fields. Each
  // frame first settles whether the pet is tired, dashing or neither, then changes the stamina to
  // match.
  float tired = 0;
  float recoverWait = 0;
  while (true) {
    const float frame = engine::Time::Delta();
    if (tired > 0) {
      tired -= frame;
      // StaminaRecover may have cleared the flag since the last frame, in which case the rest of
      // the countdown is dropped.
      if (!_isStateTired) tired = 0;
      _isStateTired = tired > 0;
    } else if (_actionDashTime > 0) {
      _actionDashTime -= frame;
      _isActionDash = true;
    } else if (_isActionDash) {
      // The exact comparison works because the stamina is clamped to 0 when used up. IsDashAction
      // then refuses to renew the hold, so the dash runs out shortly after and ends here as tired.
      if (_staminaPoint == 0) {
        _isStateTired = true;
        tired = Tuning.TiredTime;
      }
      recoverWait = Tuning.StaminaRecoverWait;
      _isActionDash = false;
    }
    if (_walkwayCamera) _walkwayCamera->SetDashCamera(_isActionDash);
    if (_isActionDash) {
      SetStaminaPoint(std::max(_staminaPoint - Tuning.StaminaConsumeRate * frame / kHundred, 0.0f));
    } else {
      const bool resting = _restState == RestState::REST;
      if (recoverWait <= 0) {
        // Being tired halves the rate and a rest multiplies it: a rate of 10 with a rest factor of
        // 3 gives 15 percent a second to a tired pet at rest.
        const float rate =
            Tuning.StaminaRecoverRate / (_isStateTired ? 2.0f : 1.0f) * (resting ? Tuning.StanimaRecoverRest : 1.0f);
        SetStaminaPoint(std::min(_staminaPoint + rate * frame / kHundred, 1.0f));
      } else if (resting) {
        // A rest cancels the wait that follows a dash, and recovery begins in the next frame.
        recoverWait = 0;
      }
      recoverWait -= frame;
    }
    co_await engine::NextFrame();
  }
}

// During a whim the dash button calms the pet and earns a point instead of starting a dash.
void WalkwayAnimal::CallDashActionControl() {
  if (_walkTension != WalkTension::NORMAL) {
    SetTension(WalkTension::NORMAL);
    IncreaseGratificationPoint(1);
    if (_walkwayHUD) _walkwayHUD->CloseInformationDialog();
    // Keeps further dash calls from starting a dash straight after the calming, for as long as the
    // flag is set.
    _stopTension = true;
    return;
  }
  if (_stopTension || !IsDashAction()) return;
  if (IsWalkMove()) _actionDashTime = kDashHold;
}

// A high whim pulls at dash speed without using stamina, since only _isActionDash does that. A low
// one halts the pet.
float WalkwayAnimal::GetWalkSpeed() const {
  if (_walkTension == WalkTension::HIGH || _isActionDash) return Tuning.DashSpeed;
  if (_walkTension == WalkTension::LOW) return 0;
  return Tuning.WalkSpeed;
}

void WalkwayAnimal::SetTension(WalkTension tension) {
  _walkTension = tension;
  // Only a high whim lets the leash out to its full length; the other two share the normal
  // tension.
  if (_walkwayRopeLead) _walkwayRopeLead->ChangeLeadTension(tension == WalkTension::HIGH);
}

void WalkwayAnimal::EndWhim(bool penalty) {
  if (_walkTension == WalkTension::NORMAL) return;
  if (penalty) IncreaseGratificationPoint(-1);
  SetTension(WalkTension::NORMAL);
}

// Walking.

void WalkwayAnimal::QueueOpeningTurn(std::vector<DelayedSteering>& delays) {
  constexpr float kOpeningSide = 0.65f;
  constexpr float kOpeningAngle = 30;
  // The controller is used unchecked, so this must run after OnTakeWalkway has waited for it. A
  // pet within 0.65 of the route line needs no opening turn, nor does one within 30 degrees of the
  // camera's heading.
  if (std::abs(_walkwayController->CheckPositionSide()) <= kOpeningSide) return;
  const engine::Node* camera = MainCameraTransform();
  if (!camera) return;
  const Vec3 seen = engine::Flat(camera->Forward());
  const Vec3 own = engine::Flat(GetNode().Forward());
  const float angle = engine::Angle(own, seen);
  if (angle <= kOpeningAngle) return;
  const float side = engine::SignedAngle(own, seen, engine::kUp) < 0 ? -1.0f : 1.0f;
  // Stamped as already one delay old, so that the turn is due in the walk's first frame. The angle
  // is scaled by 180 degrees: 90 becomes 0.5, with the sign giving the side.
  delays.push_back({engine::Time::Now() - kSteeringDelay, side * angle / 180});
  _startDelay = true;
}

// Called when the timer has run out. The argument drawn remembers the last whim, even if the
// player has calmed it since: that call then only sets a new pause and rolls nothing.
void WalkwayAnimal::DrawWhim(float& whimTimer, WalkTension& drawn) {
  constexpr int kWhimOdds = 2;
  if (_walkTension == WalkTension::NORMAL && drawn == WalkTension::NORMAL) {
    // Draws of 0, 1 and 2 are hits. The test for a low whim rolls again, so its odds do not depend
    // on the first number. A tired pet is never given a high whim, but may still get a low one.
    if (Random::Range(0, 100) <= kWhimOdds && !_isStateTired) {
      SetTension(WalkTension::HIGH);
      whimTimer = Random::Range(3.0f, 5.0f);
    } else if (Random::Range(0, 100) > kWhimOdds) {
      whimTimer = Random::Range(2.5f, 5.0f);
    } else {
      SetTension(WalkTension::LOW);
      whimTimer = Random::Range(3.0f, 5.0f);
    }
    if (_walkTension != WalkTension::NORMAL && _walkwayHUD) _walkwayHUD->OpenInformationDialog("Walkway_Selfish");
  } else {
    // A whim that the player did not calm in time costs a point; one calmed with the dash button does not.
    if (_walkTension != WalkTension::NORMAL) {
      IncreaseGratificationPoint(-1);
      if (_walkwayHUD) _walkwayHUD->CloseInformationDialog();
    }
    SetTension(WalkTension::NORMAL);
    whimTimer = Random::Range(2.5f, 5.0f);
  }
  drawn = _walkTension;
}

Routine WalkwayAnimal::OnTakeWalkway() {
  co_await engine::Until([this] { return _walkwayController && _walkwayController->IsInitialized(); });
  if (_quitWalkway) {
    // The flags are cleared only after the idle move has ended. Until then the buttons stay off,
    // and OnLateUpdate leaves a seated pet as it is.
    if (_animalAnimation) co_await _animalAnimation->OnIdle();
    _quitWalkway = false;
    _quitSit = false;
  }
  SetTension(WalkTension::NORMAL);
  WalkTension drawn = WalkTension::NORMAL;
  StartAroundNeck();
  float whimTimer = Random::Range(2.5f, 5.0f);
  float wanderTimer = Random::Range(5.0f, 7.0f);
  std::vector<DelayedSteering> delays;
  QueueOpeningTurn(delays);
  bool enteredStart = false;
  bool wasDashing = false;
  while (true) {
    const float frame = engine::Time::Delta();
    whimTimer -= frame;
    if (_isActionDash) {
      // No whim is drawn during a dash, but its timer runs on, so one may be drawn as soon as the
      // dash ends. The exchange closes the information only in the first frame of the dash.
      drawn = WalkTension::NORMAL;
      if (!std::exchange(wasDashing, true) && _walkwayHUD) _walkwayHUD->CloseInformationDialog();
    } else if (wasDashing = false; whimTimer < 0) {
      DrawWhim(whimTimer, drawn);
    }
    wanderTimer -= frame;
    if (wanderTimer <= 0) {
      // Turns the pet's wandering aim by up to 30 degrees to either side. GetAttractPosition
      // applies it when there is no target.
      _attarctAxis = engine::AngleAxis(Random::Range(-30.0f, 30.0f), engine::kUp);
      wanderTimer = Random::Range(5.0f, 7.0f);
    }
    const double now = engine::Time::Now();
    float direction = 0;
    // Steering acts 0.15 seconds late, and with nothing due the pet goes straight. The angle is
    // copied out before the push below, which may move the vector's elements.
    if (const DelayedSteering* due = TakeDueConduct(delays, now, kSteeringDelay)) direction = due->angle;
    delays.push_back({now, _walkwayController ? _walkwayController->ConductAngle() : 0});
    SetTargetDirectionDirect(direction, 1);
    SetSpeedAtMps(GetWalkSpeed());
    if (_startDelay) {
      // The opening turn is over once the start move has been seen and then left. Testing only for
      // its absence would end it before it began.
      if (IsWalkStart()) enteredStart = true;
      if (enteredStart && !IsWalkStart()) _startDelay = false;
    }
    co_await engine::NextFrame();
  }
}

bool WalkwayAnimal::IsAttractPosition() const {
  return _irruptionTarget || (_dataAccessor && _dataAccessor->data.character == AnimalCharacter::Fine);
}

Vec3 WalkwayAnimal::GetAttractPosition(Vec3 direction) const {
  const Vec3 at = GetNode().Position();
  // A target comes before wandering, so the turned direction counts only without one.
  if (_irruptionTarget) return _irruptionTarget->GetEnconterPosition(at);
  return at + _attarctAxis * direction;
}

// Rewards.

void WalkwayAnimal::IncreaseGratificationPoint(int amount) {
  constexpr int kPointsPerMood = 5;
  // While the dirt penalty lasts the score is frozen both ways: points are neither earned nor
  // lost.
  if (_remainDirtyDemeritTime > 0) return;
  const int before = _gratificationPoint;
  // The score stops at 0, so a penalty on an empty score has no effect. Losses end here, without
  // the effect or any saved points.
  _gratificationPoint = std::max(_gratificationPoint + amount, 0);
  if (amount <= 0) return;
  if (_walkwayEffects) _walkwayEffects->PlayIncreaseEffect(GetNode());
  if (!_dataAccessor) return;
  UserData::AddPoints(_dataAccessor->data.id, PointActionType::Walk, 0, 0, 0, static_cast<float>(amount));
  // Counts the multiples of five passed: from 4 to 6 gives 1 - 0, one mood, and from 6 to 8 gives
  // none.
  const int moods = _gratificationPoint / kPointsPerMood - before / kPointsPerMood;
  for (int i = 0; i < moods; ++i) _dataAccessor->AddMoodByAction(PointActionType::Walk, 0, 0, 1);
}

void WalkwayAnimal::DirtyAnimalBody(float amount, bool demerit) {
  if (amount == 0 || !_dataAccessor) return;
  _dataAccessor->AddClean(-amount);
  // Read back from the record after the change, so the body shows the value that was stored.
  if (const auto body = GetNode().Get<AnimalController>()) body->SetCleanValue(_dataAccessor->data.clean);
  if (demerit) _remainDirtyDemeritTime = Tuning.DirtyDemeritTime;
}

void WalkwayAnimal::StaminaRecover(float amount) {
  SetStaminaPoint(std::min(_staminaPoint + amount, 1.0f));
  // Also ends the tired state; OnDashStateControl drops its countdown when it sees this.
  _isStateTired = false;
}

void WalkwayAnimal::CallDigSmoke(bool play) {
  if (!_walkwayEffects) return;
  play ? _walkwayEffects->PlayDigSmokeEffect(GetNode()) : _walkwayEffects->StopDigSmokeEffect();
}

float WalkwayAnimal::GetTreasureCollection() const {
  if (!_dataAccessor) return 0;
  const auto personality = Master::AnimalPersonality::GetParam(_dataAccessor->data.personal);
  return personality ? personality->treasure : 0;
}

void WalkwayAnimal::GetTreasure(int group) {
  if (!_walkwayManager) return;
  int amount = 0;
  const int item = _walkwayManager->LotteryTreasure(group, amount);
  // Item 0 is points and 1 to 3 are tickets. Any other result, or an amount of 0, counts as
  // nothing found and shows no popup.
  if (item < 0 || item > 3 || amount <= 0) return;
  if (item == 0) {
    UserData::GetUserData().AddPoint(amount);
    Audio::PlaySE(Audio::SystemSE().getPoint);
  } else {
    // Ticket types count from 0, so item 2 is type 1.
    UserData::GetUserData().AddTicket(static_cast<TicketType>(item - 1), amount);
    Audio::PlaySE(Audio::SystemSE().getTickt);
  }
  if (_walkwayHUD) _walkwayHUD->GetTreasure(item, amount);
}

bool WalkwayAnimal::IsAchievedPurpose() const {
  // A treasure still on show holds the walk open until its popup has gone.
  if (_walkwayHUD && _walkwayHUD->IsGetTreasureDirection()) return false;
  // The distance is clamped to this same goal, so it can equal the goal exactly but not pass it.
  return _walkPurposeWalk >= static_cast<float>(_walkwayPurpose.range) &&
         _searchIrruptionCount >= _walkwayPurpose.search && _markingIrruptionCount >= _walkwayPurpose.marking;
}

}  // namespace game

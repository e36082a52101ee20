/*
 * Runs two routines side by side during a walk: ActionControl turns the buttons' flags into calls
 * on the pet, and ConductControl turns the steering input into a turn and into progress along the
 * route. Both wait until the component, the route and the pet's starting place are ready. They
 * share `_command` and `_quitAction`; the latter is true while no walk is running, so it both
 * permits StartWalkway and stops the steering. Each steering step reads the input, measures the
 * pet in the current segment, bends the heading to the road, advances the route and then moves the
 * leash.
 */
#include "game/walk/steering/walkway_animal_controller.h"

#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/util/angle_limitter.h"
#include "game/walk/leash/walkway_rope_lead.h"
#include "game/walk/points/walkway_route_manager.h"
#include "game/walk/steering/delayed_conduct.h"
#include "game/walk/steering/walkway_conduct_screen.h"
#include "game/walk/steering/walkway_conducted_animal.h"

namespace game {

using engine::Node;
using engine::Routine;
using engine::Vec3;

ENGINE_COMPONENT(WalkwayAnimalController);

namespace {

/// Degrees of input direction at full steering.
constexpr float kInputDegrees = 60;
constexpr float kDeadZone = 0.1f;
constexpr float kReleaseRate = 5;
/// Full steering is reached this many degrees off.
constexpr float kFullSteer = 25;
constexpr float kSteerLimit = 0.399f;
constexpr float kEdgeShare = 0.9f;
constexpr float kAttractShare = 0.8f;

float HeadingOf(const Node& node) { return engine::EulerAngles(node.Rotation()).y; }

/// Degrees from `from` to `to` about the vertical, to the right positive.
float SignedYaw(Vec3 from, Vec3 to) {
  // A direction with no horizontal length has no yaw and counts as straight ahead. ReadConduct
  // relies on this when it answers a zero vector because no input has come due.
  if (engine::SquaredLength(engine::Flat(from)) < 1e-10f || engine::SquaredLength(engine::Flat(to)) < 1e-10f) return 0;
  return engine::SignedAngle(engine::Flat(from), engine::Flat(to), engine::kUp);
}

}  // namespace

void WalkwayAnimalController::Declare(engine::Fields& fields) {
  fields("WalkwayLoop", WalkwayLoop);
  fields("RoadWidth", RoadWidth);
  fields("ConductMax", ConductMax);
  fields("DashConductMax", DashConductMax);
}

void WalkwayAnimalController::Start() {
  _walkwayHUD = GetNode().GetInChildren<WalkwayConductScreen>();
  _walkwayLead = GetNode().Get<WalkwayRopeLead>();
  engine::Application::onFocus.Add(Bind(&WalkwayAnimalController::OnFocus));
  engine::Application::onPause.Add(Bind(&WalkwayAnimalController::OnPause));
  _initialized = true;
}

// Covers a component destroyed in mid-walk, when Finish has not taken the back key's handler off.
void WalkwayAnimalController::OnDestroy() { AndroidBackKey::Remove(Bind(&WalkwayAnimalController::OnQuitButton)); }

void WalkwayAnimalController::OnFocus(bool focused) {
  // Getting the focus back does not clear the flag. It stays until ActionControl has turned it
  // into a rest, or until the walk starts again.
  if (!focused) _isGamePause = true;
}

void WalkwayAnimalController::OnPause(bool paused) {
  if (paused) _isGamePause = true;
}

bool WalkwayAnimalController::IsInitialized() const {
  return _initialized && _walkwayRouteManager && _walkwayRouteManager->IsInitialized() && _routeInitialized;
}

void WalkwayAnimalController::SetWalkwayAnimal(engine::Ref<WalkwayConductedAnimal> animal) {
  _walkwayAnimal = animal;
  StartRoutine(OnSetWalkwayAnimal());
}

Routine WalkwayAnimalController::OnSetWalkwayAnimal() {
  co_await engine::Until([this] { return _initialized; });
  // From here on StartWalkway is accepted; before this it returns without starting anything.
  _quitAction = true;
}

void WalkwayAnimalController::SetWalkwayRoute(engine::Ref<WalkwayRouteManager> route, float startRange) {
  _walkwayRouteManager = route;
  _startRouteRange = startRange;
  // Makes IsInitialized false again, so that routines started meanwhile wait until the pet has
  // been placed on the new route.
  _routeInitialized = false;
  StartRoutine(OnInitializeRoute());
}

Routine WalkwayAnimalController::OnInitializeRoute() {
  co_await engine::Until(
      [this] { return _initialized && _walkwayRouteManager && _walkwayRouteManager->IsInitialized(); });
  _maxRouteIndex = _walkwayRouteManager->GetRoutePointNum();
  RoutePlace place{Vec3(0), engine::Quat(1, 0, 0, 0)};
  // Holds the index to the last point, and to 0 for a route without points. With 5 points, an
  // answer of 5 becomes 4.
  _currentRouteIndex =
      std::min(_walkwayRouteManager->GetRoutePoint(_startRouteRange, 0, place), std::max(_maxRouteIndex - 1, 0));
  if (_walkwayAnimal) {
    _walkwayAnimal->GetNode().SetPosition(place.position);
    _walkwayAnimal->GetNode().SetRotation(place.rotation);
  }
  _routeInitialized = true;
}

void WalkwayAnimalController::StartWalkway(engine::Action finishNotify) {
  _finishNotify = std::move(finishNotify);
  if (!_quitAction) return;
  _isGamePause = false;
  // The action routine first: it opens the controls, which the steering's first step already reads.
  StartRoutine(ActionControl());
  StartRoutine(ConductControl());
  _pauseConduct = false;
  if (_walkwayHUD) _walkwayHUD->SetOperationCamera(false);
  if (_walkwayLead) _walkwayLead->ResumeConduct();
}

void WalkwayAnimalController::PauseConduct() {
  _pauseConduct = true;
  if (const Node* camera = _walkwayAnimal ? _walkwayAnimal->MainCameraTransform() : nullptr) {
    // The yaw is kept because the camera can be turned freely during the pause; ConductControl
    // goes on using this heading, so looking around does not turn the pet.
    _pauseCameraYaw = HeadingOf(*camera);
  }
  if (_walkwayLead) _walkwayLead->PauseConduct();
  if (_walkwayHUD) _walkwayHUD->SetOperationCamera(true);
}

void WalkwayAnimalController::ResumeConduct() {
  if (_walkwayLead) _walkwayLead->ResumeConduct();
  _pauseConduct = false;
  if (_walkwayHUD) _walkwayHUD->SetOperationCamera(false);
}

Node& WalkwayAnimalController::GetCurrentPoint() const {
  return _walkwayRouteManager ? _walkwayRouteManager->GetTransformAtIndex(_currentRouteIndex) : GetNode();
}

Node& WalkwayAnimalController::GetNextPoint() const {
  return _walkwayRouteManager ? _walkwayRouteManager->GetTransformAtIndex(NextIndex(_currentRouteIndex)) : GetNode();
}

int WalkwayAnimalController::NextIndex(int index) const {
  const int next = index + 1;
  // With 5 points, 3 leads to 4, and 4 leads to 0 on a loop. Without a loop 4 leads to itself,
  // which makes a segment of no length, so progress stays at zero there.
  if (next < _maxRouteIndex) return next;
  return WalkwayLoop ? 0 : _maxRouteIndex - 1;
}

void WalkwayAnimalController::Finish() {
  AndroidBackKey::Remove(Bind(&WalkwayAnimalController::OnQuitButton));
  // Set before the notification, since declining to quit leads back to StartWalkway, which needs
  // it true. It also makes ConductControl leave at its next step.
  _quitAction = true;
  _finishNotify();
}

Routine WalkwayAnimalController::ActionControl() {
  co_await engine::Until([this] { return IsInitialized(); });
  _quitAction = false;
  AndroidBackKey::Add(Bind(&WalkwayAnimalController::OnQuitButton));
  while (_walkwayAnimal) {
    WalkwayConductedAnimal& pet = *_walkwayAnimal;
    // The exchange reads and clears the flag at once, so one press gives one call, while
    // `DashHold` repeats its call each frame until the reset.
    if (std::exchange(_command.Action, false)) pet.CallActionControl();
    if (_command.DashHold) pet.CallDashActionControl();
    if (std::exchange(_command.DashReset, false)) {
      _command.DashHold = false;
      pet.ResetDashActionControl();
    }
    const bool restButton = _command.Rest;
    // A pause of the app becomes a rest only if the pet is not resting yet and IsRestAction allows
    // it; otherwise the flag waits for a later frame. The button skips these tests, and either way
    // both requests are cleared together.
    if (restButton ||
        (_isGamePause && pet.GetRestState() != WalkwayConductedAnimal::RestState::REST && pet.IsRestAction())) {
      _command.Rest = false;
      _isGamePause = false;
      pet.CallRestActionControl(true);
    }
    if (std::exchange(_command.Quit, false)) {
      // Quit ends the walk only when the pet is in no state of rest. Otherwise the press goes to
      // the rest control, and a further press is needed to finish.
      if (pet.GetRestState() == WalkwayConductedAnimal::RestState::NONE) co_return Finish();
      pet.CallRestActionControl(false);
    }
    // `_quitPurpose` lets the goals end the walk once. If the player then chooses to walk on, the
    // goals are still met, and without the flag the walk would end again at once.
    if (_quitPurpose && pet.IsAchievedPurpose()) {
      _quitPurpose = false;
      co_return Finish();
    }
    co_await engine::NextFrame();
  }
  _finishNotify();
}

// Both route indices must be set before this. Length and direction ignore height, while the origin
// keeps it.
void WalkwayAnimalController::SetUpSegment() {
  const Node& current = _walkwayRouteManager->GetTransformAtIndex(_currentRouteIndex);
  const Node& next = _walkwayRouteManager->GetTransformAtIndex(_nextRouteIndex);
  _segmentDirection = engine::Flat(next.Position() - current.Position());
  _segmentLength = glm::length(_segmentDirection);
  _segmentInverse = glm::inverse(current.Rotation());
  _segmentOrigin = current.Position();
}

void WalkwayAnimalController::MeasureInSegment(Vec3 position, float& x, float& q) const {
  // The axes are those of the current point's rotation, so `q` is the share of the way only as far
  // as that point faces the next one.
  const Vec3 local = _segmentInverse * (position - _segmentOrigin);
  x = local.x;
  // A segment of no length is passed at once, and gives no progress.
  q = _segmentLength > 0 ? std::clamp(local.z / _segmentLength, 0.0f, 1.0f) : 1.0f;
}

Vec3 WalkwayAnimalController::ReadConduct(const WalkwayConductedAnimal& pet, Vec3 position, float inputDelay,
                                          float& steer) {
  steer = 0;
  if (_pauseConduct || _quitAction) return engine::kForward;
  if (_command.ConductHold) {
    conductTimer = 0;
    currentConduct = std::clamp(_command.Conduct, -1.0f, 1.0f);
  } else {
    // After release the last value fades to zero in 0.2 seconds: at a rate of 5 per second, 0.1
    // seconds leave half of it. Holding again resets the timer.
    conductTimer += kReleaseRate * engine::Time::Delta();
  }
  const float shown = _command.ConductHold ? currentConduct : currentConduct * (1 - engine::Clamp01(conductTimer));
  // The display gets the value before the dead zone is applied, so an input of 0.05 is shown but
  // steers by 0.
  DisplayConduct.Emit(shown);
  steer = std::abs(shown) < kDeadZone ? 0 : shown;
  const double now = engine::Time::Now();
  _delayedDirections.push_back({now, engine::AngleAxis(steer * kInputDegrees, engine::kUp) * engine::kForward});
  Vec3 wanted{0};
  if (const DelayedDirection* due = TakeDueConduct(_delayedDirections, now, inputDelay)) wanted = due->conduct;
  // An attracted pet is drawn towards what attracts it, and steers with no delay.
  if (pet.IsAttractPosition()) {
    const Vec3 attract = pet.GetAttractPosition(_segmentDirection);
    const float toward = SignedYaw(_segmentDirection, attract - position);
    // The pull is capped at 0.8 of `ConductMax`, 32 degrees at the default 40, and is added to the
    // player's own input, which can therefore still work against it.
    const float bias = std::min(std::abs(toward), kAttractShare * ConductMax) * engine::Sign(toward);
    wanted = engine::AngleAxis(steer * kInputDegrees + bias, engine::kUp) * engine::kForward;
  }
  return wanted;
}

float WalkwayAnimalController::RoadHeading(float heading, float steering, float x, float limit) const {
  if (RoadWidth <= 0) return heading;
  const float edge = kEdgeShare * RoadWidth;
  // Steering counts in full from 25 degrees, which an input of about 0.42 already gives at 60
  // degrees for full input. With a limit of 40, a steering of 12.5 turns the heading by 20
  // degrees.
  if (std::abs(x) < edge) return heading + std::clamp(steering, -kFullSteer, kFullSteer) / kFullSteer * limit;
  // Beyond an edge the pet is pushed back, unless it is steered back already.
  if (x >= edge)
    return heading + (steering < 0 ? std::max(steering, -kFullSteer) / kFullSteer * limit : -limit * (x - edge));
  return heading + (steering > 0 ? std::min(steering, kFullSteer) / kFullSteer * limit : -limit * (x + edge));
}

void WalkwayAnimalController::FollowRoute(Vec3 position, float& x, float q) {
  const float p = _checkPositionPercentage;
  _checkPositionSide = RoadWidth > 0 ? x / RoadWidth : 0;
  _checkPositionPercentage = q;
  float moved = 0;
  float from = p;
  if (q >= 1) {
    // The rest of the old segment must be taken before SetUpSegment replaces its length. From 0.9
    // of a 10 metre segment to 0.05 of an 8 metre one, the pet gains 1 + 0.4 = 1.4 metres. `x` is
    // measured again too, as the caller hands it to the leash.
    moved = (1 - p) * _segmentLength;
    _currentRouteIndex = _nextRouteIndex;
    _nextRouteIndex = NextIndex(_currentRouteIndex);
    SetUpSegment();
    MeasureInSegment(position, x, q);
    _checkPositionSide = RoadWidth > 0 ? x / RoadWidth : 0;
    _checkPositionPercentage = q;
    from = 0;
  }
  _lastMoveRange = moved + _segmentLength * (q - from);
}

Routine WalkwayAnimalController::ConductControl() {
  co_await engine::Until([this] { return IsInitialized(); });
  // A segment needs two points, so on a shorter route there is no steering, though ActionControl
  // still runs.
  if (_maxRouteIndex < 2) co_return;
  _nextRouteIndex = NextIndex(_currentRouteIndex);
  ConductMax = std::clamp(ConductMax, 0.0f, 90.0f);
  DashConductMax = std::clamp(DashConductMax, 0.0f, 90.0f);
  SetUpSegment();
  const float inputDelay = _walkwayAnimal ? _walkwayAnimal->InputDelayTime() : 0;
  // Directions left over from before a declined quit would otherwise come due in the resumed walk.
  _delayedDirections.clear();
  while (true) {
    if (!_walkwayAnimal) {
      _lastMoveRange = 0;
      co_return;
    }
    const WalkwayConductedAnimal& pet = *_walkwayAnimal;
    const Node& petNode = _walkwayAnimal->GetNode();
    const Vec3 petPosition = petNode.Position();
    float steer = 0;
    const Vec3 wanted = ReadConduct(pet, petPosition, inputDelay, steer);
    const float steering = AngleLimitter::Limit180(SignedYaw(engine::kForward, wanted));
    float heading = _pauseCameraYaw;
    if (!_pauseConduct) {
      if (const Node* camera = pet.MainCameraTransform()) heading = HeadingOf(*camera);
    }
    float x = 0;
    float q = 0;
    MeasureInSegment(petPosition, x, q);
    heading = RoadHeading(heading, steering, x, pet.IsActionDash() ? DashConductMax : ConductMax);
    const Vec3 goal = engine::AngleAxis(heading, engine::kUp) * engine::kForward;
    // The turn is given as a share of 180 degrees: 36 degrees give 0.2, and beyond about 72 the
    // limit of 0.399 holds.
    _conductAngle = std::clamp(SignedYaw(petNode.Forward(), goal) / 180, -kSteerLimit, kSteerLimit);
    FollowRoute(petPosition, x, q);
    if (_walkwayLead) {
      // The points are read after FollowRoute, so they belong to the same segment as the share
      // passed. Between heights 2 and 4, a share of 0.25 puts the road at 2.5.
      const float low = GetCurrentPoint().Position().y;
      const float high = GetNextPoint().Position().y;
      _walkwayLead->ControlRopeLead(steer, x, low + _checkPositionPercentage * (high - low));
    }
    if (_quitAction) {
      // Without this, LastMoveRange would go on reporting the last step after the steering has
      // stopped.
      _lastMoveRange = 0;
      co_return;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game

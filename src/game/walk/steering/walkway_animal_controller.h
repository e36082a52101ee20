#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/walk/steering/walk_controller_command.h"

namespace game {

class WalkwayConductedAnimal;
class WalkwayConductScreen;
class WalkwayRopeLead;
class WalkwayRouteManager;

/// Turns the player's input into the walk: follows the route point by point, works out every frame how far to steer
/// the pet, where it is on the road and how far it got along the route, leads the leash, passes rest, dash, call and
/// quit on to the pet, makes a pause of the app a rest, and ends the walk when the player quits or the goals are met.
class WalkwayAnimalController final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  bool IsInitialized() const;
  void SetWalkwayAnimal(engine::Ref<WalkwayConductedAnimal> animal);
  void SetWalkwayRoute(engine::Ref<WalkwayRouteManager> route, float startRange);
  /// `finishNotify` runs once, when the player ends the walk or its goals are first met.
  void StartWalkway(engine::Action finishNotify);
  void PauseConduct();
  void ResumeConduct();
  /// The back key's handler.
  void OnQuitButton() { _command.Quit = true; }

  WalkControllerCommand& Command() { return _command; }
  float ConductAngle() const { return _conductAngle; }
  float CheckPositionSide() const { return _checkPositionSide; }
  float CheckPositionPercentage() const { return _checkPositionPercentage; }
  /// Metres gained along the route in this frame; negative going back.
  float LastMoveRange() const { return _lastMoveRange; }
  engine::Ref<WalkwayConductedAnimal> GetWalkwayAnimal() const { return _walkwayAnimal; }
  engine::Node& GetCurrentPoint() const;
  engine::Node& GetNextPoint() const;
  engine::Vec3 GetTargetPosition() const { return GetCurrentPoint().Position(); }
  bool IsGamePause() const { return _isGamePause; }

  /// The steering shown, -1..1, every frame.
  engine::Signal<float> DisplayConduct;

  bool WalkwayLoop = true;
  float RoadWidth = 1.5f;  ///< Metres from the route line to the road's edge.
  float ConductMax = 40;   ///< Degrees at full steering.
  float DashConductMax = 20;

 private:
  /// A steering direction, and the game time at which the player gave it.
  struct DelayedDirection {
    double time;
    engine::Vec3 conduct;
  };

  void Start() override;
  void OnDestroy() override;
  engine::Routine OnSetWalkwayAnimal();
  engine::Routine OnInitializeRoute();
  engine::Routine ActionControl();
  engine::Routine ConductControl();
  void SetUpSegment();
  /// The pet's place in the segment's axes: `x` to the right of the route line, `q` the share of the segment passed.
  void MeasureInSegment(engine::Vec3 position, float& x, float& q) const;
  /// The way that the player steers, relative to the camera's heading, as it comes due; `steer` is the input, -1..1.
  engine::Vec3 ReadConduct(const WalkwayConductedAnimal& pet, engine::Vec3 position, float inputDelay, float& steer);
  /// The camera's `heading` turned by the `steering` angle, at most `limit` degrees, and back towards the road.
  float RoadHeading(float heading, float steering, float x, float limit) const;
  /// Takes the pet's progress along the route, on to the next segment when it has passed the point.
  void FollowRoute(engine::Vec3 position, float& x, float q);
  int NextIndex(int index) const;
  void Finish();
  void OnFocus(bool focused);
  void OnPause(bool paused);

  bool _initialized = false;
  engine::Ref<WalkwayRouteManager> _walkwayRouteManager;
  engine::Ref<WalkwayConductedAnimal> _walkwayAnimal;
  engine::Ref<WalkwayConductScreen> _walkwayHUD;
  engine::Ref<WalkwayRopeLead> _walkwayLead;
  float _startRouteRange = 0;
  engine::Action _finishNotify;
  int _currentRouteIndex = 0, _maxRouteIndex = 0, _nextRouteIndex = 0;
  float _conductAngle = 0;
  float _checkPositionSide = 0;
  float _checkPositionPercentage = 0;
  float _lastMoveRange = 0;
  bool _pauseConduct = false;
  float _pauseCameraYaw = 0;
  bool _quitPurpose = true;
  bool _quitAction = false;
  WalkControllerCommand _command;
  float currentConduct = 0;
  float conductTimer = 0;
  bool _isGamePause = false;
  bool _routeInitialized = false;

  // The segment from the current route point to the next, on the ground.
  engine::Vec3 _segmentDirection{0};
  float _segmentLength = 0;
  engine::Quat _segmentInverse{1, 0, 0, 0};
  engine::Vec3 _segmentOrigin{0};
  std::vector<DelayedDirection> _delayedDirections;
};

}  // namespace game

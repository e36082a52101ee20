#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/walk/hud/walk_controller_command.h"

namespace game {

class WalkwayAnimal;
class WalkwayHUD;
class WalkwayRopeLead;
class WalkwayRouteManager;

/// Turns the player's input into the walk: follows the route point by point, works out every frame how far to steer
/// the pet, where it is on the road and how far it got along the route, leads the leash, passes rest, dash, call and
/// quit on to the pet, makes a pause of the app a rest, and ends the walk when the player quits or the goals are met.
class WalkwayAnimalController final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  bool IsInitialized() const;
  void SetWalkwayAnimal(engine::Ref<WalkwayAnimal> animal);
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
  engine::Ref<WalkwayAnimal> GetWalkwayAnimal() const { return _walkwayAnimal; }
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
  struct DelayConduct {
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
  int NextIndex(int index) const;
  void Finish();
  void OnFocus(bool focused);
  void OnPause(bool paused);

  bool _initialized = false;
  engine::Ref<WalkwayRouteManager> _walkwayRouteManager;
  engine::Ref<WalkwayAnimal> _walkwayAnimal;
  engine::Ref<WalkwayHUD> _walkwayHUD;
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
  std::vector<DelayConduct> _delayConducts;
};

}  // namespace game

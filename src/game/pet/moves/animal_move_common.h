#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/pet/animation/animal_animation_common.h"

namespace game {

/// Base of everything that a pet can be doing. `AnimalMoveManager` keeps exactly one on a pet.
///
/// A move never carries the pet itself. It sets a target speed and a target turn; the base eases them into the
/// animator's "Speed" and "Direction" every frame, and the clips' root motion does the rest.
class AnimalMoveCommon : public engine::Component {
 public:
  /// Where a point lies on the ground, seen from the pet.
  struct TargetParameter {
    float range = 0;     ///< Metres.
    float angle = 0;     ///< Degrees off the pet's heading, 0 to 180.
    engine::Vec3 cross;  ///< Heading x direction: y is positive when the point lies to the right.

    bool IsLeft() const { return cross.y < 0; }
  };

  /// May refuse an arrival, which keeps the pet steering. Empty accepts.
  using ArrivalCheck = engine::Callback<bool()>;
  /// Hands out the goal of the next leg, or returns its argument to end the walk.
  using NextGoal = engine::Callback<engine::Vec3(engine::Vec3)>;

  // For the manager.

  /// Installs the move's attachment once the move has started. Overrides name another type to `OnAnimationAttachment`.
  virtual void AnimationAttachment();
  /// Whether the move can be left at once, without `OnStopAndLeave`.
  virtual bool IsSuddenLeave() const { return false; }
  /// Stops the main routine, winds the move up, and then calls `leaveNotify`.
  virtual void LeaveMove(engine::Action leaveNotify);
  /// Cuts the pet to the standing idle, whatever it was doing.
  virtual void ForceIdle();
  void DestroyMove();

  // Steering.

  /// Not scaled by the pet's size unless the caller does so.
  void SetSpeedAtMps(float mps);
  /// The slowest walk. With `stay`, a pet that already walks keeps its speed.
  void SetMinimumSpeed(bool stay);
  /// Drops the speed to its target in the next step, without easing.
  void SuddenBreak() { _isSuddenBreak = true; }
  /// `angle` is in degrees to the right, or to the left with `rvs`. At speed 0 the pet turns in place.
  void SetTargetDirection(float angle, bool rvs) { SetTargetDirection(angle, rvs, GetMoveDirectionLimit()); }
  void SetTargetDirection(float angle, bool rvs, float max);
  /// `direction` is the angle / 180.
  void SetTargetDirectionDirect(float direction, float max) { _targetDirection = std::clamp(direction, -max, max); }
  /// Sets the target direction toward a point, and tells where it lies.
  TargetParameter SteerToward(engine::Vec3 target);
  /// After the next braking, slides the pet so that it comes to rest on this point.
  void SetCompensationStopPosition(engine::Vec3 position);

  TargetParameter ToTargetParameter(engine::Vec3 target) const;
  /// Measured from `current` instead of the pet's position, with the pet's own heading.
  TargetParameter ToTargetParameter(engine::Vec3 target, engine::Vec3 current) const;
  /// Metres that the pet would still cover if it braked now.
  float EstimateStopRange(float targetMps = 0);

  bool IsWalkMove() const { return _isMoveWalk; }
  bool IsWalkStart() const { return _isWalkStart; }
  /// The x of the pet's world scale.
  float Size() const;
  /// How much nearer or farther than a pet of size 1 this one stands from things.
  float GetFrontRangeScale() const { return (Size() - 1) * 0.5f + 1; }

  /// What to add to `origin` in this frame to ease it toward `target`. At most `max` of the gap counts, and `step` is
  /// the inverse of the time constant. `rate` stands in for the frame's time.
  static float SmoothValue(float origin, float target, float max, float step = kEasingStep);
  static float SmoothValue(float origin, float target, float max, float step, float rate);

 protected:
  static constexpr float kEasingStep = 15;

  /// Subclasses start their main routine here. The manager's start callback has run by then.
  virtual void OnStart() {}
  virtual void OnLateUpdate() {}
  /// The turn value above which a walk slows down.
  virtual float GetWalkTurnAngle() const { return 0.4f; }
  virtual float GetMoveDirectionLimit() const { return 1; }

  /// Walks until the point is within braking distance plus `tolerance`. The caller brakes.
  virtual engine::Routine OnMoveTarget(engine::Vec3 targetPos, float moveSpeed, float tolerance = 0,
                                       ArrivalCheck arrivalNotify = {});
  /// Walks along the circle around `stepPos` to `targetPos`. The caller brakes.
  virtual engine::Routine OnAroundTarget(engine::Vec3 targetPos, engine::Vec3 stepPos, float moveSpeed,
                                         float toleranceAngle, float toleranceRange, NextGoal arrivalNotify = {});
  /// Stops, then turns in place until the point is less than `tolerance` degrees off.
  virtual engine::Routine OnTurnTarget(engine::Vec3 targetPos, float tolerance, ArrivalCheck arrivalNotify = {});
  engine::Routine OnWaitStopped(bool directionReset);
  /// Winds the move up and calls `_leaveNotify`. Overrides leave their posture first.
  virtual engine::Routine OnStopAndLeave();

  /// A routine that the manager's start callback began goes on from here once the move has started.
  auto UntilStarted() const {
    return engine::Until([this] { return _initialized; });
  }

  template <typename Attachment>
  engine::Routine OnAnimationAttachment() {
    co_await UntilStarted();
    if (_animalAnimation) _animalAnimation->AnimationAttachment<Attachment>();
  }

  static bool IsSamePoint(engine::Vec3 a, engine::Vec3 b) { return engine::SquaredLength(a - b) < 1e-10f; }

  /// Makes `routine` the main routine in place of the running one.
  void StartMoveRoutine(engine::Routine routine);
  void StopMoveRoutine();

  /// Overrides of these two call the base.
  void OnCreate() override;
  void OnEnable() override;
  void Start() final;
  void LateUpdate() final;

  /// Both are known from the moment that the move is added to a pet.
  engine::Ref<engine::Animator> _myAnimator;
  engine::Ref<AnimalAnimationCommon> _animalAnimation;

  engine::Action _leaveNotify;
  engine::Routine _moveRoutine;  ///< The main routine: stopped by `LeaveMove`, resumed when the pet is active again.
  bool _initialized = false;
  float _targetMps = 0;
  float _targetSpeed = 0;      ///< The animator's "Speed" for `_targetMps`.
  float _targetDirection = 0;  ///< Angle / 180, positive to the right.
  float _currentMps = 0;

 private:
  engine::Routine OnMovementControl();
  engine::Routine OnTurnControl();
  void ReadGait();
  void StepWalk();
  void ShowSpeed(bool stay);
  void CompensateStop();
  bool WantsToWalk() const;

  engine::Routine _movementRoutine;
  float _speedValue = 0;       ///< The animator's "Speed".
  float _direction = 0;        ///< Eased toward the target.
  float _smoothDirection = 0;  ///< Eased once more: the animator's "Direction".
  float _walkStartDirection = 0;
  float _turnSlowDown = 0;  ///< Metres per second taken off the target in a sharp turn.
  bool _targetStay = true;
  bool _isMoveWalk = false;
  bool _isWalkStart = false;
  bool _isSuddenBreak = false;
  float _estimateMps = 0;  ///< The speed for which `_estimateRange` holds.
  float _estimateRange = 0;
  bool _isCompansation = false;
  engine::Vec3 _compansationPosition;
};

}  // namespace game

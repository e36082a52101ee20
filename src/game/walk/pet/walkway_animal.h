#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "game/content/params/walkway_params.h"
#include "game/pet/moves/animal_move_common.h"
#include "game/walk/pet/walkway_animal_animation.h"
#include "game/walk/points/walkway_point_type.h"
#include "game/walk/points/walkway_visiting_animal.h"
#include "game/walk/steering/walkway_conducted_animal.h"

namespace engine {
class Collider;
}

namespace game {

class AnimalDataAccessor;
class WalkwayAnimalController;
class WalkwayCamera;
class WalkwayEffects;
class WalkwayHUD;
class WalkwaySetUp;
class WalkwayPointImpl;
class WalkwayRopeLead;

/// How the pet walks, tires and earns on a walk. The walk's set-up reads it from its template and hands it to the pet.
/// Speeds are in metres a second, stamina rates in percent a second, times in seconds; each pair is a range to draw
/// from.
struct WalkwayTuning {
  engine::Vec2 JoyfulTimeReset{10, 20};
  /// Seconds after a call before the pet answers another.
  engine::Vec2 AdressIntervalReset{5, 5};
  float WalkSpeed = 0.75f;
  float DashSpeed = 1.7f;
  /// The chance, 0..1, that the pet runs off towards something it notices.
  float InterruptRun = 0.5f;
  float StaminaConsumeRate = 10;
  float StaminaRecoverRate = 10;
  /// How many times faster stamina comes back while the pet rests.
  float StanimaRecoverRest = 2;
  float StaminaRecoverWait = 1;
  float TiredTime = 10;
  /// Metres walked, metres dashed and seconds rested that each earn a gratification.
  float GratificationUnit_Walk = 10;
  float GratificationUnit_Dash = 10;
  float GratificationUnit_Rest = 10;
  float DirtyDemeritTime = 10;

  float DrawJoyfulTime() const { return engine::Random::Range(JoyfulTimeReset.x, JoyfulTimeReset.y); }
  float DrawAddressInterval() const { return engine::Random::Range(AdressIntervalReset.x, AdressIntervalReset.y); }
};

/// The pet on a walk. It heads where the steering says at walking or dashing speed, stays on the ground, runs out of
/// stamina, pulls ahead or stops on a whim, rests, answers a call, visits the points it notices, and earns the walk's
/// points, mood and treasures.
class WalkwayAnimal final : public AnimalMoveCommon, public WalkwayConductedAnimal, public WalkwayVisitingAnimal {
 public:
  using PetData = std::shared_ptr<AnimalDataAccessor>;
  using Colliders = std::vector<engine::Ref<engine::Collider>>;

  enum class WalkTension { NORMAL, HIGH, LOW };

  void AnimationAttachment() override;
  // The steering and the points hold the pet by what they ask of it, which is this component, with its life and node.
  engine::Lifetime Life() const override { return AnimalMoveCommon::Life(); }
  engine::Node& GetNode() const override { return AnimalMoveCommon::GetNode(); }

  // The walk's set-up.

  void SetWalkwayAnimal(engine::Ref<WalkwaySetUp> manager, PetData record, Colliders colliders);
  void SetWalkwayTargetValues(const WalkwayPurposeParam& purpose) { _walkwayPurpose = purpose; }
  void StartWalkway(bool first);
  /// Stops and sits for the finish question.
  void StopWalkway();
  /// Gives the distance to the achievement and the pet its mind back.
  void FinishWalkway();

  // The steering's input.

  void CallDashActionControl() override;
  void ResetDashActionControl() override { _stopTension = false; }
  void CallRestActionControl(bool buttonAnime) override;
  void CallActionControl() override;
  bool IsRestAction() const override;
  bool IsDashAction() const;
  bool IsAchievedPurpose() const override;
  bool IsAttractPosition() const override;
  engine::Vec3 GetAttractPosition(engine::Vec3 direction) const override;

  // For the event points.

  void SetIrruptionTarget(engine::Ref<WalkwayPointImpl> point) override;
  engine::Ref<WalkwayPointImpl> GetIrruptionTarget() const override { return _irruptionTarget; }
  void IncreaseGratificationPoint(int amount) override;
  void StaminaRecover(float amount) override;
  void DirtyAnimalBody(float amount, bool demerit) override;
  void CallDigSmoke(bool play) override;
  float GetTreasureCollection() const override;
  void GetTreasure(int group) override;
  WalkwayAnimalAnimation* GetAnimationAttachment() const override;

  // Read only.

  const WalkwayPurposeParam& WalkwayPurpose() const { return _walkwayPurpose; }
  bool IsMale() const override;
  float InputDelayTime() const override;
  bool IsStateTired() const { return _isStateTired; }
  bool IsActionDash() const override { return _isActionDash; }
  RestState GetRestState() const override { return _restState; }
  bool IsActionRest() const { return _restState != RestState::NONE; }
  float TotalTime() const { return _totalTime; }
  float TotalWalkRange() const { return _totalWalkRange; }
  float DashRange() const { return _dashRange; }
  float RestTime() const { return _restTime; }
  float IrruptionTime() const { return _irruptionTime; }
  int GratificationPoint() const { return _gratificationPoint; }
  float StaminaPoint() const { return _staminaPoint; }
  void SetStaminaPoint(float stamina);
  float JoyfulTime() const { return _joyfulTime; }
  float AdressInterval() const { return _addressInterval; }
  float AddressIntervalMax() const { return _addressIntervalMax; }
  float GetAddressIntervalPercent() const {
    return _addressIntervalMax > 0 ? _addressInterval / _addressIntervalMax : 0;
  }
  bool IsAddressAction() const;
  bool IsQuitWaltway() const override { return _quitWalkway; }
  engine::Node* MainCameraTransform() const override;

  /// Raised with the new stamina, 0..1, whenever it is set.
  engine::Signal<float> OnStaminaChanged;

  std::vector<std::string> FrontFootName{"LeftHandMiddle1", "RightHandMiddle1"};
  std::vector<std::string> BackFootName{"LeftFootMiddle1", "RightFootMiddle1"};

  /// Copied from the walk's set-up; see `WalkwayManager`.
  WalkwayTuning Tuning;

 private:
  /// A steering value of the controller, -1..1, and the game time at which it was taken.
  struct DelayedSteering {
    double time;
    float angle;
  };

  void Update() override;
  /// The way walked in this step: towards the goal, whose reaching earns points, and dashing.
  void CountDistance(float moved);
  /// Walking, dashing and resting each fill the pet's gratification by turns.
  void CountGratification(float moved, float frame);
  void ShowOnHUD();
  void OnLateUpdate() override;
  float GetWalkSpeed() const;
  void SetTension(WalkTension tension);
  void EndWhim(bool penalty);
  void SetBehaviour(engine::Routine routine) { StartMoveRoutine(std::move(routine)); }
  void StopNeck();
  void StartAroundNeck();
  void StartCameraNeck();
  void CountVisit(WalkwayPointType type);
  std::optional<float> GroundHeight(engine::Vec3 point) const;

  engine::Routine OnSetWalkwayAnimal();
  engine::Routine OnTakeWalkway();
  /// A pet that stands off the road and faces away from the camera first turns towards the camera's heading.
  void QueueOpeningTurn(std::vector<DelayedSteering>& delays);
  /// When the whim's timer has run out: a new whim, or the end of the one that the player let run.
  void DrawWhim(float& whimTimer, WalkTension& drawn);
  engine::Routine OnDashStateControl();
  engine::Routine OnIrruptionTarget();
  engine::Routine OnReactionInterruption();
  engine::Routine OnRestAction();
  engine::Routine OnStopAndSit();
  engine::Routine OnTakeAddressCamera();
  engine::Routine OnWaitAddressCallCamera();

  PetData _dataAccessor;
  engine::Ref<WalkwaySetUp> _walkwayManager;
  engine::Ref<WalkwayHUD> _walkwayHUD;
  engine::Ref<WalkwayAnimalController> _walkwayController;
  engine::Ref<WalkwayCamera> _walkwayCamera;
  engine::Ref<WalkwayRopeLead> _walkwayRopeLead;
  engine::Ref<WalkwayEffects> _walkwayEffects;
  Colliders _sceneColliders;
  std::vector<engine::Ref<engine::Node>> _frontFoots, _backFoots;
  engine::Ref<WalkwayPointImpl> _irruptionTarget;
  engine::Ref<WalkwayPointImpl> _noticedTarget;  ///< The point the noticing routine saw last frame.
  engine::Vec3 _encounterPosition{0};
  engine::Quat _attarctAxis{1, 0, 0, 0};
  WalkwayPurposeParam _walkwayPurpose;
  bool _isIrruption = false;
  float _walkPurposeWalk = 0;
  int _searchIrruptionCount = 0, _markingIrruptionCount = 0;
  WalkTension _walkTension = WalkTension::NORMAL;
  bool _isAddressCamera = false;
  bool _isAddressAction = false;
  float _actionDashTime = 0;
  float _nextGratificationWalk = 0, _nextGratificationDash = 0, _nextGratificationRest = 0;
  float _remainDirtyDemeritTime = 0;
  bool _stopTension = false;
  bool _isStateTired = false;
  bool _isActionDash = false;
  RestState _restState = RestState::NONE;
  float _totalTime = 0, _totalWalkRange = 0, _dashRange = 0, _restTime = 0, _irruptionTime = 0;
  int _gratificationPoint = 0;
  float _staminaPoint = 1;
  float _joyfulTime = 0;
  float _addressInterval = 0, _addressIntervalMax = 0;
  bool _quitWalkway = false;
  bool _quitSit = false;
  bool _startDelay = false;
};

}  // namespace game

#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/care/touch/stance_pattern.h"

namespace engine {
class Template;
}

namespace game {

class AnimalAnimationCommon;
class AnimalCameraController;
class AnimalDataAccessor;
class PetInfo;
class TouchCommunicationAdjust;
class TouchCommunicationApproachTable;
class TouchCommunicationAttachment;
class TouchCommunicationCamera;
class TouchCommunicationColliderUpdater;
class TouchCommunicationCollision;
class TouchCommunicationEffects;
class TouchCommunicationHUD;
class TouchCommunicationHands;
class TouchCommunicationHumor;
class TouchCommunicationPicking;
class TouchCommunicationReaction;
class TouchCommunicationRequestSettings;
class TouchCommunicationSound;
class TouchCommunicationStanceScaleTable;
class TouchCommunicationStanceTable;
class TouchCommunicationVibration;
class TouchPetController;

/// Stroking and brushing. The pet comes to the camera, changes its stance as it pleases, and gives a reward each time
/// that its humor is full.
///
/// One object runs one communication: `Open` makes it from the template and destroys it at the end. Its parts are
/// components on or below its node, and any of them may be absent.
class TouchCommunication final : public engine::Component {
 public:
  static constexpr char kBundle[] = "touch_communication";
  static constexpr char kAsset[] = "TouchCommunication";

  using CollisionModel = std::shared_ptr<const engine::Template>;

  /// What a communication is opened with.
  struct Opening {
    engine::Ref<engine::Node> pet;
    CollisionModel collision;
    std::shared_ptr<AnimalDataAccessor> record;  ///< None for a pet on offer in the kennel.
    bool brushing = false;
    bool firstPlay = false;
    bool fromKennel = false;
  };

  /// Takes the camera from the pet camera `rig`, copies `activity` and starts the communication. The copy is destroyed
  /// right after `finish`, which may start the rig again.
  static void Open(const engine::Template& activity, engine::Ref<AnimalCameraController> rig, Opening opening,
                   engine::Action finish);

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  /// `collisionAnimal` is the breed's collision model. A pet of the kennel has no `accessor`. The first play has no
  /// back button and ends with the third reward. `finish` runs exactly once; without a pet, inside this call.
  void StartCommunication(engine::Ref<engine::Node> targetAnimal, CollisionModel collisionAnimal,
                          std::shared_ptr<AnimalDataAccessor> accessor, engine::Action finish, bool inFirst = false);
  void SetBrushing(bool brush);

  bool IsFirstPlay() const { return _isPlayingFirst; }
  StancePattern CurrentStance() const { return _currentStance; }

  // For the screen.

  void OnApproachButton();
  void OnBackButton();

  /// A pet on offer earns no points, so a sound marks its pleasure instead.
  bool IsFromKennel = false;
  /// The pet is clean, and each full humor is celebrated although nothing is left to brush out.
  bool IsAfterBrushing = false;

 private:
  static constexpr int kTouchLevels = 5;
  static constexpr int kCharacters = 3;

  enum class FirstReward { None, Due, Shown };

  /// How far the shown hand has moved on the fur since its last step.
  struct Travel {
    engine::Vec3 lastPos;
    float lastRange = 0;
    bool lastFlag = false;
  };

  void Start() override;

  // touch_communication.cpp

  void SetCommunicationTarget(engine::Ref<engine::Node> targetAnimal, CollisionModel collisionAnimal);
  engine::Routine OnSetCommunicationTarget();
  void BindParts(engine::Ref<engine::Node> pet);
  engine::Routine OnCommunicationRoutine();
  engine::Routine WaitApproach();
  engine::Routine PlayTutorial();
  void OpenTouching();
  engine::Routine TouchingLoop();
  engine::Routine ShowFirstReward();
  engine::Routine CloseTouching();
  void FinishCommunicationTarget();
  void InitApproachGame();
  /// What the player is to do; in the first session, also how many of its rewards have come.
  void ShowGuide();
  void ChangeAnimalAcceosriesDisp(bool disp);
  engine::Ref<TouchPetController> Screen();
  engine::Ref<PetInfo> StatusCard();

  // touch_communication_rewards.cpp

  void OnChangeHumor(float amount, float total);
  void OnStrokeCompleted();
  void OnBrushingCompleted();
  void CelebrateAtHand(bool withSound);
  void GetCommunicationReward(int level);
  void SetCommunicationContinuationCount(int count);
  void IncreaseCommunicationContinuationCount();
  void DecreaseCommunicationPoint(float amount);
  void CleanAnimalBody(float amount);
  engine::Routine BrushingAfter();

  // touch_communication_stances.cpp

  /// A stance, `STANCE_NUM` for an idle animation, or -1 for neither.
  int LotteryStance();
  engine::Routine ChangeStance(StancePattern stance, bool force);
  engine::Routine ToStance(StancePattern stance);
  engine::Routine ToHindStance();
  engine::Routine ToIdleStance();
  engine::Routine ToSitStance();
  engine::Routine ToLieStance();
  engine::Routine ToDownStance();
  engine::Routine ToSleepStance();
  engine::Routine ToFacedupStance();
  engine::Routine CleanAction();
  engine::Routine CallShouted();
  bool IsAlert() const;
  void SetCameraActivate(bool active, bool freeRotation);
  AnimalAnimationCommon& Animation() const;

  // touch_communication_idles.cpp

  engine::Routine OnNoiseAnimation();
  engine::Routine OnNoiseAnimation_Hind();
  engine::Routine OnNoiseAnimation_Stand();
  engine::Routine OnNoiseAnimation_Sit();
  /// The index drawn, or -1.
  static int LotteryNoiseAnimation(std::span<const float> weights, float total);
  int LotteryNoiseByNeeds() const;

  // touch_communication_input.cpp

  engine::Routine UpdateGyroRoutine();
  engine::Routine UpdateControllerRoutine();
  engine::Routine UpdatePointerTouchRoutine();
  void MeasureTravel(Travel& travel);
  void OnBrushStep(engine::Vec3 position);

  float StanceTimeInterval = 4;  ///< Seconds between two stance lotteries.
  float StanceChangePoint = 50;  ///< Humor since the last lottery from which the touched tables apply.
  std::shared_ptr<TouchCommunicationStanceTable> UntouchRateTable;
  std::vector<std::shared_ptr<TouchCommunicationStanceTable>> TouchRateTable;                 ///< By touch level.
  std::vector<std::shared_ptr<TouchCommunicationStanceScaleTable>> TouchCharacterScaleTable;  ///< By character.
  std::shared_ptr<TouchCommunicationApproachTable> ApproachTable;
  std::shared_ptr<TouchCommunicationRequestSettings> RequestSettings;
  // For steering by stick and for taking hold of the pet, which nothing here starts.
  float StickControlSpeed = 1;
  float PickingCameraLimit = 25;
  float BrushingRangeUnit = 0.05f;  ///< Metres of travel for a step, on a pet of size 1.
  float BrushingCleanUnit = 0.5f;   ///< Percent of cleanliness for a step.
  std::int32_t TouchPickingScreenPoint = 512;
  engine::Vec2 TouchPickingMax{45, 45};

  engine::Ref<TouchCommunicationAdjust> _communicationAdjust;
  engine::Ref<TouchCommunicationCamera> _communicationCamera;
  engine::Ref<TouchCommunicationEffects> _communicationEffects;
  engine::Ref<TouchCommunicationCollision> _communicationCollision;
  engine::Ref<TouchCommunicationHumor> _communicationHumor;
  std::vector<engine::Ref<TouchCommunicationReaction>> _communicationReactions;
  engine::Ref<TouchCommunicationHands> _communicationHands;
  engine::Ref<TouchCommunicationAttachment> _communicationAnime;  ///< On the pet, once it has arrived.
  engine::Ref<TouchCommunicationColliderUpdater> _communicationColliderUpdater;
  engine::Ref<TouchCommunicationPicking> _communicationPicking;
  engine::Ref<TouchCommunicationHUD> _communicationHUD;
  engine::Ref<TouchCommunicationVibration> _communicationVibration;
  engine::Ref<TouchCommunicationSound> _communicationSound;
  engine::Ref<TouchPetController> _screen;
  engine::Ref<PetInfo> _statusCard;

  bool _initialized = false;
  engine::Ref<engine::Node> _targetAnimal;
  CollisionModel _collisionAnimal;
  std::shared_ptr<AnimalDataAccessor> _dataAccessor;
  engine::Action _finishNotify;
  bool _isBrush = false;
  bool _isPlayingFirst = false;

  StancePattern _currentStance = StancePattern::STANCE_STAND;
  float _communicationPoint = 0;             ///< How much more the pet asks for. Only the first play ends at 0.
  int _communicationCountinuationCount = 0;  ///< Rewards in a row, wrapped to the rows of `RequestSettings`.
  int _gratificationPoint = 0;               ///< Rewards given.
  int _firstPlayRewards = 0;                 ///< Rewards given in the first session, which it waits for.
  float _humorInterval = 0;                  ///< Gathered since the last lottery or change of stance.
  FirstReward _firstReward = FirstReward::None;
  bool _isPlaying = false;
  bool _shouted = false;        ///< A bark is due.
  bool _isCleanAction = false;  ///< The pet has just become clean.
  bool _isNoiseAnimation = false;
  bool _pauseTouch = false;
  bool _endTouchCommunication = false;

  std::array<engine::Routine, 3> _inputRoutines;
  bool _existTouchPoint = false;
  /// The hands' rays from the camera. The right follows the finger and the left mirrors it.
  engine::Vec3 _leftGyro = engine::kForward;
  engine::Vec3 _rightGyro = engine::kForward;
};

}  // namespace game

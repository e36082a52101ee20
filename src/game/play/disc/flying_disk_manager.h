#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/content/params/disc_params.h"
#include "game/play/disc/flying_disk_class_settings.h"
#include "game/play/toys/catch_toy_animal.h"

namespace game {

class CatchObjectToy_FlyingDisk;
class CatchToyAnimal_FlyingDisk;
class CatchToyCamera;
class CatchToyHUD;
class CatchToyPlayer_FlyingDisk;
struct DiscGameDogsParam;

/// The start places of the pets of one disc play: its child nodes, in order.
class FlyingDiskAnimalLocation final : public engine::Component {
 public:
  /// The child at `index`, clamped to the children there are; none without children.
  engine::Ref<engine::Node> GetLocation(int index) const;
};

/// Flying-disc play of one thrower: the player in free play or in the competition, or one of the competition's rival
/// owners. It takes the pets over as disc catchers, keeps one in focus as the catcher of the next throw and places it
/// ahead of the thrower, decides each throw's success from its distance class and the catcher's disc level, scores a
/// catch by its class, and reports catches and its end. The field is centred on the world origin.
///
/// It sits on the root of the template "FlyingDiskManager" with its thrower and camera driver, the HUD and the start
/// places below; or three times inside the competition's template.
class FlyingDiskManager final : public engine::Component {
 public:
  static constexpr char kBundle[] = "flying_disk_manager";
  static constexpr char kAsset[] = "FlyingDiskManager";
  /// Metres inside the foul circle at which a pulled-back thrower stands.
  static constexpr float kFoulMargin = 0.2f;

  using CatchNotify = engine::Callback<void(FlyingDiskManager&, int)>;
  using FinishNotify = engine::Callback<void(FlyingDiskManager&)>;
  using AddedNotify = engine::Callback<void(engine::Ref<engine::Node>)>;
  using ThrowFinish = CatchToyAnimal::ReturnFinishNotify;

  void Declare(engine::Fields& fields) override;

  std::shared_ptr<const FlyingDiskClassSettings> ClassSettings;
  std::shared_ptr<const DiscSuccessCollectionParamSO> SuccessCollections;
  float AnimalRelativeRange = 1;  ///< Metres from the thrower to the focused catcher's place.
  float FoulRange = 15;           ///< Metres from the origin.
  float WarningFoulRange = 10;

  // For the scene and the competition.

  void StartFlyingDisk(bool game, FinishNotify finishNotify);
  void StartFlyingDisk(bool game, CatchNotify catchNotify, FinishNotify finishNotify);
  void AddFlyingDiskAnimal(engine::Ref<engine::Node> pet, std::shared_ptr<AnimalDataAccessor> record,
                           AddedNotify onAdded = {});
  void AddFlyingDiskAnimal(const CatchToyAnimalData& animal, AddedNotify onAdded = {});
  void AddFlyingDiskAnimal(const std::vector<CatchToyAnimalData>& animals, AddedNotify onAdded = {});
  int GetAnimalCount() const { return static_cast<int>(_toyAnimals.size()); }
  void SetEnemyParameter(std::shared_ptr<const DiscGameDogsParam> record, int level);
  void SetGameDiskIds(std::vector<int> ids) { _gameLotteryDiskIds = std::move(ids); }
  int GetDefaultGameDiskID() const { return _gameLotteryDiskIds.empty() ? 0 : _gameLotteryDiskIds.front(); }
  int LotteryGameDiskID() const;
  void SetGameTutiroal(bool on) { _gameTutorial = on; }
  void RegisterManualQuit(engine::Action quit) { _manualQuit = std::move(quit); }
  void CallManualQuit() const {
    if (_manualQuit) _manualQuit();
  }
  void StartGameToyPlayer();
  void CallTimeLimit();
  void SetOpeningDirection(bool on) { _openingDirection = on; }
  bool IsReadyStart() const { return _isReadyStart; }
  bool IsGame() const { return _isGame; }
  bool IsResetLocation() const { return _isResetLocation; }
  bool IsTimeLimit() const { return _timeLimit; }
  engine::Ref<CatchToyHUD> ToyHUD() const { return _toyHUD; }
  /// End of the competition: the dog sits where it began and the camera looks at it from `cameraPosition` (scaled).
  void SetGameReward(engine::Vec3 cameraPosition, engine::Quat cameraRotation);
  void PlayResultReward(int rank, engine::Ref<engine::Node> trophy);

  // Focus.

  void ChangeFocusAnimal(int amount);
  void ChangePrevFocusAnimal() { ChangeFocusAnimal(-1); }
  void ChangeNextFocusAnimal() { ChangeFocusAnimal(1); }
  engine::Vec3 GetCurrentAnimalBasePosition(engine::Vec3 position, engine::Quat rotation, float scale) const;
  /// From the main camera.
  void SetStandbyPositionToAnimals();
  void SetStandbyPositionToAnimals(engine::Vec3 position, engine::Quat rotation);
  void SetAttentionTransformToAnimals(engine::Ref<engine::Node> attention);

  // For the thrower, in the order of a throw.

  void ThrowToy(engine::Ref<CatchObjectToy_FlyingDisk> disc, float power, ThrowFinish finishNotify);
  CatchObjectToy::RESULTTYPE CalculationSuccessType(float range) const;
  void IncreaseGratificationPoint(const CatchObjectToy& disc);

  // Where the thrower stands.

  void SetResetLocationMode(bool enable);
  void FixedResetLocation();
  void ForceCollectToy(engine::Ref<CatchObjectToy_FlyingDisk> disc);
  void WarningFoulPosition(engine::Ref<CatchObjectToy_FlyingDisk> disc);
  void FoulProcess(engine::Ref<CatchObjectToy_FlyingDisk> disc, engine::Action finish);
  /// Where a thrower pulled back from `position` stands: on the same radius, at most the foul range less the margin.
  engine::Vec3 PulledBack(engine::Vec3 position) const;

 private:
  void Start() override;
  void OnDestroy() override;

  engine::Routine OnAddFlyingDiskAnimal(engine::Ref<engine::Node> pet, std::shared_ptr<AnimalDataAccessor> record,
                                        AddedNotify onAdded);
  engine::Routine ReadyThrowToy(bool game);
  engine::Routine FinishSetlement(bool game);
  engine::Routine OnResetLocationProcess(engine::Ref<CatchObjectToy_FlyingDisk> disc);
  engine::Routine OnFoulProcess(engine::Ref<CatchObjectToy_FlyingDisk> disc, engine::Action finish);
  engine::Routine OnGameAnimalHowl(engine::Ref<engine::Node> pet);
  void CallCatchedEvent(CatchToyAnimal& catcher, CatchObjectToy& disc);
  void CreateAttentionTarget(engine::Vec3 position);
  void ParentAttention();
  void PlaceOn(engine::Node& pet, int index) const;
  bool IsAutoThrower() const;
  std::vector<engine::Ref<CatchToyAnimal_FlyingDisk>> Catchers() const;
  int DogType() const;

  std::vector<engine::Ref<engine::Node>> _toyAnimals;
  std::vector<std::shared_ptr<AnimalDataAccessor>> _toyAccessor;
  int _infoIDs = 0;
  engine::Ref<CatchToyHUD> _toyHUD;
  engine::Ref<CatchToyCamera> _catchToyCamera;
  engine::Ref<CatchToyPlayer_FlyingDisk> _catchToyPlayer;
  engine::Ref<FlyingDiskAnimalLocation> _flyingdiskLocation;
  bool _initialized = false;
  engine::Ref<engine::Node> _baseAttention;
  CatchNotify _catchNotify;
  FinishNotify _finishNotify;
  engine::Action _manualQuit;
  engine::Vec3 _basePosition{0};
  engine::Ref<CatchToyAnimal_FlyingDisk> _currentAnimal;
  int _currentIndex = -1;
  bool _gameTutorial = false;
  bool _isReadyStart = false;
  bool _isResetLocation = true;
  engine::Vec3 _resetLocationPosition{0};
  bool _forceCollectToy = false;
  bool _isGame = false;
  bool _timeLimit = false;
  bool _openingDirection = false;
  engine::Vec3 _initializePosition{0};
  engine::Quat _initializeRotation{1, 0, 0, 0};
  std::shared_ptr<const DiscGameDogsParam> _gameParam;
  int _gameDiskLevel = 15;
  std::vector<int> _gameLotteryDiskIds;
};

}  // namespace game

#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/play/disc/flying_disk_game_command.h"
#include "game/play/toys/catch_toy_animal.h"

namespace engine {
class Template;
}

namespace game {

class CatchToyHUD_FlyingDiskGame;
class FlyingDiskManager;
struct DiscGameDogsParam;
struct DiscGameParam;
struct FlyingDiskGameClass;

/// The timed disc competition of one class in the scene "discdockGame": the player's dog and two rival dogs, each
/// with a thrower and a `FlyingDiskManager` of its own, throw and catch at once. Scored catches add points, the
/// scores are hidden for the last seconds, and at the time-up the player's rank decides the result, the trophy and
/// the champion's achievement. The opening of the three dogs comes first, then perhaps the tutorial, then the
/// count-down.
///
/// It sits on the root of the template "FlyingDiskGameManager" with the three managers and the competition's HUD.
class FlyingDiskGameManager final : public engine::Component, public FlyingDiskGameCommandOwner {
 public:
  static constexpr char kBundle[] = "flying_disk_game_manager";
  static constexpr char kAsset[] = "FlyingDiskGameManager";
  static constexpr int kRivalSlots = 2;
  static constexpr int kClasses = 5;
  /// Ids of a class's rivals: [kRivalIdsPerClass x (class + 1), kRivalIdsPerClass x (class + 2)).
  static constexpr int kRivalIdsPerClass = 1000;

  using Command = FlyingDiskGameCommand;
  struct Rivals {
    std::shared_ptr<const DiscGameDogsParam> weak;
    std::shared_ptr<const DiscGameDogsParam> strong;
  };

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  engine::Ref<FlyingDiskManager> PlayerManager;
  std::array<engine::Ref<FlyingDiskManager>, kRivalSlots> EnemyManagers;
  bool IsResetLocationMode = false;
  int LimitTime = 180;                   ///< Seconds of play.
  int HiddenPointTime = 30;              ///< The scores are hidden once fewer seconds than this are left.
  float TimeupDispTimeMin = 3;           ///< Seconds that "Time's up!" stays at least.
  engine::Vec3 RewardCameraPosition{0};  ///< From the player's dog at the result, in metres at its size.
  engine::Vec3 RewardCameraRotation{0};  ///< Euler degrees.
  engine::Vec3 TrophyPosition{0};
  engine::Vec3 TrophyRotation{0};

  void StartFlyingDiskGame(int gameClass, engine::Action finishNotify);
  void SetFlyingDiskAnimal(const CatchToyAnimalData& player, const std::vector<CatchToyAnimalData>& enemies);
  void SetFlyingDiskAnimal_Player(engine::Ref<engine::Node> dog, std::shared_ptr<AnimalDataAccessor> record);
  void AddFlyingDiskAnimal_Enemy(engine::Ref<engine::Node> dog, std::shared_ptr<AnimalDataAccessor> record);
  void SetEnemyParameter(int slot, std::shared_ptr<const DiscGameDogsParam> record, int level);
  /// Two rivals of different owners from the class's ids; none when the class has no dog. With a single owner the
  /// strong rival is drawn from the whole of the class's dogs.
  static Rivals LotteryEnemyDogs(int gameClass);
  /// The first row of the class's competition settings; classes outside 1 to 4 take the row of class 0.
  static const DiscGameParam* ClassParam(int gameClass);
  /// A disc level drawn from the class's bounds for the rival in `slot`: slot 0 is the weak rival, any other a strong
  /// one. It counts from 0, as the catcher's table does; 0 when the class has no settings.
  static int LotteryRivalLevel(int gameClass, int slot);

  Command& GameCommand() override { return _command; }
  /// The rank of the player's slot 0 among the totals: the rivals with strictly more points.
  static int RankOf(const std::vector<int>& totals);

 private:
  struct Score {
    int slot = 0;
    int points = 0;
  };

  void Start() override;
  void OnDestroy() override;

  engine::Routine OnFlyingDiskGameLoadOpening();
  void FlyingDiskGameStartOpening(std::string bundle);
  void OnOpeningFinished();
  engine::Routine OnStartFlyingDiskGame();
  /// The class's discs, and the entrants' names on the HUD.
  std::vector<int> ShowEntrants();
  /// Clears the round's points and finishes and readies each thrower; an empty rival slot has finished already.
  void ReadyRound(bool tutorial, const std::vector<int>& discIds);
  engine::Routine OnWaitReadyManagers();
  /// The tutorial where it is due, and the countdown.
  engine::Routine OnRoundIntroduction(bool tutorial);
  /// Counts the round's time down every frame until every thrower has finished, and shows the time up for its least
  /// time; or until the player quits.
  engine::Routine OnRoundClock();
  /// The rank, the rewards and the trophy, until the player leaves the result.
  engine::Routine OnRoundResult();
  /// The achievement and the analytics of a finished round.
  static void BookResult(const FlyingDiskGameClass& bound, int rank);
  void ReadyManager(FlyingDiskManager& manager, int slot, bool tutorial, const std::vector<int>& discIds);
  void OnCatch(FlyingDiskManager& manager, int points);
  void OnTrophyLoaded(std::shared_ptr<engine::Template> trophy);
  std::vector<engine::Ref<FlyingDiskManager>> AllManagers() const;

  bool _initialized = false;
  int _currentGameClass = 0;
  engine::Ref<CatchToyHUD_FlyingDiskGame> _toyHUD;
  engine::Action _finishNotify;
  std::array<engine::Ref<engine::Node>, 1 + kRivalSlots> _openingAnimals;
  std::shared_ptr<AnimalDataAccessor> _openingAnimalData;
  std::array<std::shared_ptr<const DiscGameDogsParam>, kRivalSlots> _openingEnemyAnimalData;
  engine::Ref<engine::Node> _mainCamera;
  Command _command;

  // The round in play.
  std::vector<std::pair<const FlyingDiskManager*, Score>> _points;  ///< In order of entry, the player first.
  float _remaining = 0;
  bool _playerFinished = false;
  std::array<bool, kRivalSlots> _enemyFinished{};
  bool _manualQuit = false;
  engine::Ref<engine::Node> _trophy;
  std::string _openingBundle;
};

}  // namespace game

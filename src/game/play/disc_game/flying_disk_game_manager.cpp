/*
 * Runs a timed disc round from its opening to its result as a chain of routines and callbacks.
 * StartFlyingDiskGame loads the opening scene, OnOpeningFinished starts the round, and
 * OnStartFlyingDiskGame readies the throwers, plays the introduction, runs the clock and then
 * either stops at a quit or shows the result. The dogs and rival records must be set before that,
 * because the opening and the HUD read them from members. During play the throwers report through
 * callbacks that write `_points`, the finish flags and `_manualQuit`, which the clock polls. Round
 * slot 0 is the player and slots 1 and 2 the rivals, whereas the rival arrays count from 0.
 */
#include "game/play/disc_game/flying_disk_game_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/master/master.h"
#include "game/content/params/disc_params.h"
#include "game/foundation/debug/debug_log_manager.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/flow/report.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/play/disc/catch_toy_animal_flying_disk.h"
#include "game/play/disc/flying_disk_manager.h"
#include "game/play/disc_game/catch_toy_hud_flying_disk_game.h"
#include "game/play/disc_game/disc_game_opening.h"
#include "game/play/disc_game/flying_disk_game_class.h"
#include "game/progress/tutorial/tutorial.h"
#include "game/save/files/save_data.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(FlyingDiskGameManager);

void FlyingDiskGameManager::Declare(engine::Fields& fields) {
  fields.Required("PlayerManager", PlayerManager);
  // Not required, so a rival slot may be empty; code that reaches a rival manager tests it for
  // null first.
  fields("EnemyManagers", EnemyManagers);
  fields("IsResetLocationMode", IsResetLocationMode);
  fields("LimitTime", LimitTime);
  // May lie above LimitTime. The clock then never crosses it, and the points stay visible to the
  // end.
  fields("HiddenPointTime", HiddenPointTime);
  fields("TimeupDispTimeMin", TimeupDispTimeMin);
  fields("RewardCameraPosition", RewardCameraPosition);
  fields("RewardCameraRotation", RewardCameraRotation);
  fields("TrophyPosition", TrophyPosition);
  fields("TrophyRotation", TrophyRotation);
}

engine::Result<> FlyingDiskGameManager::Validate() const {
  if (LimitTime <= 0)
    return engine::Error{"LimitTime must be above 0 seconds, or the competition ends before it begins"};
  if (TimeupDispTimeMin < 0) return engine::Error{"TimeupDispTimeMin must not be negative"};
  return {};
}

// The HUD is looked up among inactive nodes too, so it may start out hidden. `_initialized`
// releases the routines that wait for it, since a game can be requested before this has run.
void FlyingDiskGameManager::Start() {
  _toyHUD = GetNode().GetInChildren<CatchToyHUD_FlyingDiskGame>(engine::Inactive::Include);
  _initialized = true;
}

// A bundle name still held here means that the opening scene was loaded and not yet unloaded, as
// when the game is left during the opening.
void FlyingDiskGameManager::OnDestroy() {
  if (!_openingBundle.empty()) {
    engine::Scenes::Unload(DiscGameOpening::kScene);
    AssetBundleLoader::UnloadSceneBundle(std::exchange(_openingBundle, {}));
  }
}

// Leaves out empty slots, so callers may dereference each entry without a test. The list is built
// anew on each call, with the player first.
std::vector<engine::Ref<FlyingDiskManager>> FlyingDiskGameManager::AllManagers() const {
  std::vector<engine::Ref<FlyingDiskManager>> managers;
  if (PlayerManager) managers.push_back(PlayerManager);
  for (const auto& enemy : EnemyManagers) {
    if (enemy) managers.push_back(enemy);
  }
  return managers;
}

void FlyingDiskGameManager::SetFlyingDiskAnimal(const CatchToyAnimalData& player,
                                                const std::vector<CatchToyAnimalData>& enemies) {
  SetFlyingDiskAnimal_Player(player._object, player._animalData);
  for (const CatchToyAnimalData& enemy : enemies) AddFlyingDiskAnimal_Enemy(enemy._object, enemy._animalData);
}

// The dog and record are also kept for the opening and the HUD, so the record is copied to the
// member before it is moved on. The failed-catch handler can be attached only once the manager
// hands back the added node, and a node without a catcher gets none.
void FlyingDiskGameManager::SetFlyingDiskAnimal_Player(engine::Ref<engine::Node> dog,
                                                       std::shared_ptr<AnimalDataAccessor> record) {
  if (!PlayerManager) return;
  _openingAnimals[0] = dog;
  _openingAnimalData = record;
  PlayerManager->AddFlyingDiskAnimal(dog, std::move(record), Bind([this](engine::Ref<engine::Node> added) {
                                       const auto catcher = added ? added->Get<CatchToyAnimal_FlyingDisk>() : nullptr;
                                       if (!catcher) return;
                                       catcher->OnFailedCatch = Bind([this] {
                                         if (_toyHUD)
                                           _toyHUD->SetCatchedDistance(0, CatchObjectToy::RESULTTYPE::FAILED, true);
                                         Audio::PlaySE(Audio::GameSE().snd_se_1049);
                                       });
                                     }));
}

// Takes the first rival slot that has a manager without a dog, so the order of calls decides the
// slots. The dog goes to `_openingAnimals[slot + 1]`, as index 0 belongs to the player. When no
// slot is free, the dog is not added.
void FlyingDiskGameManager::AddFlyingDiskAnimal_Enemy(engine::Ref<engine::Node> dog,
                                                      std::shared_ptr<AnimalDataAccessor> record) {
  for (int slot = 0; slot < kRivalSlots; ++slot) {
    const engine::Ref<FlyingDiskManager>& manager = EnemyManagers[slot];
    if (!manager || manager->GetAnimalCount() >= 1) continue;
    _openingAnimals[slot + 1] = dog;
    manager->AddFlyingDiskAnimal(dog, std::move(record));
    return;
  }
}

// `slot` counts rivals from 0 here, and other values are ignored. The record is kept even when the
// slot has no manager, because the opening and the HUD take the rival's name from it.
void FlyingDiskGameManager::SetEnemyParameter(int slot, std::shared_ptr<const DiscGameDogsParam> record, int level) {
  if (slot < 0 || slot >= kRivalSlots) return;
  _openingEnemyAnimalData[slot] = record;
  if (EnemyManagers[slot]) EnemyManagers[slot]->SetEnemyParameter(std::move(record), level);
}

void FlyingDiskGameManager::StartFlyingDiskGame(int gameClass, engine::Action finishNotify) {
  _currentGameClass = gameClass;
  _finishNotify = std::move(finishNotify);
  // Holds the managers in their opening state until OnOpeningFinished releases them, which it does
  // with or without an opening to watch.
  for (const auto& manager : AllManagers()) manager->SetOpeningDirection(true);
  StartRoutine(OnFlyingDiskGameLoadOpening());
}

engine::Routine FlyingDiskGameManager::OnFlyingDiskGameLoadOpening() {
  co_await engine::Until([this] { return _initialized; });
  const auto camera = engine::Camera::Main();
  // Remembered before the additive load, because the opening scene may bring a camera of its own
  // that Camera::Main would return afterwards.
  _mainCamera = camera ? engine::Ref<engine::Node>(camera->GetNode()) : engine::Ref<engine::Node>();
  DebugLogManager::startLoadSceneLog(DiscGameOpening::kScene);
  AssetBundleLoader::LoadSceneAsync(DiscGameOpening::kScene, Bind(&FlyingDiskGameManager::FlyingDiskGameStartOpening),
                                    /*additive=*/true);
}

void FlyingDiskGameManager::FlyingDiskGameStartOpening(std::string bundle) {
  DebugLogManager::endLoadSceneLog(DiscGameOpening::kScene);
  // Stored before the scene is examined, so that the path without a playable opening also unloads
  // it in OnOpeningFinished.
  _openingBundle = std::move(bundle);
  const engine::Ref<engine::Node> tagged = engine::Scenes::FindWithTag(DiscGameOpening::kTag);
  const auto opening = tagged ? tagged->Get<DiscGameOpening>() : nullptr;
  if (!opening || !opening->IsPlayable()) {
    // Without its opening the competition starts as if the opening had been watched.
    engine::LogError("The scene {0} lacks a playable object tagged {1}; the competition starts without its opening",
                     DiscGameOpening::kScene, DiscGameOpening::kTag);
    EventNotifier::Notify(Event::Scene_OnFinishedLoading);
    return OnOpeningFinished();
  }
  // Switched off only after the opening has proved playable; the fallback above keeps the main
  // camera on.
  if (_mainCamera) _mainCamera->SetActive(false);
  opening->Prepare();

  // The opening wants the rivals first and the player last: with two rivals, entries 0 and 1 come
  // from `_openingAnimals` 1 and 2, and entry 2 from `_openingAnimals` 0. A rival without a record
  // keeps the default texts.
  std::vector<DiscGameOpening::Param> params(DiscGameOpening::DOG_CNT);
  for (int slot = 0; slot < kRivalSlots; ++slot) {
    params[slot].dog = _openingAnimals[slot + 1];
    if (const auto& rival = _openingEnemyAnimalData[slot]) {
      params[slot].name = rival->name;
      params[slot].owner = rival->owner;
      params[slot].sex = static_cast<int>(rival->sex);
      params[slot].personal = rival->personal;
    }
  }
  DiscGameOpening::Param& player = params[kRivalSlots];
  player.dog = _openingAnimals[0];
  // A player without a name of their own is "you" to the announcer.
  player.owner = SaveData::PlayerName();
  if (player.owner.empty()) player.owner = TextData::GetText("DiscGameOpening_PlayerOwner");
  if (_openingAnimalData) {
    player.name = _openingAnimalData->data.name;
    player.sex = static_cast<int>(_openingAnimalData->data.sex);
    player.personal = _openingAnimalData->data.personal;
  }
  EventNotifier::Notify(Event::Scene_OnFinishedLoading);
  opening->Play(_currentGameClass, params, Bind(&FlyingDiskGameManager::OnOpeningFinished));
}

// Reached from the opening's end and also directly when there is no playable opening, so each step
// copes with a camera that was never switched and with a bundle name that is empty.
void FlyingDiskGameManager::OnOpeningFinished() {
  for (const auto& manager : AllManagers()) manager->SetOpeningDirection(false);
  const auto inUse = engine::Camera::Main();
  // The camera in use is switched off only if it is another than the remembered one. Without a
  // remembered camera it stays on, so that the view is not left without any.
  if (inUse && _mainCamera && &inUse->GetNode() != _mainCamera.Get()) inUse->GetNode().SetActive(false);
  if (_mainCamera) _mainCamera->SetActive(true);
  if (!_openingBundle.empty()) {
    engine::Scenes::Unload(DiscGameOpening::kScene);
    // The exchange empties the member while passing the name on, so OnDestroy does not unload the
    // same bundle a second time.
    AssetBundleLoader::UnloadSceneBundle(std::exchange(_openingBundle, {}));
  }
  StartRoutine(OnStartFlyingDiskGame());
}

// Enters the thrower in `_points` before starting it, because OnCatch finds a thrower by its
// address there. The slot is captured by value, and the finish callback turns rival slot 1 or 2
// into flag 0 or 1.
void FlyingDiskGameManager::ReadyManager(FlyingDiskManager& manager, int slot, bool tutorial,
                                         const std::vector<int>& discIds) {
  _points.push_back({&manager, {slot, 0}});
  manager.SetGameTutiroal(tutorial);
  manager.SetResetLocationMode(IsResetLocationMode);
  manager.SetGameDiskIds(discIds);
  const FlyingDiskManager::FinishNotify finished = Bind([this, slot](FlyingDiskManager&) {
    if (slot == 0) {
      _playerFinished = true;
    } else {
      _enemyFinished[slot - 1] = true;
    }
  });
  manager.StartFlyingDisk(true, Bind(&FlyingDiskGameManager::OnCatch), finished);
}

// Adds a catch to its thrower's total. Catches by a thrower that is not entered, or that land once
// the clock stands at 0, score nothing.
void FlyingDiskGameManager::OnCatch(FlyingDiskManager& manager, int points) {
  const auto entry = std::ranges::find(_points, &manager, [](const auto& each) { return each.first; });
  if (entry == _points.end() || _remaining <= 0) return;
  entry->second.points += points;
  // The HUD receives the new total, not the gain: catches of 3 and then 5 points send 3 and then
  // 8. A catch worth 0 leaves it alone.
  if (points != 0 && _toyHUD) _toyHUD->AddPoint(entry->second.slot, entry->second.points);
}

// Empty slots are not in the list and so cannot hold up the start; the slowest thrower decides
// when the wait ends.
engine::Routine FlyingDiskGameManager::OnWaitReadyManagers() {
  co_await engine::Until([this] {
    return std::ranges::all_of(AllManagers(), [](const auto& manager) { return manager->IsReadyStart(); });
  });
}

// The main routine of a round. The throwers are readied before the introduction but get
// StartGameToyPlayer only after the countdown, and the clock starts right behind it, so the
// introduction costs no playing time.
engine::Routine FlyingDiskGameManager::OnStartFlyingDiskGame() {
  co_await engine::Until([this] { return _initialized; });
  const FlyingDiskGameClass bound = FlyingDiskGameClass::Of(_currentGameClass);
  const std::vector<int> discIds = ShowEntrants();
  co_await engine::NextFrame();

  const bool tutorial = UserData::PlayTutorial(TutorialType::DiscGame);
  ReadyRound(tutorial, discIds);
  co_await OnWaitReadyManagers();
  co_await OnRoundIntroduction(tutorial);

  if (bound.music) Audio::PlayBGM(Audio::BGM().*bound.music, /*loop=*/false);
  for (const auto& manager : AllManagers()) manager->StartGameToyPlayer();
  co_await OnRoundClock();

  // A quit round ends here: the caller is notified, but there is no rank, reward, trophy or
  // booking.
  if (_manualQuit) {
    if (_toyHUD) {
      const Report shown;
      _toyHUD->ShowManualQuit(shown.Sender());
      co_await shown;
    }
    if (_finishNotify) _finishNotify();
    co_return;
  }
  co_await OnRoundResult();
}

std::vector<int> FlyingDiskGameManager::ShowEntrants() {
  std::vector<int> discIds;
  if (const DiscGameParam* row = ClassParam(_currentGameClass)) {
    // Negative ids mark unused entries: {4, -1, 7} becomes {4, 7}, and the HUD starts with disc 4.
    // With no id left, or no settings for the class, it starts with 0.
    std::ranges::copy_if(row->discIds, std::back_inserter(discIds), [](int id) { return id >= 0; });
  }
  if (_toyHUD) {
    _toyHUD->SetDiskGameClass(_currentGameClass);
    _toyHUD->AddAnimalName(_openingAnimalData ? _openingAnimalData->data.name : std::string());
    _toyHUD->SetFitstSelectId(discIds.empty() ? 0 : discIds.front());
    // A missing rival still adds an empty name, so the names stay in the order of the round's
    // slots.
    for (const auto& rival : _openingEnemyAnimalData) _toyHUD->AddAnimalName(rival ? rival->name : std::string());
  }
  return discIds;
}

// The state is reset before any thrower is started, since their callbacks write to the same
// members and a later reset would wipe an early report.
void FlyingDiskGameManager::ReadyRound(bool tutorial, const std::vector<int>& discIds) {
  _points.clear();
  _playerFinished = false;
  _enemyFinished.fill(false);
  _remaining = static_cast<float>(LimitTime);
  _manualQuit = false;
  // The player is readied first, which makes it the first entry of `_points`; the ranking counts
  // on that.
  if (PlayerManager) {
    PlayerManager->RegisterManualQuit(Bind([this] { _manualQuit = true; }));
    ReadyManager(*PlayerManager, 0, tutorial, discIds);
  }
  for (int slot = 0; slot < kRivalSlots; ++slot) {
    if (EnemyManagers[slot]) {
      ReadyManager(*EnemyManagers[slot], slot + 1, tutorial, discIds);
    } else {
      _enemyFinished[slot] = true;
    }
  }
}

// The throwers stay in tutorial mode, set by ReadyManager, until the tutorial reports its end, and
// only then does the countdown run. Without a HUD there is no countdown and play begins at once.
engine::Routine FlyingDiskGameManager::OnRoundIntroduction(bool tutorial) {
  if (_toyHUD) _toyHUD->SetTimer(_remaining);
  if (tutorial) {
    const Report played;
    Tutorial::Play(TutorialType::DiscGame, played.Sender(), {}, "Button_Minus_HowToPlay");
    co_await played;
    for (const auto& manager : AllManagers()) manager->SetGameTutiroal(false);
  }
  if (_toyHUD) {
    const Report counted;
    _toyHUD->ShowCountdown(counted.Sender());
    co_await counted;
  }
}

// Time running out does not end the loop by itself. The managers are told of the limit, and the
// loop goes on at 0 until each thrower has reported its finish.
engine::Routine FlyingDiskGameManager::OnRoundClock() {
  std::optional<double> timeUpAt;
  while (!(_playerFinished && std::ranges::all_of(_enemyFinished, std::identity()))) {
    float before = _remaining;
    // Setting both values to 0 keeps a quit from matching either crossing below, so neither the
    // final spurt nor the time-up is played before the routine returns.
    if (_manualQuit) before = _remaining = 0;
    _remaining = std::max(before - engine::Time::Delta(), 0.0f);
    if (_toyHUD) {
      // True only in the frame that crosses the mark. With HiddenPointTime at 30, a step from
      // 30.01 to 29.99 hides the points, and the next frame, starting at 29.99, does not do it
      // again.
      if (before >= HiddenPointTime && _remaining < HiddenPointTime) {
        Audio::PlaySE(Audio::GameSE().gameSpurt);
        _toyHUD->HiddenPoints();
      }
      _toyHUD->SetTimer(_remaining);
    }
    // Also true for a single frame: from then on `before` is 0, so the managers are called once
    // and `timeUpAt` keeps its first value.
    if (before > 0 && _remaining <= 0) {
      Audio::PlaySE(Audio::GameSE().gameTimeup);
      for (const auto& manager : AllManagers()) manager->CallTimeLimit();
      if (_toyHUD) _toyHUD->ShowTimeup(true);
      timeUpAt = engine::Time::Now();
    }
    if (_manualQuit) co_return;
    co_await engine::NextFrame();
  }
  // The least time counts from the time-up, not from the last finish. With 3 seconds and a time-up
  // at 100, throwers done at 102 wait until 103 and throwers done at 105 do not wait. If they
  // finish before the time-up, it counts from now.
  const double shownFrom = timeUpAt.value_or(engine::Time::Now());
  co_await engine::Until([this, &shownFrom] { return engine::Time::Now() >= shownFrom + TimeupDispTimeMin; });
  if (_toyHUD) _toyHUD->ShowTimeup(false);
}

// Shows the result in a fixed order: rank, reward poses, HUD rewards, trophy, the player's
// reaction, then the booking. Each awaited report must come before the next step runs.
engine::Routine FlyingDiskGameManager::OnRoundResult() {
  const FlyingDiskGameClass bound = FlyingDiskGameClass::Of(_currentGameClass);
  std::vector<int> totals;
  for (const auto& [manager, score] : _points) totals.push_back(score.points);
  // A tie goes to the player: totals of {10, 10, 12} give rank 1, as only the 12 is above the
  // player's 10. Rank 0 is the win.
  const int rank = PlayerManager && !_points.empty() ? RankOf(totals) : 0;

  if (PlayerManager) PlayerManager->SetGameReward(RewardCameraPosition, engine::Euler(RewardCameraRotation));
  for (const auto& enemy : EnemyManagers) {
    if (enemy) enemy->SetGameReward(engine::Vec3(0), engine::Quat(1, 0, 0, 0));
  }

  if (_toyHUD) {
    const Report shown;
    _toyHUD->ShowRewards(_openingAnimalData, rank, shown.Sender());
    co_await shown;
    _toyHUD->ShowPoints();
  }

  if (rank == 0 && bound.trophy) {
    const Report arrived;
    // The report is sent after OnTrophyLoaded, so `_trophy` is settled when the routine wakes. It
    // is sent for a failed load as well, or the result would wait forever.
    AssetBundleLoader::LoadAssetAsync<engine::Template>(bound.trophy, bound.trophy,
                                                        Bind([this, arrived](std::shared_ptr<engine::Template> trophy) {
                                                          OnTrophyLoaded(std::move(trophy));
                                                          arrived.Send();
                                                        }));
    co_await arrived;
    if (_trophy) {
      _trophy->SetPosition(TrophyPosition);
      _trophy->SetRotation(engine::Euler(TrophyRotation));
    }
  }
  if (PlayerManager) PlayerManager->PlayResultReward(rank, _trophy);
  BookResult(bound, rank);

  if (_command.OnResultExit) _command.OnResultExit();
  // The menu's command, which it sets as the player leaves the result.
  co_await engine::Until([this] { return _command.Exit; });
  // Cleared so that the next result does not leave at once on an old command.
  _command.Exit = false;
  if (_trophy) engine::Destroy(*_trophy);
  if (_finishNotify) _finishNotify();
}

// Wins and played rounds are booked separately, so a won round can count in both. A class that
// sets `achievement` must also set the champion event and counter, and one that sets `playedEvent`
// its counter, because only the first of each group is tested.
void FlyingDiskGameManager::BookResult(const FlyingDiskGameClass& bound, int rank) {
  if (rank == 0 && bound.achievement) {
    UserData::AddAchievementCount(*bound.achievement, 1);
    bound.championEvent();
    (UserData::AnalyticsUserData().*bound.championCounter)(1);
  }
  if (bound.playedEvent) {
    bound.playedEvent();
    (UserData::AnalyticsUserData().*bound.playedCounter)(1);
  }
}

void FlyingDiskGameManager::OnTrophyLoaded(std::shared_ptr<engine::Template> trophy) {
  // A trophy that cannot be had leaves the result to go on without it.
  if (trophy) _trophy = engine::Instantiate(*trophy);
}

}  // namespace game

/*
 * Brings the competition up in steps joined by callbacks: the camera, the choice of pet and
 * rivals, the loading of the dogs, and the manager, which then runs the game. Each step leaves its
 * results in fields for the next one. A missing pet record, rival or manager ends the chain in
 * QuitFlyingDiskGameController, which is also the callback for the end of the game.
 */
#include "game/play/disc_game/flying_disk_game_controller.h"

#include "engine/scene/node.h"
#include "game/content/bundles/multi_loader.h"
#include "game/content/bundles/open_screen.h"
#include "game/content/master/master.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/sound/audio.h"
#include "game/pet/dress/dressed_loader.h"
#include "game/play/disc_game/dressed_dogs.h"
#include "game/play/disc_game/flying_disk_game_manager.h"
#include "game/play/toys/field_camera.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(FlyingDiskGameController);

void FlyingDiskGameController::Start() {
  // Held in a field so that the loader outlives this call.
  _batch = std::make_unique<MultiLoader>();
  ReadyFieldCamera(*_batch, *this, Bind(&FlyingDiskGameController::ReadyDiskGame));
}

void FlyingDiskGameController::ReadyDiskGame() {
  const auto arg = SceneManagement::GetSceneArg<SceneManagement::DiscGameScenArg>();
  // Without a scene argument the first room place and class 0 are used.
  _roomIndex = arg ? arg->targetAnimalRoomIndex : 0;
  _gameClass = arg ? arg->flyingDiscClass : 0;

  std::vector<AnimalUtils::DressedLoader::Param> requests;
  _animal = TakeRoomPet(_roomIndex);
  if (!_animal) {
    const auto record = UserData::GetInRoomAnimalData(_roomIndex);
    if (!record) {
      engine::LogError("The disc competition has no pet at the room's place {0}; it goes home", _roomIndex);
      return QuitFlyingDiskGameController();
    }
    // The pet's request must come before those of the rivals, since OnDogsLoaded tells the dogs
    // apart by order alone.
    requests.push_back(DressedPet(record->data));
  }

  const FlyingDiskGameManager::Rivals rivals = FlyingDiskGameManager::LotteryEnemyDogs(_gameClass);
  if (!rivals.weak || !rivals.strong) return QuitFlyingDiskGameController();
  _enemyParams = {rivals.weak, rivals.strong};
  for (const auto& rival : _enemyParams) requests.push_back(DressedRival(*rival));

  for (int slot = 0; slot < std::ssize(_enemyLevels); ++slot) {
    // Slot 0 is the weak rival and slot 1 the strong one, the same order as in _enemyParams and
    // _enemyAnimals.
    _enemyLevels[slot] = FlyingDiskGameManager::LotteryRivalLevel(_gameClass, slot);
  }
  AnimalUtils::DressedLoader().Load(std::move(requests), Bind(&FlyingDiskGameController::OnDogsLoaded));
}

void FlyingDiskGameController::OnDogsLoaded(std::vector<engine::Ref<engine::Node>> dogs) {
  size_t next = 0;
  // If the pet was loaded here, the list is pet, weak, strong; if it was taken from the room, the
  // list starts with the weak rival. A shorter list leaves the last dogs empty.
  if (!_animal && next < dogs.size()) _animal = dogs[next++];
  for (auto& enemy : _enemyAnimals) {
    if (next < dogs.size()) enemy = dogs[next++];
  }
  StartFlyingDiskGame(_roomIndex, _gameClass);
}

void FlyingDiskGameController::StartFlyingDiskGame(int roomIndex, int gameClass) {
  _roomIndex = roomIndex;
  _gameClass = gameClass;
  Audio::StopBGM();
  OpenScreen<FlyingDiskGameManager>(FlyingDiskGameManager::kBundle, FlyingDiskGameManager::kAsset,
                                    Bind(&FlyingDiskGameController::OnManagerMade));
}

void FlyingDiskGameController::OnManagerMade(FlyingDiskGameManager* manager) {
  _manager = manager;
  if (!_manager) return QuitFlyingDiskGameController();
  std::vector<CatchToyAnimalData> rivals;
  for (int i = 0; i < FlyingDiskGameManager::kRivalSlots; ++i) {
    // A rival has no save record, so it gets null where the player's dog gets its accessor.
    rivals.emplace_back(_enemyAnimals[i], nullptr);
    _manager->SetEnemyParameter(i, _enemyParams[i], _enemyLevels[i]);
  }
  _manager->SetFlyingDiskAnimal(CatchToyAnimalData(_animal, UserData::GetInRoomAnimalData(_roomIndex)), rivals);
  // Comes last, after the manager has been given the dogs and the rivals' parameters.
  _manager->StartFlyingDiskGame(_gameClass, Bind(&FlyingDiskGameController::QuitFlyingDiskGameController));
}

// The span holds one node, so only the player's dog is handed on, not the rivals.
void FlyingDiskGameController::QuitFlyingDiskGameController() { GoHome({&_animal, 1}); }

}  // namespace game

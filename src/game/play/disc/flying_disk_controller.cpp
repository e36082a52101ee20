/*
 * Brings free disc play up in steps, each started by the callback of the one before: field camera,
 * pets, manager, then play. `_animals` keeps one slot for each pet in the room throughout, so an
 * index means the same pet in the save data and here. When play ends, or the manager cannot be
 * made, everything leads to GoHome.
 */
#include "game/play/disc/flying_disk_controller.h"

#include "engine/scene/node.h"
#include "game/content/bundles/multi_loader.h"
#include "game/content/bundles/open_screen.h"
#include "game/foundation/sound/audio.h"
#include "game/play/disc/catch_toy_animal_flying_disk.h"
#include "game/play/disc/flying_disk_manager.h"
#include "game/play/toys/catch_toy_hud.h"
#include "game/play/toys/field_camera.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(FlyingDiskController);

void FlyingDiskController::Start() {
  _batch = std::make_unique<MultiLoader>();
  ReadyFieldCamera(*_batch, *this, Bind(&FlyingDiskController::ReadyDisk));
}

void FlyingDiskController::ReadyDisk() {
  const std::vector<int> ids = UserData::GetInRoomAnimalIds();
  _animals.assign(ids.size(), {});
  _missing.clear();
  std::vector<AnimalUtils::Loader::Param> requests;
  for (int j = 0; j < std::ssize(ids); ++j) {
    _animals[j] = TakeRoomPet(j);
    if (_animals[j]) continue;
    const auto record = UserData::GetAnimalData(ids[j]);
    // A pet without a record keeps an empty slot, which the later loops skip.
    if (!record) continue;
    _missing.push_back(j);
    requests.push_back({record->data.animal, record->data.typeInAnimal, record->data.color});
  }
  if (requests.empty()) return StartFlyingDisk();
  _loader = std::make_unique<AnimalUtils::Loader>();
  _loader->LoadAnimalsAsync(std::move(requests), Bind(&FlyingDiskController::OnAnimalsLoaded));
}

void FlyingDiskController::OnAnimalsLoaded() {
  // Request k belongs to slot `_missing[k]`. If only the second of three pets had to be loaded,
  // `_missing` is {1} and the loader's pet 0 goes into slot 1.
  for (int k = 0; k < std::ssize(_missing); ++k) _animals[_missing[k]] = _loader->Instantiate(k);
  StartFlyingDisk();
}

void FlyingDiskController::StartFlyingDisk() {
  OpenScreen<FlyingDiskManager>(FlyingDiskManager::kBundle, FlyingDiskManager::kAsset,
                                Bind(&FlyingDiskController::OnManagerMade));
}

void FlyingDiskController::OnManagerMade(FlyingDiskManager* manager) {
  Audio::PlayBGM(Audio::BGM().disc, true);
  _manager = manager;
  if (!_manager) return QuitFlyingDiskController();
  // Play may be started before the pets are added, as the manager waits until the first catcher is
  // ready.
  _manager->StartFlyingDisk(false, Bind([this](FlyingDiskManager&) { QuitFlyingDiskController(); }));
  for (int i = 0; i < std::ssize(_animals); ++i) {
    if (!_animals[i]) continue;
    _manager->AddFlyingDiskAnimal(_animals[i], UserData::GetInRoomAnimalData(i), Bind(&FlyingDiskController::OnAdded));
  }
}

void FlyingDiskController::OnAdded(engine::Ref<engine::Node>) {
  // Runs once for each pet added and goes over all of them; those without the disc move yet are
  // passed over and get their turn on a later call. Setting the callback again on the others
  // changes nothing.
  for (const engine::Ref<engine::Node>& pet : _animals) {
    const auto catcher = pet ? pet->Get<CatchToyAnimal_FlyingDisk>() : engine::Ref<CatchToyAnimal_FlyingDisk>();
    if (!catcher) continue;
    catcher->OnFailedCatch = Bind([this] {
      if (_manager && _manager->ToyHUD()) {
        _manager->ToyHUD()->SetCatchedDistance(0, CatchObjectToy::RESULTTYPE::FAILED, true);
      }
      Audio::PlaySE(Audio::GameSE().snd_se_1050);
    });
  }
}

void FlyingDiskController::QuitFlyingDiskController() { GoHome(_animals); }

}  // namespace game

#include "game/walk/setup/walkway_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/sound/audio.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/body/animal_utils.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"
#include "game/walk/setup/walkway_manager.h"

namespace game {
namespace {

std::shared_ptr<AnimalDataAccessor> RoomPetRecord(int index) {
  const std::vector<int> ids = UserData::GetInRoomAnimalIds();
  return index >= 0 && index < std::ssize(ids) ? UserData::GetAnimalData(ids[index]) : nullptr;
}

}  // namespace

ENGINE_COMPONENT(WalkwayController);

void WalkwayController::Start() {
  constexpr float kNearClip = 0.01f;
  if (const auto camera = engine::Camera::Main()) camera->nearClip = kNearClip;
  const auto arg = SceneManagement::GetSceneArg<SceneManagement::WalkWaySceneArg>();
  _roomIndex = arg ? arg->targetAnimalRoomIndex : 0;
  const auto& inRoom = AnimalUtils::_inRoomAnimals;
  if (_roomIndex >= 0 && _roomIndex < std::ssize(inRoom) && inRoom[_roomIndex]) {
    _animal = inRoom[_roomIndex];
    if (const auto body = _animal->Get<AnimalController>()) body->SetEnabled(true);
    return StartWalkway(_roomIndex);
  }
  const auto record = RoomPetRecord(_roomIndex);
  if (!record) return QuitWalkwayController();
  _animal = engine::Node::Create("Animal");
  _loader = std::make_unique<AnimalUtils::Loader>();
  _loader->LoadAnimalsAsync({{record->data.animal, record->data.typeInAnimal, record->data.color}},
                            Bind(&WalkwayController::OnAnimalLoaded));
}

void WalkwayController::OnAnimalLoaded() {
  if (_animal) engine::Destroy(*_animal);
  _animal = _loader->Instantiate(0);
  if (_animal) {
    _animal->SetPosition(engine::Vec3(0));
    _animal->SetRotation(engine::Quat(1, 0, 0, 0));
  }
  StartWalkway(_roomIndex);
}

void WalkwayController::StartWalkway(int roomIndex) {
  _roomIndex = roomIndex;
  AssetBundleLoader::LoadAssetAsync<engine::Template>("walkway_manager", "WalkwayManager",
                                                      Bind(&WalkwayController::OnManagerLoaded));
}

void WalkwayController::OnManagerLoaded(std::shared_ptr<engine::Template> manager) {
  const auto walk = manager ? engine::Instantiate(*manager).Get<WalkwayManager>() : nullptr;
  if (walk) {
    walk->StartWalkway(_animal, RoomPetRecord(_roomIndex), "", -1, -1, Bind(&WalkwayController::QuitWalkwayController));
  } else {
    QuitWalkwayController();
  }
  Audio::PlayBGM(Audio::BGM().walk, true);
}

void WalkwayController::QuitWalkwayController() {
  if (std::exchange(_quitting, true)) return;
  if (_animal) {
    if (const auto body = _animal->Get<AnimalController>()) body->SetEnabled(false);
  }
  SceneManagement::LoadRoomScene({});
  UserData::DoAutoSave();
}

}  // namespace game

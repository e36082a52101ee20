/*
 * Gets the room's pet on screen and passes it to the walk's manager, one callback after another. A
 * pet taken from the room goes straight to StartWalkway; otherwise its saved record is loaded and
 * OnAnimalLoaded joins the same path. Both rely on `_roomIndex`, with which OnManagerMade looks up
 * the saved data again. A missing record, a missing manager and the walk's own end all lead to
 * QuitWalkwayController.
 */
#include "game/walk/setup/walkway_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/content/bundles/open_screen.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/sound/audio.h"
#include "game/pet/body/animal_utils.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"
#include "game/walk/setup/walkway_manager.h"

namespace game {

ENGINE_COMPONENT(WalkwayController);

void WalkwayController::Start() {
  constexpr float kNearClip = 0.01f;
  if (const auto camera = engine::Camera::Main()) camera->nearClip = kNearClip;
  const auto arg = SceneManagement::GetSceneArg<SceneManagement::WalkWaySceneArg>();
  _roomIndex = arg ? arg->targetAnimalRoomIndex : 0;
  _animal = TakeRoomPet(_roomIndex);
  if (_animal) return StartWalkway(_roomIndex);
  const auto record = UserData::GetInRoomAnimalData(_roomIndex);
  if (!record) return QuitWalkwayController();
  _animal = engine::Node::Create("Animal");
  // The loader is a member because the load ends after Start has returned, and OnAnimalLoaded
  // still instantiates from it.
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
  // This also runs when nothing was instantiated: the manager then gets a null pet, gives up and
  // calls QuitWalkwayController.
  StartWalkway(_roomIndex);
}

void WalkwayController::StartWalkway(int roomIndex) {
  _roomIndex = roomIndex;
  OpenScreen<WalkwayManager>(WalkwayManager::kBundle, WalkwayManager::kAsset, Bind(&WalkwayController::OnManagerMade));
}

void WalkwayController::OnManagerMade(WalkwayManager* walk) {
  if (walk) {
    walk->StartWalkway(_animal, UserData::GetInRoomAnimalData(_roomIndex), "", -1, -1,
                       Bind(&WalkwayController::QuitWalkwayController));
  } else {
    QuitWalkwayController();
  }
  Audio::PlayBGM(Audio::BGM().walk, true);
}

void WalkwayController::QuitWalkwayController() { GoHome({&_animal, 1}); }

}  // namespace game

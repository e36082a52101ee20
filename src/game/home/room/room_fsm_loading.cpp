/*
 * Brings the room up in stages: patterns, fixtures and the common scene, then the furniture, then
 * the animals together with the menu template. Each stage is asynchronous and requests the next
 * from its completion callback. Animals kept from an earlier room are reused if all of them still
 * exist; otherwise they are loaded and dressed anew. Both ways meet in StartFirstState, which goes
 * on to the title, the tutorial or the free room.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/content/bundles/required_assets.h"
#include "game/foundation/cameras/view_cameras.h"
#include "game/foundation/debug/debug_log_manager.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/overlays/loading.h"
#include "game/home/decor/room_change_util.h"
#include "game/home/placement/interior_util.h"
#include "game/home/room/room_fsm.h"
#include "game/menus/main_menu/menu_controller.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/body/animal_loader.h"
#include "game/pet/cameras/camera_collider.h"
#include "game/pet/dress/coat_pattern.h"
#include "game/pet/dress/dress_changer.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/progress/tutorial/room_tutorial.h"
#include "game/progress/tutorial/simple_tutorial.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/room_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

constexpr char kCommonScene[] = "RoomCommon";
constexpr char kMenuBundle[] = "ui_main_menu";
constexpr char kMenuAsset[] = "UIMainMenu";

/// Makes a copy of the template and hands it on. The room does without one that is missing.
void LoadCopy(MultiLoader& batch, const char* bundle, const char* asset, engine::Callback<void(engine::Node&)> setUp) {
  batch.Load<engine::Template>(bundle, asset, engine::Unowned([setUp](std::shared_ptr<engine::Template> original) {
                                 if (original && setUp) setUp(engine::Instantiate(*original));
                               }));
}

}  // namespace

void RoomFSM::InitLoadRoom() {
  const RoomChangeUtil patterns;
  // If patterns are not enabled, this stage is skipped as a whole, including the fixtures and the
  // common scene.
  if (!patterns.Enable()) return SetNextState(States::LoadInterior);

  const std::vector<int>& patternIds = UserData::GetUserData().GetActiveRoom()->roomPatternIds;
  // The position in the list is the target: the id at index 0 goes to the Target with value 0, and
  // so on. Reordering the enum would put saved patterns on the wrong surfaces.
  for (int slot = 0; slot < std::ssize(patternIds); ++slot) {
    patterns.ChangePattern(static_cast<RoomChangeUtil::Target>(slot), patternIds[slot]);
  }
  MultiLoader batch;
  LoadFixtures(batch);
  batch.LoadAnywhere(Bind(&RoomFSM::LoadRoomCommon));
  batch.OnLoaded(Bind([this] { SetNextState(States::LoadInterior); }));
  batch.Start();
}

void RoomFSM::LoadFixtures(MultiLoader& batch) {
  LoadCopy(batch, CameraCollider::kBundle, CameraCollider::kAsset, Bind([this](engine::Node& collider) {
             _cameraCollider = collider.Get<CameraCollider>();
             _cameraCollider->SetParent(_camera->GetNode());
           }));
  LoadCopy(batch, "spawn_points", "SpawnPoints", Bind([this](engine::Node& markers) {
             // Position and rotation are copied out, so the marker nodes can be destroyed right
             // after the loop.
             for (const NodeRef& point : markers.Get<SpawnPoints>()->Points()) {
               _spawnPoints.push_back({point->Position(), point->Rotation()});
             }
             engine::Destroy(markers);
           }));
  LoadCopy(batch, "ui_short_loading", "UIShortLoading",
           Bind([](engine::Node& wipe) { wipe.Get<ShortLoading>()->Init(); }));
}

void RoomFSM::LoadRoomCommon(engine::Action done) {
  // The scene callback receives only the bundle name, so the batch's action is parked in a member
  // until OnLoadedRoomCommon runs it.
  _onRoomCommonLoaded = std::move(done);
  DebugLogManager::startLoadSceneLog(kCommonScene);
  AssetBundleLoader::LoadSceneAsync(kCommonScene, Bind(&RoomFSM::OnLoadedRoomCommon), /*additive=*/true);
}

void RoomFSM::OnLoadedRoomCommon(std::string bundle) {
  _room_common_asset_bundle_name = std::move(bundle);
  // The fixed viewpoints wait, switched off, for the view mode.
  for (const NodeRef& mount : engine::Scenes::FindAllWithTag("RoomCamera")) {
    _roomCameras.push_back(mount->GetInChildren<RoomCameraController>());
    _roomCameras.back()->GetNode().SetActive(false);
  }
  DebugLogManager::endLoadSceneLog(kCommonScene);
  // The member is emptied before the action runs, so the action cannot be run twice, and a new
  // load started from within it could store its own.
  std::exchange(_onRoomCommonLoaded, {})();
}

void RoomFSM::InitLoadInterior() {
  InteriorUtil::ArrangementInteriors(UserData::GetUserData().GetActiveRoom()->interiorIds,
                                     Bind([this](InteriorUtil::Furniture furniture) {
                                       _interiorList = std::move(furniture);
                                       SetNextState(States::LoadAnimals);
                                     }));
}

void RoomFSM::InitLoadAnimals() {
  const std::vector<NodeRef>& kept = AnimalUtils::_inRoomAnimals;
  const auto exists = [](const NodeRef& pet) { return static_cast<bool>(pet); };
  // All or nothing: with two pets expected and one kept node destroyed, the count is 1 and both
  // are loaded anew.
  std::ranges::count_if(kept, exists) == _animalCnt ? ShowKeptAnimals() : LoadNewAnimals();
}

/// They still wear their clothes and their pattern.
void RoomFSM::ShowKeptAnimals() {
  _animals = AnimalUtils::_inRoomAnimals;
  for (int i = 0; i < _animalCnt; ++i) {
    BodyAt(i)->SetEnabled(true);
    BodyAt(i)->RemoveBasicCollar();
    PlaceAtSpawnPoint(i);
  }
  MultiLoader batch;
  // The bodies are already there, so the menu template is the only thing left to load.
  LoadMainMenu(batch);
  batch.OnLoaded(Bind(&RoomFSM::StartFirstState));
  batch.Start();
}

void RoomFSM::LoadNewAnimals() {
  std::vector<AnimalUtils::Loader::Param> requests;
  // Request i belongs to pet i. OnLoadedAnimals instantiates by the same index, so no pet may be
  // skipped here.
  for (int i = 0; i < _animalCnt; ++i) {
    const AnimalSaveData& pet = PetDataAt(i)->data;
    requests.push_back({pet.animal, pet.typeInAnimal, pet.color});
  }
  // Held in a member because OnLoadedAnimals still instantiates from it; FinLoadAnimals lets it go
  // when the state ends.
  _animalLoader = std::make_shared<AnimalUtils::Loader>();
  MultiLoader batch = _animalLoader->PrepareLoadAnimalsAsync(requests, Bind(&RoomFSM::OnLoadedAnimals));
  LoadMainMenu(batch);
  DressChanger::LoadBlendShader(batch,
                                Bind([this](std::shared_ptr<engine::Shader> shader) { _cs = std::move(shader); }));
  batch.Start();
}

void RoomFSM::LoadMainMenu(MultiLoader& batch) {
  // Only the template is stored here. StartFirstState checks it for null and CreateMainMenuUI
  // makes the menu from it.
  batch.Load<engine::Template>(kMenuBundle, kMenuAsset, Bind([this](TemplatePtr menu) { _mainUi = menu; }));
}

void RoomFSM::OnLoadedAnimals() {
  for (int i = 0; i < _animalCnt; ++i) {
    const NodeRef pet = _animals.emplace_back(_animalLoader->Instantiate(i));
    // A missing body ends the chain with the report: no accessories are loaded and StartFirstState
    // is not reached.
    if (!pet) {
      const AnimalSaveData& record = PetDataAt(i)->data;
      return AnimalUtils::Loader::ReportMissing({record.animal, record.typeInAnimal});
    }
    // Keeps the node alive when scenes change, which is what lets a later InitLoadAnimals find it
    // in _inRoomAnimals.
    pet->KeepAcrossScenes();
    PlaceAtSpawnPoint(i);
  }
  // Stored only once every pet has a body, so a load that stops halfway does not leave a partial
  // list for the next room. The lines below need at least one animal.
  AnimalUtils::_inRoomAnimals = _animals;
  LoadStencils(_animals.front(), PetDataAt(0)->data.stencilData);
  LoadAccessories();
}

void RoomFSM::LoadAccessories() {
  // Takes the shader out of _cs. Each step below captures its own copy of the loader, so it
  // outlives this function.
  const DressChanger::Loader wardrobe(std::exchange(_cs, {}), /*validCounter=*/false);
  MultiLoader batch;
  for (int i = 0; i < _animalCnt; ++i) {
    batch.LoadAnywhere(
        Bind([this, wardrobe, i](engine::Action done) { wardrobe.LoadClothData(BodyAt(i), *PetDataAt(i), done); }));
  }
  batch.OnLoaded(Bind(&RoomFSM::StartFirstState));
  batch.Start();
}

void RoomFSM::FinLoadAnimals() {
  _animalLoader.reset();
  EventNotifier::Notify(Event::Scene_OnFinishedLoading);
}

void RoomFSM::StartFirstState() {
  // Checked here because both the kept and the new animals pass this point, and CreateMainMenuUI
  // dereferences the template without a test.
  if (!_mainUi) return ReportDamagedContent(kMenuBundle, kMenuAsset);

  // The very first pet stays where it is put, for the tutorial.
  for (int i = 0; !_firstRoom && i < _animalCnt; ++i) {
    const PetData pet = PetDataAt(i);
    AnimalThinkBase::AttachThink(_animals[i], pet);
    BodyAt(i)->SetVoiceParam(pet->data.id, pet->data.animal, pet->data.voiceIndex);
    BodyAt(i)->SetIgnoreAlphaSetting(true);  // Solid again, whatever the last scene left.
    BodyAt(i)->SetIgnoreAlphaSetting(false);
  }
  // The title comes before the first-room check, so a start from the title goes there even when
  // _firstRoom is set.
  if (_fromTitle) return SetNextState(States::TitleLogo);
  _firstRoom ? SetNextState(States::Tutorial) : StartFree();
}

void RoomFSM::StartFree() {
  SetNextState(States::Free);
  // InitFree uses _mainMenu without a null check, so the menu must exist by the time that state
  // begins. The order here relies on SetNextState only requesting the change.
  CreateMainMenuUI();
  if (!_tutorial) PlayRoomBGM(/*draw=*/true);
}

void RoomFSM::InitTitleLogo() {
  ShowDirt();
  StartAnimalCamera();  // The puppy is what the title shows.
}

void RoomFSM::ExecTitleLogo() {
  // Polled until _finishTitle is set; until then the menu does not exist.
  if (!_finishTitle) return;
  SetNextState(States::Free);
  CreateMainMenuUI();
}

void RoomFSM::InitTutorial() {
  // The flags end separately: the first-touch step started by InitFree clears _tutorial,
  // InitTutorial2nd clears _tutorial2nd. While either is set, InitFree does not register the back
  // key.
  _tutorial = true;
  _tutorial2nd = true;
  RoomTutorial& welcome = engine::Node::Create("Tutorial").Add<RoomTutorial>();
  welcome.AnimalName = PetDataAt(0)->data.name;
  welcome.OnFinished = Bind(&RoomFSM::StartFree);
  StartAnimalCamera();
  // Started here because StartFree, which follows the welcome, skips the music while _tutorial is
  // set.
  PlayRoomBGM(/*draw=*/true);
}

void RoomFSM::InitTutorial2nd() {
  StartAnimalCamera();
  // Cleared before the message plays, so that the return to Free afterwards can register the back
  // key.
  _tutorial2nd = false;
  SimpleTutorial::Play(TutorialMessage::Type::RoomFinish, Bind(&RoomFSM::ReturnToMenu));
}

}  // namespace game

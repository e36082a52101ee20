/*
 * Sets up and takes down the room's state machine, and holds the pet, camera and music helpers
 * that its states share. `Init` reads the pets of the active room, records the camera's pose and
 * subscribes to the menu windows; if a pet's record is missing, it begins a scene switch instead.
 * It does not fill `_animals`, so the helpers that look up a node there accept an index past its
 * end. `Terminate` parks the pets rather than destroying them, because they outlive the scene.
 */
#include "game/home/room/room_fsm.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/cameras/animal_camera_controller.h"
#include "game/foundation/dialogs/exit_question.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/util/app_utils.h"
#include "game/home/kennel/kennel_controller.h"
#include "game/home/room/room_controller.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/room_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

constexpr float kNearClip = 0.01f;
/// Where a pet waits, out of sight, for the next scene.
constexpr float kParkingHeight = -10000;

/// For a save whose active room is empty: on to a room that has a pet, or else to the kennel for one.
void LeaveEmptyRoom(const RoomController::SceneArg& arg) {
  for (const auto& room : UserData::GetRoomDatas()) {
    if (!room->InRoomAnimalData()) continue;
    // Set before the load, so that the scene opens on the room that was found. The argument is
    // passed on whole, which keeps the title and tutorial flags.
    UserData::GetUserData().data.activeRoomId = room->id;
    return SceneManagement::LoadRoomScene(arg);
  }
  SceneManagement::LoadFirstKennelScene(KennelController::SceneArg{arg._fromTitle, {}});
}

}  // namespace

RoomFSM::RoomFSM() {
  // Names every value of `RoomStates` in the enum's order; a new state has to be added in both
  // places.
  FSM_BIND_STATES(LoadRoom, LoadInterior, LoadAnimals, TitleLogo, Tutorial, Tutorial2nd, TutorialNotice, LoginBonus,
                  TouchCommunication, Meal, Water, ThrowToy, Feather, Shopping, Traning, Hotel, FosterParent, House,
                  Animal, Free, InfoAtFree, InfoStorageOver, Camera, Save);
}

bool RoomFSM::Init() {
  // A scene opened without an argument gets both flags false: no title logo to wait for and no
  // first visit.
  const auto arg = SceneManagement::GetSceneArg<RoomController::SceneArg>().value_or(RoomController::SceneArg());
  _animalIds = UserData::GetInRoomAnimalIds();
  _animalCnt = static_cast<int>(_animalIds.size());
  for (int i = 0; i < _animalCnt; ++i) {
    const PetData pet = PetDataAt(i);
    // One id without a record is enough to stop. Returning here, before the camera and the
    // listeners are touched, leaves nothing of this machine behind in them.
    if (!pet) {
      LeaveEmptyRoom(arg);
      return false;
    }
    (pet->data.animal == Animal::Cat ? _existCat : _existDog) = true;
  }

  _camera = engine::Camera::Main();
  _camera->fieldOfView = FOV_IN_ROOM;
  _camera->nearClip = kNearClip;
  // Taken before a follow camera can move the main camera; `ShowWholeRoom` returns to this pose.
  _initCameraPos = _camera->GetNode().Position();
  _initCameraRot = _camera->GetNode().Rotation();

  _fromTitle = arg._fromTitle;
  _firstRoom = arg._fromFirstKennel;
  if (_fromTitle) EventNotifier::AddListener(Event::Scene_OnFinishedTitleLogo, Bind(&RoomFSM::OnFinishTitle));
  EventNotifier::AddListener(Event::UI_OnOutCommCommandWindow, Bind(&RoomFSM::OnOutCommCommandWindow));
  EventNotifier::AddListener(Event::UI_OnOutGoOutCommandWindow, Bind(&RoomFSM::OnGoOutCommandWindow));
  EventNotifier::AddListener(Event::UI_OnOutShopCommandWindow, Bind(&RoomFSM::OnOutShopCommandWindow));
  EventNotifier::AddListener(Event::UI_OnOutPetSetCommandWindow, Bind(&RoomFSM::OnOutPetSetCommandWindow));
  EventNotifier::AddListener(Event::UI_OnOutHoseSetCommandWindow, Bind(&RoomFSM::OnOutHouseSetCommandWindow));
  EventNotifier::AddListener(Event::UI_OnPressedSaveButton, Bind(&RoomFSM::UI_OnPressedSaveButton));
  EventNotifier::AddListener(Event::UI_OnPressedCallButton, Bind(&RoomFSM::UI_OnPressedCallButton));
  EventNotifier::AddListener(Event::UI_OnPressedViewModeButton, Bind(&RoomFSM::UI_OnPressedViewModeButton));

  _discGameBeginnerRewardTicket = engine::Random::Range(0, static_cast<int>(TicketType::Count));
  return true;
}

/// The listeners go with the machine. The back-key handler has no owner, so it must be taken off.
void RoomFSM::Terminate() {
  AndroidBackKey::Remove(ExitApplication);
  for (int i = 0; i < std::ssize(_animals); ++i) {
    const NodeRef pet = _animals[i];
    if (!pet) continue;
    // The mind goes first, then the body is disabled, so that nothing steers the pet while it is
    // parked.
    AnimalThinkBase::DetachThink(pet);
    if (const auto body = BodyAt(i)) {
      body->SetEnabled(false);
      body->SetIgnoreAlphaSetting(true);
    }
    // Only the height changes: a pet at (2, 0, 3) waits at (2, -10000, 3).
    pet->SetPosition({pet->Position().x, kParkingHeight, pet->Position().z});
  }
  // The name is empty if the room was left before its common bundle was recorded; there is nothing
  // to unload then.
  if (!_room_common_asset_bundle_name.empty()) AssetBundleLoader::UnloadSceneBundle(_room_common_asset_bundle_name);
}

void RoomFSM::PlayRoomBGM(bool draw) {
  // Without a draw, or with an empty track list, the clip stays as it was. It is static, so it
  // survives a change of scene, and after `PlayTitleBGM` it is the title's track that comes back.
  if (draw && !Audio::BGM().room.empty()) _roomBGM = AppUtils::RandomValue(Audio::BGM().room);
  Audio::PlayBGM(_roomBGM);
}

void RoomFSM::PlayTitleBGM() {
  _roomBGM = Audio::BGM().title;
  Audio::PlayBGM(_roomBGM);
}

RoomFSM::NodeRef RoomFSM::SelectedPet() const {
  return _animalSelectIndex < std::ssize(_animals) ? _animals[_animalSelectIndex] : NodeRef();
}

// Unlike the node lookups, this does not check the index, which must lie within `_animalIds`.
RoomFSM::PetData RoomFSM::PetDataAt(int index) const { return UserData::GetAnimalData(_animalIds[index]); }

engine::Ref<AnimalController> RoomFSM::BodyAt(int index) const {
  // Callers may count up to `_animalCnt` while `_animals` is still shorter, so a missing entry
  // gives an empty reference.
  if (index >= std::ssize(_animals) || !_animals[index]) return {};
  return _animals[index]->Get<AnimalController>();
}

void RoomFSM::PlaceAtSpawnPoint(int index) const {
  // A pet with no spawn point of its own stays where it is: with two points, index 2 is left
  // alone.
  if (index < std::ssize(_spawnPoints) && _animals[index]) _spawnPoints[index].Place(*_animals[index]);
}

void RoomFSM::StartAnimalCamera() {
  const NodeRef pet = SelectedPet();
  if (!pet) return;
  AnimalCameraController::Follow(_animalCamera, pet, _camera);
  _camera->fieldOfView = FOV_IN_ROOM;
}

void RoomFSM::StopAnimalCamera() {
  if (_animalCamera) _animalCamera->Terminate();
}

void RoomFSM::ShowWholeRoom() {
  // The follow camera has to let go first, or it could move the camera away from the restored
  // pose.
  StopAnimalCamera();
  _camera->GetNode().SetPosition(_initCameraPos);
  _camera->GetNode().SetRotation(_initCameraRot);
}

void RoomFSM::IgnoreAlphaOff(int target) {
  for (int i = 0; i < _animalCnt; ++i) {
    const auto body = BodyAt(i);
    // Target 1 affects only the second pet, while -1 affects each pet that has a body.
    if (body && (target < 0 || target == i)) body->SetIgnoreAlphaSetting(true);
  }
}

}  // namespace game

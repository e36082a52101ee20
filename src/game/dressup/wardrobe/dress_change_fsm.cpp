/*
 * Runs the dress-up screen in two states: Loading fetches the menu and the blend shader in one
 * batch, and Select dresses one pet at a time. The menu's callbacks load clothes on that pet's
 * body and write ids into its record. `_animalIndex` and `_accessoryPos` name the pet and the slot
 * for each load, so they must be right before an item is reported. Try-ons are counted, so that
 * newer ones can void older ones.
 */
#include "game/dressup/wardrobe/dress_change_fsm.h"

#include "game/content/bundles/multi_loader.h"
#include "game/dressup/fitting.h"
#include "game/dressup/wardrobe/clothes_controller.h"
#include "game/dressup/wardrobe/dress_change_screen.h"
#include "game/pet/body/animal_controller.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

/// Where the camera is until the rig first places it: half in front of the face.
void FrameFace(engine::Node& pet) {
  constexpr float kDistance = 0.5f;
  // The result is dereferenced, so a pet's model must have a node called "Nose".
  const engine::Vec3 nose = pet.Search("Nose")->Position();
  engine::Node& camera = engine::Camera::Main()->GetNode();
  // Forward plus right is about 1.41 long, so it is normalised to keep the camera exactly
  // `kDistance` from the nose, midway between the two directions.
  camera.SetPosition(nose + kDistance * glm::normalize(pet.Forward() + pet.Right()));
  camera.LookAt(nose);
}

}  // namespace

DressChangeFSM::DressChangeFSM(DressChangeScreen& parent) : _parent(parent) { FSM_BIND_STATES(Loading, Select); }

void DressChangeFSM::Init(int start_index) {
  _animalIndex = start_index;
  // The menu posts this as it closes, which is how the screen learns that the player is done.
  EventNotifier::AddOneListener(Event::UI_OnOutClothesUI, Bind([this](const EventArg&) { _parent.OnFinished(); }));
}

void DressChangeFSM::Terminate() {
  // The flag is static and outlives this machine, so it must not stay set for the next user.
  DressChanger::IsRemoveSelect = false;
  if (_rotationCamera) _rotationCamera->Terminate();
  ReleaseFromFitting(_parent._animals[_animalIndex]);
}

void DressChangeFSM::InitLoading() {
  MultiLoader batch;
  batch.Load<engine::Template>("ui_clothes", "UIClothes",
                               Bind([this](std::shared_ptr<engine::Template> menu) { _uiClothesTemplate = menu; }));
  DressChanger::LoadBlendShader(batch, Bind([this](std::shared_ptr<engine::Shader> shader) {
                                  _cs = shader;
                                  _dressLoader.emplace(shader, /*validCounter=*/true);
                                }));
  batch.OnLoaded(Bind(&DressChangeFSM::OnLoaded));
  batch.Start();
}

void DressChangeFSM::OnLoaded() {
  // Without the template there is no menu to show, so the screen ends here.
  if (!_uiClothesTemplate) return _parent.OnFinished();
  _controller = Instantiate(*std::exchange(_uiClothesTemplate, {}), &_parent.GetNode()).Get<ClothesController>();
  // `PetMax` goes first, because `SetPetTarget` ignores an index that is not below it.
  _controller->PetMax = static_cast<int>(_parent._animals.size());
  for (int pet = 0; pet < _controller->PetMax; ++pet) _controller->SetItem(pet, *_parent._accesoryIdsList[pet]);
  _controller->SetPetTarget(_animalIndex);

  // The callbacks are bound before the menu's `Start` runs, as that already reports the open
  // shelf.
  _controller->OnPressedSwitchButton = Bind(&DressChangeFSM::OnPressedSwitchButton);
  _controller->OnChangedParent = Bind(&DressChangeFSM::OnChangedParent);
  _controller->OnChangedGroupId = Bind(&DressChangeFSM::OnChangedGroupId);
  _controller->OnChangedTargetId = Bind(&DressChangeFSM::OnChangedTargetId);
  _controller->OnChangeSelectTarget = Bind(&DressChangeFSM::OnChangeSelectTarget);
  _controller->OnSelectRemove = Bind(&DressChangeFSM::OnSelectRemove);
  _parent.OnLoadedResources();
  SetNextState(States::Select);
}

void DressChangeFSM::InitSelect() {
  engine::Node& pet = *_parent._animals[_animalIndex];
  // This also runs at each change of pet, when the previous pet's camera has to stop before a new
  // one replaces it.
  if (_rotationCamera) _rotationCamera->Terminate();
  _rotationCamera = CreateFittingCamera(pet, *_parent._animalDataList[_animalIndex], _controller->CameraInput(),
                                        _controller->CameraParameter());
  _rotationCamera->ResetCamera(false);
  // The menu moves this camera as it enters and leaves the preview, so it needs the new one each
  // time.
  _controller->RotationCamera = _rotationCamera;
  _controller->SetPetTarget(_animalIndex);
  FrameFace(pet);
  HoldForFitting(pet);
}

AnimalController& DressChangeFSM::Body() const { return *_parent._animals[_animalIndex]->Get<AnimalController>(); }

void DressChangeFSM::LoadCloth(int id, bool isTmp) const {
  _dressLoader->LoadClothData(Body(), *_parent._animalDataList[_animalIndex], _accessoryPos, id, isTmp);
}

void DressChangeFSM::OnChangedParent(int index) { _accessoryPos = ClothShelf::Of(static_cast<ClothPart>(index)).slot; }

void DressChangeFSM::OnChangedGroupId() {
  DressChanger::IsRemoveSelect = false;
  // Voided before the clearing, so that an item still loading does not appear on the body
  // afterwards.
  _dressLoader->VoidPendingRequests();
  Body().ClearTmpObject(_cs);
}

void DressChangeFSM::OnChangedTargetId(int, int next_id, bool) {
  // After the remove button, what it hid is shown again first. The exchange resets the flag, so
  // further cursor moves skip this.
  if (std::exchange(DressChanger::IsRemoveSelect, false)) Body().ShowTmpObject(_cs);
  LoadCloth(next_id, /*isTmp=*/true);
}

void DressChangeFSM::OnChangeSelectTarget(int id, bool selected) {
  if (!_parent._animals[_animalIndex]->Get<AnimalController>()) return;
  // Changing from item 5 to item 8 arrives as 5 with false and then 8 with true, so the slot has
  // been emptied when the new item is loaded.
  if (!selected) {
    Body().Buf2Tmp(_accessoryPos, _cs);
    DressChangeUtil::ClearAccesory(_parent._accesoryIdsList, _animalIndex, _accessoryPos);
    UserData::ReserveAutoSave();
    return;
  }
  // Uncounted, so that it lands whatever the cursor does next.
  _dressLoader->SetUseCounter(false);
  LoadCloth(id, /*isTmp=*/false);
  _dressLoader->SetUseCounter(true);
  DressChangeUtil::ChangeAccesory(_parent._accesoryIdsList, _animalIndex, _accessoryPos, id);
}

void DressChangeFSM::OnSelectRemove() {
  // Remembered so that the next item under the cursor undoes the hiding.
  DressChanger::IsRemoveSelect = true;
  Body().HideTmpObject(_accessoryPos, _cs);
}

void DressChangeFSM::OnPressedSwitchButton() {
  // This must come before the index changes, while `Body()` still means the pet that is being
  // left.
  Body().ClearTmpObject(_cs);
  // Wraps round: with two pets the index goes 0, 1, 0.
  _animalIndex = (_animalIndex + 1) % _controller->PetMax;
  _dressLoader->VoidPendingRequests();
  InitSelect();
}

}  // namespace game

/*
 * Runs the view of the puppy on offer: its buttons, its description and the camera that circles
 * it. InitDetail gives each candidate a mind, fills in the text and aims the camera, and FinDetail
 * takes the view down. A choice counts only in the Detail state, and the state it leads to carries
 * it out.
 */
#include "engine/render/camera.h"
#include "game/foundation/cameras/animal_camera_controller.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/home/kennel/kennel_fsm.h"
#include "game/home/kennel/windows/kennel_control_param.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game {

void KennelFSM::WireDetailButtons() {
  const KennelControlParam& ui = *_controlParam;
  ui.decideButton->onClick.Add(Bind([this] { OnDetailButton(DetailButton::Decide); }));
  ui.selectButton->onClick.Add(Bind([this] { OnDetailButton(DetailButton::Select); }));
  ui.touchCommButton->onClick.Add(Bind([this] { OnDetailButton(DetailButton::TouchComm); }));
  ui.detailBackButton->onClick.Add(Bind(&KennelFSM::OnDetailBackButton));
  ui.detailBackButton->GetNode().SetActive(!_fromTitle);

  // The position in this array is the index into `CameraRotateCtrl`: 0 for left, 1 for right.
  const std::array turnButtons = {ui.detailCamLeft, ui.detailCamRight};
  for (int way = 0; way < std::ssize(turnButtons); ++way) {
    turnButtons[way]->onTapDown.Add(Bind([this, way] { TurnCamera(way, State() == States::Detail); }));
    // A release counts in any state, so a button held while the view changes does not leave the
    // camera turning.
    turnButtons[way]->onTapUp.Add(Bind([this, way] { TurnCamera(way, false); }));
  }
}

void KennelFSM::InitDetail() {
  _facesTheQuestion = false;
  for (int spot = 0; spot < std::ssize(_animals); ++spot) {
    // This record only feeds the puppy's mind and is not added to the user's data here; adoption
    // makes its own.
    const auto record = std::make_shared<AnimalDataAccessor>(0);
    SetAnimalDataParam(record->data, spot);
    AnimalThinkBase::AttachThink(_animals[spot], record);
  }
  // The flag is touched only on the first visit, and the exchange lets the hint show once.
  if (_fromTitle && !std::exchange(_playedTutorial, true)) ShowSelectHint();

  FadeIn(_controlParam->viewOneSelector);
  UpdatePetInfo();
  AimCamera();
  FadeInUnlessShown(_controlParam->petInfoGroup);

  // The device's back key passes from the selectors to this view. On the first visit it gets no
  // handler here, just as the on-screen back button is hidden.
  AndroidBackKey::Remove(Bind(&KennelFSM::OnSelsetBackButton));
  if (!_fromTitle) AndroidBackKey::Add(Bind(&KennelFSM::OnDetailBackButton));
}

void KennelFSM::FinDetail() {
  FadeOut(_controlParam->viewOneSelector);
  FadeOut(_controlParam->petInfoGroup);
  AndroidBackKey::Remove(Bind(&KennelFSM::OnDetailBackButton));
}

void KennelFSM::ShowSelectHint() {
  const NodeRef hint = _controlParam->tutorialFriendsSelect;
  _controlParam->tutorialFriendsSelectText->SetText(TextData::GetText("TutorialMessage_FriendsSelect"));
  FadeIn(hint);
  const engine::Ref<engine::Button> button = hint->GetInChildren<engine::Button>();
  // Switching the button off keeps a second tap from fading the hint out again.
  button->onClick.Add(Bind([hint, button] {
    FadeOut(hint);
    button->GetNode().SetActive(false);
  }));
}

// A rig already running only changes its target; a missing or disabled one is started through
// Follow.
void KennelFSM::AimCamera() {
  const NodeRef target = _animals[_detailTarget];
  // A new candidate may stand at the spot while the rig still circles the last one.
  if (_animalCamera && _animalCamera->IsEnabled()) return _animalCamera->ReTarget(target);
  AnimalCameraController::Follow(_animalCamera, target, engine::Camera::Main());
}

void KennelFSM::UpdatePetInfo() {
  const AnimalParam& pet = _animalParams[_detailTarget];
  const KennelControlParam& ui = *_controlParam;
  ui.petInfoType->SetText(TextData::GetText("KennelAnimalDetailType"));
  ui.petInfoSex->SetText(TextData::GetText("KennelAnimalDetailSex"));
  ui.petInfoColor->SetText(TextData::GetText("KennelAnimalDetailColor"));
  ui.petInfoCharacter->SetText(TextData::GetText("KennelAnimalDetailCharacter"));
  ui.typeText->SetText(AnimalUtils::GetTypeText(pet.animal, pet.typeInAnimal));
  ui.sexText->SetText(AnimalUtils::GetSexText(pet.sex));
  // The shade's number reads as a colour chart writes it: "Red No. 2".
  const std::string shade = engine::Format(TextData::GetText("KennelCoatShade"), GetColorViewID(pet));
  ui.colorText->SetText(engine::Format("{0}{1}", GetColorText(pet.animal, pet.typeInAnimal, pet.colorCategory), shade));
  ui.characterText->SetText(AnimalUtils::CreateAnimalCharacterText(pet.sex, pet.characterDetail, pet.personal));
}

void KennelFSM::OnDetailButton(DetailButton button) {
  if (State() != States::Detail) return;
  Audio::PlaySE(Audio::SystemSE().next);
  switch (button) {
    case DetailButton::Decide:
      return SetNextState(States::Confirm);
    case DetailButton::Select:
      // The marks stand for an earlier choice, so they stay hidden until the player has been
      // through all three selectors.
      for (const NodeRef& mark : _checkMarks) mark->SetActive(!_firstSelect);
      _animalCamera->Terminate();
      return SetNextState(States::SelectAnimal);
    case DetailButton::TouchComm:
      return SetNextState(States::Touch);
  }
}

void KennelFSM::OnDetailBackButton() {
  if (State() != States::Detail) return;
  Audio::PlaySE(Audio::SystemSE().back);
  SetNextState(States::ConfirmReturn);
}

// The camera may not exist yet when a turn button is pressed or released.
void KennelFSM::TurnCamera(int way, bool held) {
  if (_animalCamera) _animalCamera->CameraRotateCtrl[way] = held;
}

}  // namespace game

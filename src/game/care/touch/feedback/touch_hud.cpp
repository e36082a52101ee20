/*
 * Puts off making the touch screen: a request only stores the hands and raises a flag, and the
 * next Update instantiates the template, hands over hands and record, and connects the buttons. A
 * record or handheld setting that comes before the screen exists waits in a field until then; a
 * later one is passed on at once.
 */
#include "game/care/touch/feedback/touch_hud.h"

#include "engine/scene/template.h"
#include "game/care/touch/feedback/touch_pet_controller.h"

namespace game {

ENGINE_COMPONENT(TouchCommunicationHUD);

void TouchCommunicationHUD::Declare(engine::Fields& fields) { fields.Required("HUDTemplate", HUDTemplate); }

void TouchCommunicationHUD::SetCommunicationTarget(std::shared_ptr<AnimalDataAccessor> accessor) {
  _dataAccessor = std::move(accessor);
  if (_touchController && _dataAccessor) _touchController->PetStatusFillIn(*_dataAccessor);
}

void TouchCommunicationHUD::OpenHUD(engine::Ref<engine::Node> leftHand, engine::Ref<engine::Node> rightHand,
                                    bool handheld) {
  _leftHandObject = leftHand;
  _rightHandObject = rightHand;
  _isHandheld = handheld;
  _openUpdate = true;
}

void TouchCommunicationHUD::CloseHUD() {
  // A request still waiting for its frame is withdrawn as well, so closing early makes no screen.
  _openUpdate = false;
  if (!_touchController) return;
  _touchController->HideAllWindow();
  _touchController->LeftHandObj = _touchController->RightHandObj = nullptr;
}

void TouchCommunicationHUD::SetHandheld(bool handheld) {
  _isHandheld = handheld;
  if (!_touchController) return;
  _touchController->LeftHandObj = handheld ? _rightHandObject : _leftHandObject;
  _touchController->RightHandObj = _rightHandObject;
}

void TouchCommunicationHUD::Update() {
  // The flag falls even without a template, and the template is given up on use, so a second
  // request makes no second screen.
  if (!std::exchange(_openUpdate, false) || !HUDTemplate) return;
  _touchController = engine::Instantiate(*std::exchange(HUDTemplate, nullptr), &GetNode()).Get<TouchPetController>();
  if (!_touchController) return;

  SetHandheld(_isHandheld);
  if (_dataAccessor) _touchController->PetStatusFillIn(*_dataAccessor);
  _touchController->SetupButton();
}

}  // namespace game

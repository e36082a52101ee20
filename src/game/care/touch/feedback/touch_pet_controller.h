#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

class AnimalDataAccessor;
class LongTapButton;
class TouchCommunication;
class UIOperationGuide;

/// The touch screen: the status card, a line of guidance, two buttons that circle the camera, and the way back.
class TouchPetController final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  /// Makes the status card.
  void PetStatusFillIn(const AnimalDataAccessor& pet);
  /// Connects the screen to the communication above it.
  void SetupButton();
  void SetGuide(const std::string& text);
  /// Fades the guide out while the screen does not take strokes, and in again.
  void ShowGuide(bool shown);
  void HideControls();
  /// Posts `UI_OnOutTouchPetHUD` once the footer has gone.
  void HideAllWindow();

  engine::Ref<engine::Node> GetPetInfo() const { return _petinfo; }

  engine::Ref<engine::Node> LeftHandObj, RightHandObj;

 private:
  void Start() override { InitTouchPet(); }

  void InitTouchPet();
  void SetupCamRotateButton();
  void OnBackButton();
  engine::Routine FinishModeRoutine();

  std::vector<engine::Ref<engine::Node>> _fadeAnim;  ///< Fade in and out together.
  std::shared_ptr<engine::Template> _petinfoTemplate;
  engine::Ref<engine::Node> _petinfoHang;
  engine::Ref<engine::Node> _petinfo;
  engine::Ref<engine::Animator> _approachGameGrp;  ///< The footer.
  engine::Ref<engine::Button> _approachBackButton;
  engine::Ref<engine::Animator> _operationGuide;
  engine::Ref<UIOperationGuide> _operationGuideObj;
  engine::Ref<engine::Animator> _camRotateGrp;
  engine::Ref<LongTapButton> _leftCamRotateButton, _rightCamRotateButton;
  engine::Ref<TouchCommunication> _communication;
};

}  // namespace game

#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace engine {
class Template;
}

namespace game {

class AnimalDataAccessor;
class TouchPetController;

/// Makes the touch screen, once, in the frame after it is asked for.
class TouchCommunicationHUD final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  /// Without a record the screen has no status card.
  void SetCommunicationTarget(std::shared_ptr<AnimalDataAccessor> accessor);
  void OpenHUD(engine::Ref<engine::Node> leftHand, engine::Ref<engine::Node> rightHand, bool handheld);
  void CloseHUD();
  /// In handheld play the right hand stands for both.
  void SetHandheld(bool handheld);
  /// The screen has no button to swap hand and brush, so the wish is only kept.
  void SetVisibleExchangeButton(bool show) { _isShowExchangeButton = show; }

 private:
  void Update() override;

  std::shared_ptr<engine::Template> HUDTemplate;  ///< Dropped once it is used.
  std::shared_ptr<AnimalDataAccessor> _dataAccessor;
  engine::Ref<TouchPetController> _touchController;
  engine::Ref<engine::Node> _leftHandObject, _rightHandObject;
  bool _isHandheld = false;
  bool _openUpdate = false;
  bool _isShowFinishButton = true;
  bool _isShowExchangeButton = true;
};

}  // namespace game

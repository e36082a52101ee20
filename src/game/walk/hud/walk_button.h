#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/foundation/widgets/buttons.h"
#include "game/foundation/widgets/gestures.h"

namespace game {

class PinchInOut;
class WalkwayAnimalController;

/// Takes a click on its area and tells where on the screen it was.
class WalkScreenButton final : public engine::Component, public engine::PressHandler {
 public:
  using OnClickDelegate = engine::Callback<void(engine::Vec2)>;

  void OnPointerClick(const engine::PointerEvent& event) override;
  void AddListener(OnClickDelegate listener) { onClick.Add(std::move(listener)); }
  void RemoveAllListeners() { onClick.Clear(); }

  engine::Signal<engine::Vec2> onClick;
};

/// The walk's buttons: rest, call, dash (held, with the stamina in its fill), back, the steering strip with its
/// scrollbar, and two held buttons that turn the camera. On the desktop the arrow keys steer and the space bar
/// dashes, beside the strip and the button.
class WalkButton final : public engine::Component {
 public:
  static constexpr std::array PARAM_TEXT_ID_LIST = {"Walk_GaugeDistance", "Walk_GaugeSearch", "Walk_GaugeMarking"};

  void Declare(engine::Fields& fields) override;
  /// The whim's message closes the buttons and a rest hides the control group, so neither may take the button that
  /// is pressed meanwhile: the dash button calms the whim, and the rest button ends the rest.
  engine::Result<> Validate() const override;

  void Open();
  void Close();
  void SetButtonState(bool rest, bool dash);
  void PressedRestButton();
  void Initialize(engine::Ref<WalkwayAnimalController> controller);
  /// Hides the controls while the pet rests; the dash button takes no press meanwhile.
  void SetupHideControlGroup(bool isHide);
  void SetupWalkButton(engine::Ref<WalkwayAnimalController> controller);
  /// What the rest waits for, if anything.
  enum class RestWait { None, Point, Call };
  /// While the pet is off to something it found, or turns round to answer a call, the rest waits, and the advice over
  /// the controls says why in place of the steering, which waits too.
  void SayRestWaits(RestWait why);

  /// The swipe and the pinch that turn and draw in the camera while the pet rests; null where the panel has none.
  engine::Ref<SwipeInput> CameraSwipeInput() const;
  engine::Ref<PinchInOut> CameraPinchInput() const;
  /// Shows the two buttons that turn the camera about the walking pet, or hides them.
  void ShowCameraTurnButtons(bool show);
  /// -1 while only the left camera button is held, 1 while only the right one is, else 0.
  float CameraTurnInput() const;
  /// Fills the dash button as far as the pet's stamina, 0..1, goes.
  void ShowStamina(float stamina);

 private:
  void Start() override;
  void Update() override;
  engine::Routine OnActionCoolDown();
  void OnDisplayConduct(float value);

  engine::Ref<engine::Animator> MyAnimator;
  std::vector<engine::Ref<engine::Text>> _paramText;
  engine::Ref<engine::Button> restButton, actionButton;
  engine::Ref<engine::Animator> _controlGroup;
  engine::Ref<LongTapButton> dashButton;
  engine::Ref<engine::SpriteImage> dashAmount;
  engine::Ref<SwipeInput> leadSwipeInput;
  engine::Ref<engine::Scrollbar> leadScrollbar;
  std::vector<engine::Ref<WalkScreenButton>> _screenButtons;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Text> _leadGuide;
  engine::Ref<engine::Node> _inputComponent;
  engine::Ref<engine::Animator> _inputCameraGroup;
  engine::Ref<LongTapButton> _inputCameraLeft, _inputCameraRight;

  engine::Ref<WalkwayAnimalController> _controller;
  bool _keySteering = false;
  bool _keyDash = false;
  RestWait _restWaits = RestWait::None;
};

}  // namespace game

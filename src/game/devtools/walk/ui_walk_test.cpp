#include "engine/platform/input.h"
#include "engine/ui/sprite_image.h"
#include "game/content/bundles/open_screen.h"
#include "game/content/download/download_controller.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/walk/hud/walk_button.h"
#include "game/walk/hud/walk_controller.h"

namespace game::devtools {
namespace {

using engine::Input;
using engine::Key;

constexpr int kTargetRange = 1000;
constexpr int kTargetFound = 2;
constexpr int kTargetMarking = 5;
constexpr float kFillSeconds = 20;
constexpr float kGaugeSeconds = 10;

/// The walk screen alone, driven from the keyboard: F opens or closes it, O steps the operation type, P fills the
/// goals while held, R empties them, Z presses rest, A and Q allow and forbid the buttons, C fills the dash gauge.
class UIWalkTest final : public DevScene {
  void OnCreate() override {
    DevPanel& panel = Panel("Walk screen");
    panel.NextRow();
    panel.Block(2).SetText("F open/close  O operation  P fill  R reset\nZ rest  A allow  Q forbid  C dash gauge");
    panel.NextRow();
    _state = &panel.Label("");
  }

  void Start() override {
    DevScene::Start();
    // The room's pets stay across scenes; one would stand before this scene's camera.
    HideRoomPets();
    AssetBundleDLController::CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming::Walkway,
                                                             Bind(&UIWalkTest::ShowScreen));
  }

  void ShowScreen() {
    OpenScreen<engine::Node>("walkway_manager", "WalkHUD", Bind(&UIWalkTest::OnScreenOpened), &GetNode());
  }

  void OnScreenOpened(engine::Node* screen) {
    if (!screen) return _state->SetText("The walk screen could not be loaded");
    _walkController = screen->GetInChildren<WalkController>();
    if (!_walkController) return;
    _walkController->Open();
    _walkController->SetWalkParameTargetRange(kTargetRange);
    _walkController->SetWalkParameTargetFound(kTargetFound);
    _walkController->SetWalkParameTargetMarking(kTargetMarking);
    _walkController->ChangeOperationCamera(false);
  }

  void SetCurrent() {
    const float share = _paramValue / kFillSeconds;
    _walkController->SetWalkParameCurrentRange(static_cast<int>(share * kTargetRange));
    _walkController->SetWalkParameCurrentFound(static_cast<int>(share * kTargetFound));
    _walkController->SetWalkParameCurrentMarking(static_cast<int>(share * kTargetMarking));
  }

  void SetDashGauge(float amount) {
    if (WalkButton* buttons = _walkController->GetWalkButton()) buttons->ShowStamina(amount);
  }

  void Update() override {
    if (!_walkController) return;
    // The buttons stand hidden until a walk hands them its pet; this screen shows them, once they have started.
    if (WalkButton* buttons = _walkController->GetWalkButton(); buttons && !std::exchange(_buttonsShown, true)) {
      buttons->Open();
      buttons->SetupHideControlGroup(false);
    }
    const float dt = engine::Time::Delta();
    if (Input::KeyDown(Key::F)) _walkController->OpenState() ? _walkController->Close() : _walkController->Open();
    if (Input::KeyDown(Key::O)) {
      _operationType = (_operationType + 1) % 4;
      _walkController->ChangeOperationCamera(_operationType % 2 == 1);
    }
    if (Input::KeyHeld(Key::P)) {
      _paramValue += dt;
      SetCurrent();
    }
    if (Input::KeyDown(Key::R)) {
      _paramValue = 0;
      SetCurrent();
      _gaugeValue = 0;
      SetDashGauge(0);
    }
    if (Input::KeyDown(Key::Z)) {
      _walkController->PressedRestButton();
      _walkController->PressedDashButton();
    }
    if (Input::KeyDown(Key::A)) _walkController->SetButtonState(true, true);
    if (Input::KeyDown(Key::Q)) _walkController->SetButtonState(false, false);
    if (Input::KeyHeld(Key::C)) {
      _gaugeValue += dt;
      SetDashGauge(_gaugeValue / kGaugeSeconds);
    }
    _state->SetText(
        engine::Format("operation {0}  goals {1:f1} s  dash {2:f1} s", _operationType, _paramValue, _gaugeValue));
  }

  engine::Ref<WalkController> _walkController;
  int _operationType = 0;
  float _paramValue = 0;
  float _gaugeValue = 0;
  bool _buttonsShown = false;
  engine::Ref<engine::Text> _state;
};

ENGINE_COMPONENT(UIWalkTest);

}  // namespace
}  // namespace game::devtools

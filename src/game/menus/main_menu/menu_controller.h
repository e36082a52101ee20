#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "game/foundation/cameras/view_cameras.h"
#include "game/save/records/ticket_type.h"

namespace engine {
class Animator;
class Button;
class Sprite;
class SpriteImage;
class Template;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class AnimalCameraController;
class MenuController;
class MenuRecording;
class MenuWindowParam;
class PetInfoManager;
class UIOperationGuide;

/// What the buttons of the camera mode ask of the machine that moves the cameras.
struct ViewModeControls {
  engine::Ref<MenuController> menuController;
  FreeCamera::CtrlMode FreeCameraControlMode = FreeCamera::CtrlMode::Rotate;
  int GoNextCamera = 0;  ///< Switches that are still to be made; negative for backwards.
};

/// The room's command panel, "ui_main_menu:UIMainMenu". A choice fades the menu out and is then posted on the bus; the
/// menu stays away until the room calls `InitMenuWindow`.
class MenuController final : public engine::Component {
 public:
  enum class MenuState { Parent, Window, Camera, Save, Reward, TransitionFade };
  enum class Window { Communication, GoOut, Shopping, HouseSetting, PetSetting };

  // The entries of each window, as its event carries them.
  enum class Communication { Storoke, Brushing, Meal, Water, Throw, CatTease, Training, Hotel, FosterParent };
  enum class GoOut {
    Walk,
    Frisbee,
    Kennel,
    FrisbeeConvention,
    FrisbeeConvention01,
    FrisbeeConvention02,
    FrisbeeConvention03,
    FrisbeeConvention04,
    Hotel,
    FosterParent,
  };
  enum class Shopping { FoodShop, ClothesShop, ToyShop, InteriorShop };
  enum class HouseSetting { DressUp, CharmPoint, InteriorLayout, ChangeWallPaper, Renovation };
  enum class PetSetting { Option, Screen, Credit, License, CashClear, Migration = 6 };

  static constexpr int kWindowCount = 5;
  /// The classes of the disc competition.
  static constexpr int kClassCount = 5;
  /// The entry of the first class.
  static constexpr int GOOUT_DIFF = static_cast<int>(GoOut::FrisbeeConvention);
  /// In `SwitchActiveNotifierIcon`, the window's own button.
  static constexpr int kTopButton = -1;

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  /// Creates the pets' status pages.
  void InitPetInfo(int count);
  void UpdateAnimalStatus();
  engine::Ref<PetInfoManager> PetinfoManager() const { return _petinfoManager; }
  int PetMax() const { return _petMax; }

  /// Brings the menu back, with every window shut.
  void InitMenuWindow();
  /// Fades out without a command.
  void Hide();
  MenuState State() const { return _menuState; }

  /// In between, the menu ignores the player and follows the steps of `Tutorial_FirstTouch`.
  void StartTutorial();
  void FinishTutorial() { _tutorial = false; }

  /// While it is set, the AR button calls it in place of opening the AR scene.
  engine::Action OnARUnavailable;

  // Locks and marks.

  /// By entry; true for a locked one. `SetupWindowButtonLock` shows them.
  std::vector<bool> CommunicationClosedFlags, GoOutClosedFlags, ShoppingClosedFlags, HouseSettingClosedFlags;
  /// Whether the room holds a cat, the only pet that plays with the feather. `SetupWindowButtonLock` applies it.
  bool FeatherOffered = false;
  void SetupWindowButtonLock();
  void SwitchActiveNotifierIcon(bool active, int window, int entry);
  void SwitchActiveAchievementNotifierIcon(bool active);
  void SwitchActiveTrophyIcon(bool active, int discClass) { SwitchTrophyActive(discClass, active); }
  void SwitchTrophyActive(int index, bool active) { _trophyImage.at(index)->SetActive(active); }

  // The prizes of the disc competition.

  void ChangeRewardTicket(int discClass, TicketType type);
  /// Called with the class as its prizes are about to be shown; it sets the two figures.
  engine::Callback<void(int)> OnDispReward;
  int GameRewardPoint = 0;
  int GameRewardTicketCount = 0;

  // The camera.

  /// Once a frame while the pet has the camera, in the room or in the view mode: a drag turns it, a pinch pulls it in.
  void OnFreeCameraInput(engine::Ref<AnimalCameraController> camera);
  /// Binds the camera mode's buttons to `view` for as long as the owner of `onExit` lives, which must own `view` too.
  void SetupChangeCameraButton(ViewModeControls& view, engine::Action onExit);
  void SetFreeCamNavigation(int mode);
  void SetupRecording();
  void DestroyRecording();

  /// The buttons of one camera mode, faded in while the others fade out.
  enum class CameraModeGroup { None, Friends, Fixed, Free };
  void ShowCameraModeGroup(CameraModeGroup shown);
  /// The touch area that turns and draws in the camera.
  void ShowCameraInput(bool shown) { _cameraInput->SetActive(shown); }
  /// Names the camera mode, or the viewpoint, above its buttons.
  engine::Text& CameraTitle() const { return *_cameraTitle; }

  engine::Action onExitCamera;
  engine::Ref<game::SwipeInput> SwipeInput;
  engine::Ref<PinchInOut> TouchInput;

 private:
  using AnimatorRef = engine::Ref<engine::Animator>;
  using ButtonRef = engine::Ref<engine::Button>;
  using TextRef = engine::Ref<engine::Text>;
  using ImageRef = engine::Ref<engine::SpriteImage>;

  void OnCreate() override;
  void Start() override;
  void Update() override;

  engine::Ref<engine::Node> _cameraInput;  ///< The touch area, which carries `SwipeInput` and `TouchInput`.
  engine::Ref<engine::Animator> _cameraFrendsModeGroup, _cameraFixedModeGroup, _cameraFreeModeGroup;
  engine::Ref<engine::Text> _cameraTitle;

  bool Accepts(MenuState state) const { return _menuState == state && !_tutorial; }
  void ReturnToParent();
  void FadeOthers(bool shown);
  /// Calls `onFaded`, or without one posts the selected command.
  engine::Routine FadeMyHome(engine::Action onFaded);
  void Leave(engine::Action onFaded = {});
  void PostCommand() const;
  void SetPagesEnabled(bool enabled);
  void OnTutorialStep(int step);

  // The side buttons.
  void OnCallButton();
  engine::Routine RestCallButtonRoutine();
  void OnAchievementButton();
  void OnARButton();

  // The command windows.
  MenuWindowParam& CurrentWindow() const;
  const std::vector<bool>& ClosedFlags(int window) const;
  bool IsClosedContent() const;
  void InitWindows();
  void SetupWindowButtons(int window);
  void HighlightTopButton(int window);
  void OnTopButton(int window);
  void OpenWindow(bool resetChildIndex);
  void CloseWindow(bool mute);
  void OnWindowBackButton();
  void OnEntryButton(int entry);
  void SetChildIndex(int entry);
  void SwitchDescription();
  void OnDecideButton();
  void SelectCommandButton();

  // The prize window.
  void DeclareReward(engine::Fields& fields);
  void SetupRewardButtons();
  void OpenReward(int discClass);
  void OnRewardYesButton();
  void OnRewardNoButton();

  // The camera mode.
  void DeclareCamera(engine::Fields& fields);
  void SetupCameraButton();
  void OnCaretakerButton();
  void OnCameraHideButton();
  void OnCameraBackButton();
  void OnRecordingChanged(bool recording);

  MenuState _menuState = MenuState::Parent;
  int _parentIndex = 0;  ///< A `Window`.
  int _childIndex = 0;   ///< An entry of that window.
  bool _tutorial = false;
  int _tutorialStep = -1;  ///< -1 while none is pending.
  int _petMax = 0;

  AnimatorRef _parentParent;
  std::vector<ButtonRef> _parentButton;
  std::vector<engine::Ref<MenuWindowParam>> _windowController;
  std::vector<AnimatorRef> _otherFadeObj;
  std::shared_ptr<engine::Template> _petinfoManagerTemplate;
  engine::Ref<PetInfoManager> _petinfoManager;
  AnimatorRef _petInfoParent;
  AnimatorRef _sideParent;
  ButtonRef _caretakerButton, _arPetButton, _actionButton, _achievementButton;

  AnimatorRef _rewardObj;
  std::vector<ImageRef> _iconTicket;                               ///< By class.
  std::vector<std::shared_ptr<engine::Sprite>> _ticketSprite;      ///< By `TicketType`.
  std::vector<std::shared_ptr<engine::Sprite>> _rewardDiscSprite;  ///< By class.
  std::vector<engine::Ref<engine::Node>> _trophyImage;             ///< By class.
  TextRef _discLevelName, _discName, _moneyText, _ticketText;
  ImageRef _discSprite, _ticketImage;
  ButtonRef _rewardYes, _rewardNo;

  AnimatorRef _cameraGrp, _cameraHideGroup;
  ButtonRef _cameraBackButton, _prevCamChangeButton, _nextCamChangeButton, _cameraHideButton;
  engine::Ref<engine::Toggle> _freeCamRotateToggle, _freeCamTrackToggle, _freeCamVerticalToggle;
  std::vector<engine::Ref<engine::Node>> _freeCamNavigation;  ///< By `FreeCamera::CtrlMode`.
  std::vector<engine::Ref<UIOperationGuide>> _camRotateGuide, _camTrackGuide, _camVerticalGuide, _camScaleGuide;
  engine::Ref<MenuRecording> _recording;
  bool _isDisplay = true;  ///< False while the player has hidden the camera mode's controls.
};

}  // namespace game

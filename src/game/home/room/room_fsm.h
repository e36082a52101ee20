#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/content/bundles/open_screen.h"
#include "game/content/download/download_timing.h"
#include "game/foundation/flow/fsm.h"
#include "game/foundation/sound/clip_sets.h"
#include "game/home/placement/spawn_points.h"
#include "game/pet/body/accesory_position.h"
#include "game/pet/body/animal_utils.h"
#include "game/save/records/ticket_type.h"

namespace engine {
class Camera;
class Shader;
class Template;
}  // namespace engine

namespace game {

class AnimalCameraController;
class AnimalController;
class AnimalDataAccessor;
class CStencilsController;
class CameraCollider;
class DecorScreen;
class EatFoodContainer;
class EnjoyToyManager;
class MenuController;
class MultiLoader;
class RoomCameraController;
struct FeatureTutorial;

enum class RoomStates {
  LoadRoom,
  LoadInterior,
  LoadAnimals,
  TitleLogo,
  Tutorial,
  Tutorial2nd,
  TutorialNotice,
  LoginBonus,
  TouchCommunication,
  Meal,
  Water,
  ThrowToy,
  Feather,
  Shopping,
  Traning,
  Hotel,
  FosterParent,
  House,
  Animal,
  Free,
  InfoAtFree,
  InfoStorageOver,
  Camera,
  Save,
};

/// The game's main loop. It loads the room, rests in `Free` while the pet lives by its own mind, and has a state for
/// each thing that the main menu opens. Such a state only starts another component, whose completion leads back.
class RoomFSM final : public FSM<RoomStates> {
 public:
  enum class ShoppingType { Food, Toy, Interior, Dress };
  enum class HouseConfType {
    Interior,
    Pattern,
    Theme,
    Achievement,
    Option,
    Screen,
    Credit,
    License,
    CashClear,
    Migration = 10,
  };
  enum class AnimalConfType { Accesory, Stencil };
  using SpawnPoint = game::SpawnPoint;

  static constexpr float FOV_IN_ROOM = 45;

  RoomFSM();
  /// False when the active room holds no pet. A switch to a scene that makes sense has then begun.
  bool Init();
  void Terminate() override;

  /// With `draw` a new track is chosen; otherwise the last one comes back.
  static void PlayRoomBGM(bool draw);
  static void PlayTitleBGM();

 private:
  using NodeRef = engine::Ref<engine::Node>;
  using PetData = std::shared_ptr<AnimalDataAccessor>;
  using TemplatePtr = std::shared_ptr<engine::Template>;
  /// Why a command cannot be carried out, in the player's words; nothing when it can.
  using Refusal = std::optional<std::string>;

  // The pets and their camera: room_fsm.cpp.
  NodeRef SelectedPet() const;
  PetData SelectedPetData() const { return PetDataAt(_animalSelectIndex); }
  /// Both are empty for a pet that has left the room.
  PetData PetDataAt(int index) const;
  engine::Ref<AnimalController> BodyAt(int index) const;
  void PlaceAtSpawnPoint(int index) const;
  void StartAnimalCamera();
  void StopAnimalCamera();
  /// Frees the main camera and puts it where the scene had it, for a view of the whole room.
  void ShowWholeRoom();
  /// Keeps that pet solid however near the camera comes; a negative target means all.
  void IgnoreAlphaOff(int target);

  // Loading and the first visit: room_fsm_loading.cpp.
  void InitLoadRoom();
  void LoadFixtures(MultiLoader& batch);
  void LoadRoomCommon(engine::Action done);
  void OnLoadedRoomCommon(std::string bundle);
  void InitLoadInterior();
  void InitLoadAnimals();
  void ShowKeptAnimals();
  void LoadNewAnimals();
  void LoadMainMenu(MultiLoader& batch);
  void OnLoadedAnimals();
  void LoadAccessories();
  void FinLoadAnimals();
  void StartFirstState();
  void StartFree();
  void OnFinishTitle() { _finishTitle = true; }
  void InitTitleLogo();
  void ExecTitleLogo();
  void InitTutorial();
  void InitTutorial2nd();

  // The main menu's look: room_fsm_menu.cpp.
  void CreateMainMenuUI();
  TicketType RewardTicketOf(int discClass) const;
  void SetMainMenuFlags();
  void SetMainMenuLocks();
  void SetMainMenuMarks();
  void OnDispGameReward(int discClass);

  // The free state: room_fsm_free.cpp.
  void InitFree();
  void ExecFree();
  void FinFree();
  void BeginNewDay();
  void ShowDirt() const;
  void PassTime();
  void InitLoginBonus();
  void OnFinishedLoginBonus();
  /// How an activity or a screen usually ends.
  void ReturnToMenu();
  /// Opens the screen that a state is made of (`game::OpenScreen`). When it is missing, `onMissing` runs instead,
  /// which by default returns to the menu.
  template <class Screen>
  void OpenScreen(const std::string& bundle, const std::string& asset, engine::Callback<void(Screen&)> open,
                  engine::Action onMissing = {}) {
    game::OpenScreen<Screen>(bundle, asset, Bind([this, open, onMissing](Screen* screen) {
                               if (screen) return open(*screen);
                               onMissing ? onMissing() : ReturnToMenu();
                             }));
  }

  // Popups and hints over the free state: room_fsm_notices.cpp. A check shows at most one, and says whether it did.
  void DispInfoAtFreeMessage(const std::string& message);
  void DispInfoAtFree(std::string_view textId);
  void DispInfoStorageOverDialog();
  /// The answer to every entry whose activity is not a part of the game yet.
  void DispNotThereYet();
  void OnNoticeClosed();
  bool CheckNeedHints();
  bool CheckContentsRelease();
  bool CheckAnimalContentsRelease(const PetData& pet);
  bool CheckAchievement();
  void PlayFeatureTutorial(const FeatureTutorial& feature);

  // The menu's commands: room_fsm_commands.cpp.
  void OnOutCommCommandWindow(int entry);
  void OnOutShopCommandWindow(int entry);
  void OnOutPetSetCommandWindow(int entry);
  void OnOutHouseSetCommandWindow(int entry);
  void UI_OnPressedSaveButton() { Choose(HouseConfType::Achievement); }
  void UI_OnPressedCallButton();
  void UI_OnPressedViewModeButton() { SetNextState(States::Camera); }
  void Choose(ShoppingType shop);
  void Choose(HouseConfType screen);
  void Choose(AnimalConfType screen);
  /// Shows the first of these that is one.
  bool Refuse(std::initializer_list<Refusal> checks);
  bool IsSelected(Animal kind) const;
  Refusal GetVeryBadMoodAnimalText() const;
  Refusal GetAnimalHungerText() const { return GetNeedText("IsHunger", "IsThirsty"); }
  Refusal GetThrowAnimalsHungerText() const { return GetNeedText("Hunger_ALL", "IsThirsty_Throw"); }
  Refusal GetNeedText(std::string_view hungryId, std::string_view thirstyId) const;
  static Refusal Unless(bool condition, std::string_view textId);

  // Leaving for other scenes: room_fsm_outings.cpp.
  void OnGoOutCommandWindow(int entry);
  void GoOutConfirm(std::string_view textId, engine::Action onYes);
  /// Refuses unless the game has the scene that this component runs.
  bool HasOuting(std::string_view controller);
  void StayHome();
  /// Fetches what a screen or a scene needs first. False when storage is short, which the player has then been told.
  static bool Download(AssetBundleDownloadTiming timing, engine::Action onReady);
  void DownloadOuting(AssetBundleDownloadTiming timing, engine::Action leave);
  void LeaveForWalk();
  void LeaveForDiscPlay();
  void LeaveForCompetition(int discClass);
  void LeaveForKennel();

  // Stroking and brushing: room_fsm_touch.cpp.
  void InitTouchCommunication();
  void StartTouchCommunication(const engine::Template& activity, TemplatePtr collision);
  void OnFinishedTouch();

  // Meals: room_fsm_meals.cpp.
  void InitMeal();
  void InitWater();
  /// Food or water.
  void StartFeeding(EatFoodContainer& container);
  // Toy play and feather play: room_fsm_play.cpp.
  void InitThrowToy();
  void InitFeather();
  /// Toy play or feather play has ended: its screen goes, the game saves and the menu comes back.
  void OnFinishedPlay(NodeRef activity);
  // Voice training: room_fsm_training.cpp.
  void InitTraning();

  // Shops: room_fsm_shopping.cpp.
  void InitShopping();
  /// For a screen that sends the player straight on to a shop.
  void GoShopping(ShoppingType shop);
  void OpenShop();
  void OpenClothesShop();
  void OnFinishedShopping();
  void OnStorageErrorBeforeDownload();

  // Dress-up and coat patterns: room_fsm_dressing.cpp.
  void InitAnimal();
  void OpenDressUp();
  void OpenCoatPatterns(CStencilsController* editor);
  /// By pet: the ids inside its record, for a screen to change.
  std::vector<AccesoryIds*> WornIds() const;
  void OnFinishAnimal();

  // The hotel, the house's screens and the view mode: room_fsm_screens.cpp.
  void InitHotel();
  void InitFosterParent();
  void OnFinishedLodging(NodeRef screen);
  void InitHouse();
  void OpenFurniturePlacement();
  void OpenRoomPatterns();
  void OpenRoomThemes();
  void OpenDecorScreen(DecorScreen& screen);
  void OpenNotation(std::string titleId, std::string textId);
  void OnFinishedHouse();
  void InitCamera();

  // These states only wait for a completion.
  void ExecLoadRoom() {}
  void ExecLoadInterior() {}
  void ExecLoadAnimals() {}
  void ExecTutorial() {}
  void ExecTutorial2nd() {}
  void ExecTutorialNotice() {}
  void ExecLoginBonus() {}
  void ExecTouchCommunication() {}
  void ExecMeal() {}
  void ExecWater() {}
  void ExecThrowToy() {}
  void ExecFeather() {}
  void ExecShopping() {}
  void ExecTraning() {}
  void ExecHotel() {}
  void ExecFosterParent() {}
  void ExecHouse() {}
  void ExecAnimal() {}
  void ExecInfoAtFree() {}
  void ExecInfoStorageOver() {}
  void ExecCamera() {}
  void ExecSave() {}

  static inline sounds::Clip _roomBGM;

  /// Borrowed from `AnimalUtils::_inRoomAnimals`; they outlive the scene.
  std::vector<NodeRef> _animals;
  std::vector<int> _animalIds;
  int _animalCnt = 0;
  int _animalSelectIndex = 0;
  bool _existDog = false;
  bool _existCat = false;

  // Both only while the pets load.
  std::shared_ptr<AnimalUtils::Loader> _animalLoader;
  std::shared_ptr<engine::Shader> _cs;

  std::vector<NodeRef> _interiorList;  ///< By place; an empty place holds nothing.
  std::vector<SpawnPoint> _spawnPoints;
  std::string _room_common_asset_bundle_name;
  engine::Action _onRoomCommonLoaded;

  engine::Ref<engine::Camera> _camera;
  engine::Vec3 _initCameraPos;
  engine::Quat _initCameraRot;
  engine::Ref<AnimalCameraController> _animalCamera;
  engine::Ref<CameraCollider> _cameraCollider;
  std::vector<engine::Ref<RoomCameraController>> _roomCameras;

  TemplatePtr _mainUi;
  engine::Ref<MenuController> _mainMenu;
  bool _initMenuWindow = false;           ///< The menu comes back at the next quiet entry into `Free`.
  int _discGameBeginnerRewardTicket = 0;  ///< The ticket kind of the first class; the others follow in turn.

  States _nextState = States::Free;  ///< What the player chose. `Free` hands over to it.
  ShoppingType _selectShoppingType{};
  HouseConfType _selectHouseConfType{};
  AnimalConfType _selectAnimalConfType{};
  bool _isBrush = false;
  NodeRef _shoppingObj, _houseObj, _confObj;

  bool _fromTitle = false;
  bool _finishTitle = false;
  bool _firstRoom = false;
  bool _tutorial = false;
  bool _tutorial2nd = false;  ///< The tutorial's closing words, after the first stroking, are still to come.
  int _checkMinutes = -1;     ///< The minute of this stay in `Free` for which time has been applied.
  bool _isCheckedAchievement = false;
};

}  // namespace game

#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_link.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_image.h"
#include "game/foundation/flow/fsm.h"
#include "game/home/kennel/animal_param.h"
#include "game/home/kennel/kennel_controller.h"
#include "game/pet/body/animal_utils.h"

namespace engine {
class Button;
class Sprite;
class Template;
}  // namespace engine

namespace game {

class AnimalCameraController;
class AnimalColorSetting;
class AnimalDataAccessor;
struct AnimalSaveData;
struct KennelControlParam;
class UIKennelParam;

enum class KennelStates {
  Loading,
  TitleLogo,
  ConfirmReturn,
  ReturnRoom,
  Tutorial,
  LoadingKennel,
  GachaAnimation,
  SelectAnimal,
  SelectSex,
  SelectColor,
  Spawn,
  Detail,
  Confirm,
  Touch,
  NameEntry,
  RoomSelect,
  Result,
  WaitAnimFinished,
};

/// The kennel: a few candidates play at its spots, and the first of them is on offer. The player may stroke it, adopt
/// it, or ask for others of a breed, sex and colour.
class KennelFSM final : public FSM<KennelStates> {
 public:
  enum class DetailButton { Decide, Select, TouchComm };
  enum class SelectStates { Animal, Sex, Color, Count };

  /// `parent` owns the machine.
  explicit KennelFSM(KennelController& parent);
  void Init();
  void Terminate() override;

  static void PlayBGM();
  /// Null for a breed that has none.
  static std::shared_ptr<const AnimalColorSetting> GetColorTable(Animal animal, int typeInAnimal);
  static std::string GetColorText(Animal animal, int typeInAnimal, int colorCategory);
  /// Which shade of its colour the candidate has, counted from 1.
  static int GetColorViewID(const AnimalParam& candidate);

 private:
  using NodeRef = engine::Ref<engine::Node>;
  using Buttons = std::vector<engine::Ref<engine::Button>>;
  using TemplatePtr = std::shared_ptr<engine::Template>;

  /// What the player holds of one breed, by colour category.
  struct SelectAnimal {
    std::vector<int> OpenColors() const;

    Animal animal = Animal::Dog;
    int typeInAnimal = 0;
    bool exclude = true;  ///< No colour at all.
    std::vector<bool> colorsIsOpen;
    std::vector<bool> colorsIsNew;
  };

  /// A room that could take the new pet.
  struct RoomSelectorRoomInfo {
    int _roomId;
    int _roomDataId;
    int _sortNumber;
  };

  /// The room id of a room that is still to be made.
  static constexpr int kNewRoom = -1;
  /// The sex selector's third button.
  static constexpr int kAnySex = 2;
  /// The candidate on offer stands at the first spot.
  static constexpr int _detailTarget = 0;

  // Loading, the first visit and the way home: kennel_fsm.cpp.
  void InitLoading();
  void SetUpInterface(UIKennelParam& screen);
  void FinLoading();
  void FinishSceneLoading();
  void InitTitleLogo();
  void ExecTitleLogo();
  /// Fades out the lawn of the first title, and lets its puppies go.
  void LiftTitleMask();
  void InitTutorial();
  void InitLoadingKennel();
  /// Loads the stroking and the camera's collider, once, then calls `done`.
  void LoadForStroking(engine::Action done);
  void OnLoadedKennel();
  bool HasGachaItemsLeft() const { return _currentGachaItems < _gachaItems.size(); }
  void InitGachaAnimation();
  void OnGachaItemShown();
  void InitConfirmReturn();

  // Who the candidates are, and putting them in place: kennel_fsm_candidates.cpp.
  void CalcAnimalSelectParam();
  int IndexOfBreed(Animal animal, int typeInAnimal) const;
  void CreateSpawnAnimalParams();
  void CreateSpawnAnimalParams(const KennelController::GachaItem& item);
  std::vector<int> DrawShades() const;
  std::vector<SelectAnimal> DrawBreeds() const;
  void DrawColor(AnimalParam& candidate) const;
  void InitSpawn();
  engine::Routine SpawnRoutine();
  void PlaceCandidates();
  engine::Routine RevealRoutine();
  void SetAnimalDataParam(AnimalSaveData& record, int index) const;

  // Looking at the candidate on offer: kennel_fsm_detail.cpp.
  void WireDetailButtons();
  void InitDetail();
  void FinDetail();
  void ShowSelectHint();
  void AimCamera();
  void UpdatePetInfo();
  void OnDetailButton(DetailButton button);
  void OnDetailBackButton();
  void TurnCamera(int way, bool held);
  /// While the player leaves the camera alone, brings it round in front of the puppy, whichever way it wanders.
  void KeepFaceInView();
  void KeepPuppiesApart();
  /// Every frame in which the puppies are in view.
  void KeepTheViewClear() {
    KeepPuppiesApart();
    KeepFaceInView();
  }
  /// Every frame of a question about the puppy on offer: it stops what it does and turns to the player until the
  /// detail view gives it its free time back.
  void KeepTheQuestionFaced();

  // Stroking it: kennel_fsm_touch.cpp.
  void InitTouch();
  void StartTouch(TemplatePtr collision);
  void FinTouch();

  // Asking for others: kennel_fsm_selectors.cpp.
  /// One for each breed of `_animalSelectParam`, in its order.
  void MakeBreedButtons();
  void InitSelectAnimal();
  void InitSelectSex();
  void InitSelectColor();
  void InitSelector(SelectStates selector, NodeRef page, const Buttons& buttons, std::string_view titleId);
  bool IsSelecting() const;
  int& NowCursor();
  NodeRef NowCheckMark() const { return _checkMarks[static_cast<int>(nowSelect)]; }
  const Buttons& NowSelectorButtons() const { return _selectorButtons; }
  void PlaceCheckMark();
  void DescribeCursor();
  void ChangeAnimalDescriptText();
  void ChangeSelectSexText();
  void ChangeSelectColorText();
  void UpdateSelectorColorIcon();
  void MoveColorCursorToFirstOpen();
  void onSelectorButton(int position);
  void OnSelectDecideButton();
  void DecideAnimal();
  void DecideColor();
  void OnSelsetBackButton();
  /// Puts a picture that the interface links to into `image` once it has loaded, unless another has been asked for
  /// there since.
  void ShowLinked(engine::Ref<engine::SpriteImage> image, const engine::AssetLink<engine::Sprite>& link);

  // Taking it home: kennel_fsm_adoption.cpp.
  void InitConfirm();
  void FinConfirm();
  void RefuseForLackOfRoom();
  void InitNameEntry();
  void FinishNameEntryDialog();
  void InitRoomSelect();
  void ShowRoomSelector(const std::vector<RoomSelectorRoomInfo>& places);
  void OnRoomButton(int position, RoomSelectorRoomInfo place);
  const engine::AssetLink<engine::Sprite>* FindRoomThemeImageSprite(int themeId) const;
  void OpenRoomSelectConfirmDialog();
  void InitResult();
  void ToRoomScene(AnimalDataAccessor& pet);
  std::shared_ptr<AnimalDataAccessor> AddPetRecord() const;

  // What each state does every frame; most only wait for the player or for a completion.
  void ExecLoading() {}
  void ExecConfirmReturn() {}
  void ExecReturnRoom() {}
  void ExecTutorial() {}
  void ExecLoadingKennel() {}
  void ExecGachaAnimation() {}
  void ExecSelectAnimal() { KeepPuppiesApart(); }
  void ExecSelectSex() { KeepPuppiesApart(); }
  void ExecSelectColor() { KeepPuppiesApart(); }
  void ExecSpawn() {}
  void ExecDetail() { KeepTheViewClear(); }
  void ExecConfirm() { KeepTheQuestionFaced(); }
  void ExecTouch() { KeepPuppiesApart(); }
  void ExecNameEntry() { KeepTheQuestionFaced(); }
  void ExecRoomSelect() { KeepTheQuestionFaced(); }
  void ExecResult() { KeepTheQuestionFaced(); }
  void ExecWaitAnimFinished() {}

  KennelController& _parent;
  std::vector<NodeRef> _spawnPoints;
  /// Lies in the interface, which hangs below the owner and so lives as long as this machine.
  KennelControlParam* _controlParam = nullptr;
  /// The picture last asked for in each image, by its name.
  std::map<const engine::SpriteImage*, std::string> _linkedPictures;
  TemplatePtr _touchCommunicationTemplate;
  NodeRef _cameraCollider;
  engine::Ref<AnimalCameraController> _animalCamera;

  bool _fromTitle = false;
  bool _finishTitle = false;
  bool _finishSceneLoading = false;
  bool _playedTutorial = false;
  std::vector<KennelController::GachaItem> _gachaItems;
  std::size_t _currentGachaItems = 0;

  // The candidates, by spot.
  std::vector<NodeRef> _animals;
  std::vector<AnimalParam> _animalParams;
  std::vector<AnimalParam> _spawnAnimalParams;  ///< Those that come next.
  std::shared_ptr<AnimalUtils::Loader> _animalLoader;
  int _spawnedCnt = 0;
  bool _firstSpawn = true;
  bool _randomSpawn = false;

  // The confirmed choice, from which the next candidates are made.
  std::vector<SelectAnimal> _animalSelectParam;
  Animal _animal = Animal::Dog;
  int _typeInAnimal = 0;
  int _selectSexIndex = 0;
  int _selectColorIndex = 0;
  float _sincePlayerTurned = 1e9f;  ///< Seconds since a turn button was last held; at first, never.
  bool _facesTheQuestion = false;   ///< The puppy on offer has been told to watch the player.
  bool _firstSelect = true;         ///< The player has not yet been through all three selectors.

  // What the selectors show.
  SelectStates nowSelect = SelectStates::Count;
  bool selectWait = false;  ///< A choice is being animated.
  NodeRef _selectorPage;
  Buttons _selectorButtons;
  std::array<NodeRef, static_cast<int>(SelectStates::Count)> _checkMarks;
  int _tmpAnimalIndex = 0;
  int _tmpSexIndex = 0;
  int _tmpColorIndex = 0;
  int _prevAnimalIndex = 0;

  std::string _name;
  int _selectRoomIndex = 0;  ///< The sort number of the highlighted room.
  int _placeRoomKey = kNewRoom;
};

}  // namespace game

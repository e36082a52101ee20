#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/download/download_controller.h"
#include "game/devtools/kit/addition_scenes.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/devtools/kit/room_pets.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"
#include "game/walk/points/walkway_point_manager.h"
#include "game/walk/setup/walkway_controller.h"
#include "game/walk/setup/walkway_manager.h"

namespace game::devtools {
namespace {

/// A walk in the park on the room's pet, started without the room and begun again whenever it ends. The pet's record
/// takes the scene's character, sex and walking level first, as the walk reads them.
class WalkwayTest final : public DevScene {
  void Declare(engine::Fields& fields) override {
    fields("additionScenes", _additionScenes);
    fields("pointFileName", PointFileName);
    fields("selectRouteNumber", SelectRouteNumber);
    fields("selectStartPoint", SelectStartPoint);
    fields("walkwayCharacter", WalkwayCharacter);
    fields("walkwaySex", WalkwaySex);
    fields("walkwayLevel", WalkwayLevel);
    // Kept for the scene, which may set them; the walk takes its pet from the room instead.
    fields("walwayDogType", WalwayDogType);
    fields("walwayCatType", WalwayCatType);
    fields("dogColor", DogColor);
    fields("isPlayTutorial", _isPlayTutorial);
    fields("isUnfocusApplication", _isUnfocusApplication);
  }

  void OnCreate() override {
    DevPanel& panel = Panel("Walk test");
    panel.NextRow();
    panel.Button("Temporary points", Bind(&WalkwayTest::CreateTemporaryPoint), 380);
    panel.Button("Clear them", Bind(&WalkwayTest::DeleteTemporaryPoint), 260);
    panel.NextRow();
    _state = &panel.Label("Fetching the park");
  }

  /// A point manager of its own beside the walk's, for trying points out.
  void CreateTemporaryPoint() {
    if (!WalkwayPointManagerObject || _tempPointManager) return;
    engine::Node& copy = engine::Instantiate(*WalkwayPointManagerObject);
    copy.SetName("TemporaryPoint");
    _tempPointManager = copy.Get<WalkwayPointManager>();
    if (!_tempPointManager) engine::Destroy(copy);
  }

  void DeleteTemporaryPoint() {
    if (!_tempPointManager) return;
    _tempPointManager->ClearAllPoints();
    engine::Destroy(std::exchange(_tempPointManager, {})->GetNode());
  }

  void Start() override {
    DevScene::Start();
    // The park comes with the walk's download.
    AssetBundleDLController::CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming::Walkway,
                                                             Bind([this] { StartRoutine(SetUp()); }));
  }

  engine::Routine SetUp() {
    co_await LoadAdditionScene(_additionScenes);
    WalkwayManagerObject = AssetBundleLoader::LoadAsset<engine::Template>("walkway_manager", "WalkwayManager");
    WalkwayPointManagerObject = AssetBundleLoader::LoadAsset<engine::Template>("walkway_manager", "PointManager");
    DeleteTemporaryPoint();
    WithRoomPets(Bind([this](Pets pets) {
      if (pets.empty() || !pets.front()) return _state->SetText("No pet lives in the room.");
      _walkAnimal = pets.front();
      StartRoutine(OnStartWalkway());
    }));
  }

  engine::Routine OnStartWalkway() {
    if (_walkManager) engine::Destroy(std::exchange(_walkManager, {})->GetNode());
    for (float wait = 0.5f; wait > 0; co_await engine::NextFrame()) wait -= engine::Time::Delta();
    // In the walk scene itself, its own controller walks.
    if (engine::Scenes::FindComponent<WalkwayController>()) co_return;
    const auto record = UserData::GetInRoomAnimalData();
    if (!WalkwayManagerObject || !record || !_walkAnimal) co_return;
    record->data.character = WalkwayCharacter;
    record->data.sex = WalkwaySex;
    record->data.walkLv = WalkwayLevel;
    _walkManager = engine::Instantiate(*WalkwayManagerObject).Get<WalkwayManager>();
    if (!_walkManager) co_return;
    _state->SetText(engine::Format("Walk {0}", ++_walks));
    // While a walk runs, the back key is the walk's, which asks whether to head home; the panel's first button leaves.
    LendBackKey(true);
    _walkManager->StartWalkway(_walkAnimal, record, PointFileName, SelectRouteNumber, SelectStartPoint, Bind([this] {
                                 LendBackKey(false);
                                 StartRoutine(OnStartWalkway());
                               }));
  }

  std::vector<std::string> _additionScenes;
  std::string PointFileName;
  int SelectRouteNumber = -1;
  int SelectStartPoint = -1;
  AnimalCharacter WalkwayCharacter = AnimalCharacter::Honest;
  Sex WalkwaySex = Sex::Male;
  int WalkwayLevel = 1;
  DogType WalwayDogType = DogType::Shiba;
  CatType WalwayCatType = CatType::Mike;
  int DogColor = 0;
  bool _isPlayTutorial = false;
  bool _isUnfocusApplication = false;
  std::shared_ptr<engine::Template> WalkwayManagerObject;
  std::shared_ptr<engine::Template> WalkwayPointManagerObject;
  engine::Ref<WalkwayPointManager> _tempPointManager;
  engine::Ref<engine::Node> _walkAnimal;
  engine::Ref<WalkwayManager> _walkManager;
  int _walks = 0;
  engine::Ref<engine::Text> _state;
};

ENGINE_COMPONENT(WalkwayTest);

}  // namespace
}  // namespace game::devtools

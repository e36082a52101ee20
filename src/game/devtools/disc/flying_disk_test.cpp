#include "engine/render/camera.h"
#include "game/content/bundles/multi_loader.h"
#include "game/content/download/download_controller.h"
#include "game/devtools/kit/addition_scenes.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/pet/body/animal_loader.h"
#include "game/play/disc/flying_disk_manager.h"
#include "game/play/toys/field_camera.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game::devtools {
namespace {

/// Disc free play on the field with dogs of the scene's breeds, begun again whenever it ends. Each room pet, up to the
/// number of disc levels, takes the scene's breed and disc level into its record first, as free play reads them.
class FlyingDiskTest final : public DevScene {
  void Declare(engine::Fields& fields) override {
    fields("additionScenes", AdditionScenes);
    fields("animalsTypes", AnimalsTypes);
    fields("diskLevels", DiskLevels);
    fields("isResetLocationMode", IsResetLocationMode);
  }

  void OnCreate() override {
    DevPanel& panel = Panel("Disc free play");
    panel.NextRow();
    _state = &panel.Label("Fetching the field");
  }

  void Start() override {
    DevScene::Start();
    HideRoomPets();
    const std::vector<int> ids = UserData::GetInRoomAnimalIds();
    if (ids.empty()) return _state->SetText("No pet lives in the room.");
    for (int i = 0; i < std::ssize(ids) && i < std::ssize(DiskLevels) && i < std::ssize(AnimalsTypes); ++i) {
      const auto record = UserData::GetAnimalData(ids[i]);
      if (!record) continue;
      record->data.animal = Animal::Dog;
      record->data.typeInAnimal = static_cast<int>(AnimalsTypes[i]);
      record->data.discLv = DiskLevels[i];
    }
    // The field comes with disc play's download.
    AssetBundleDLController::CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming::DiscPlay,
                                                             Bind([this] { StartRoutine(SetUp()); }));
  }

  engine::Routine SetUp() {
    co_await LoadAdditionScene(AdditionScenes);
    // The field brings the main camera, which the collider rides on.
    ReadyFieldCamera(_batch, *this);
    _batch.Start();
    // The catchers are the scene's own, of the breeds that the records now hold.
    std::vector<AnimalUtils::Loader::Param> dogs;
    for (const DogType breed : AnimalsTypes) dogs.push_back({Animal::Dog, static_cast<int>(breed), 0});
    _state->SetText("Loading the dogs");
    _loader->LoadAnimalsAsync(dogs, Bind([this] {
                                for (int i = 0; i < std::ssize(AnimalsTypes); ++i) {
                                  const engine::Ref<engine::Node> dog = _loader->Instantiate(i);
                                  if (!dog) return _state->SetText("A dog could not be loaded");
                                  dog->SetParent(&GetNode());
                                  TargetAnimals.push_back(dog);
                                }
                                FreePlay();
                              }));
  }

  void FreePlay() { OpenManager<FlyingDiskManager>(_state, Bind(&FlyingDiskTest::OnManagerMade)); }

  void OnManagerMade(FlyingDiskManager& manager) {
    _flyingDiskManager = manager;
    _flyingDiskManager->SetResetLocationMode(IsResetLocationMode);
    _flyingDiskManager->StartFlyingDisk(false, Bind([this](FlyingDiskManager& ended) {
                                          engine::Destroy(ended.GetNode());
                                          FreePlay();
                                        }));
    const std::vector<int> ids = UserData::GetInRoomAnimalIds();
    std::vector<CatchToyAnimalData> catchers;
    for (int i = 0; i < std::ssize(TargetAnimals); ++i) {
      // With fewer room pets than dogs, the last pet's record stands for the rest.
      const int id = ids[std::min<int>(i, std::ssize(ids) - 1)];
      catchers.emplace_back(TargetAnimals[i], UserData::GetAnimalData(id));
    }
    _flyingDiskManager->AddFlyingDiskAnimal(catchers);
    _state->SetText(engine::Format("Free play {0} with {1} dogs", ++_plays, catchers.size()));
  }

  std::vector<std::string> AdditionScenes;
  std::vector<DogType> AnimalsTypes{DogType::Shiba, DogType::ToyPoodle};
  std::vector<int> DiskLevels{0, 0};
  bool IsResetLocationMode = false;
  std::vector<engine::Ref<engine::Node>> TargetAnimals;
  std::shared_ptr<AnimalUtils::Loader> _loader = std::make_shared<AnimalUtils::Loader>();
  engine::Ref<FlyingDiskManager> _flyingDiskManager;
  int _plays = 0;
  MultiLoader _batch;
  engine::Ref<engine::Text> _state;
};

ENGINE_COMPONENT(FlyingDiskTest);

}  // namespace
}  // namespace game::devtools

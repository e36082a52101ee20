/*
 * Prepares once and then plays in a loop. Start checks for a room pet and requests the download,
 * and SetUp loads the field, draws the rivals and loads the three dogs. Competition then asks for
 * a manager, OnManagerMade equips and starts it, and its end callback destroys it and calls
 * Competition again. The dogs, rival parameters and levels live in this class, so every round
 * reuses them with a new manager.
 */
#include "engine/render/camera.h"
#include "game/content/bundles/multi_loader.h"
#include "game/content/download/download_controller.h"
#include "game/devtools/kit/addition_scenes.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/devtools/kit/room_pets.h"
#include "game/play/disc_game/dressed_dogs.h"
#include "game/play/disc_game/flying_disk_game_manager.h"
#include "game/play/toys/field_camera.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game::devtools {
namespace {

// Sizes the rival arrays. The code also names the weak and strong rivals one by one, as dogs[1]
// and dogs[2], so another count would need changes there too.
constexpr int kRivals = FlyingDiskGameManager::kRivalSlots;

/// The disc competition of the scene's class on its field, the room pet against two rivals drawn for that class, begun
/// again with the same rivals whenever it ends. The room pet's record takes the scene's disc level first.
class FlyingDiskGameTest final : public DevScene {
  void Declare(engine::Fields& fields) override {
    fields("additionScenes", AdditionScenes);
    fields("gameClass", GameClass);
    fields("myDiskLevel", MyDiskLevel);
  }

  void OnCreate() override {
    DevPanel& panel = Panel("Disc competition");
    panel.NextRow();
    _state = &panel.Label("Fetching the field");
  }

  void Start() override {
    DevScene::Start();
    HideRoomPets();
    _record = UserData::GetInRoomAnimalData();
    if (!_record) return _state->SetText("No pet lives in the room.");
    // OnManagerMade hands this same record to the manager, so the level has to be in it before the
    // first round.
    _record->data.discLv = MyDiskLevel;
    // The field comes with the competition's download.
    AssetBundleDLController::CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming::DiscGame,
                                                             Bind([this] { StartRoutine(SetUp()); }));
  }

  engine::Routine SetUp() {
    // The rest of the routine needs the field's scene, so it waits here first.
    co_await LoadAdditionScene(AdditionScenes);
    // The field brings the main camera, which the collider rides on.
    ReadyFieldCamera(_batch, *this);
    // Started only after ReadyFieldCamera has been given the batch.
    _batch.Start();
    const FlyingDiskGameManager::Rivals rivals = FlyingDiskGameManager::LotteryEnemyDogs(GameClass);
    // Both rivals are dereferenced below, so a class lacking either one ends the set-up here.
    if (!rivals.weak || !rivals.strong) {
      engine::LogWarning("The competition's class {0} has no two rivals", GameClass);
      co_return _state->SetText("The class has no two rivals");
    }
    _enemyParams = {rivals.weak, rivals.strong};
    for (int slot = 0; slot < kRivals; ++slot) {
      // Drawn once in the set-up and not per round, which keeps the levels the same in each
      // repeat.
      _enemyDiskLevels[slot] = FlyingDiskGameManager::LotteryRivalLevel(GameClass, slot);
    }
    _state->SetText("Loading the three dogs");
    AnimalUtils::DressedLoader().Load(
        {DressedPet(_record->data), DressedRival(*rivals.weak), DressedRival(*rivals.strong)},
        Bind([this](AnimalUtils::DressedLoader::Pets dogs) {
          // With two rivals exactly three dogs must arrive, none of them null; otherwise no
          // competition begins.
          if (dogs.size() != 1 + kRivals || !std::ranges::all_of(dogs, [](const auto& dog) { return !!dog; })) {
            return _state->SetText("A dog could not be loaded");
          }
          // The dogs hang from the test's own node and not from the manager's, which is destroyed
          // after each round.
          for (const auto& dog : dogs) dog->SetParent(&GetNode());
          MyAnimal = dogs[0];
          _enemyAnimals = {dogs[1], dogs[2]};
          Competition();
        }));
  }

  void Competition() { OpenManager<FlyingDiskGameManager>(_state, Bind(&FlyingDiskGameTest::OnManagerMade)); }

  void OnManagerMade(FlyingDiskGameManager& manager) {
    _flyingDiskGameManager = manager;
    std::vector<CatchToyAnimalData> rivals;
    // A rival has no save record, so null is passed in its place.
    for (const auto& rival : _enemyAnimals) rivals.emplace_back(rival, nullptr);
    _flyingDiskGameManager->SetFlyingDiskAnimal(CatchToyAnimalData(MyAnimal, _record), rivals);
    // Slot i takes the parameters and level drawn for it, which belong to dogs[i + 1] of the load.
    for (int i = 0; i < kRivals; ++i)
      _flyingDiskGameManager->SetEnemyParameter(i, _enemyParams[i], _enemyDiskLevels[i]);
    _flyingDiskGameManager->StartFlyingDiskGame(GameClass, Bind([this] {
                                                  // The ended manager goes before the next is
                                                  // requested; the check covers one that is already
                                                  // gone.
                                                  if (_flyingDiskGameManager)
                                                    engine::Destroy(_flyingDiskGameManager->GetNode());
                                                  Competition();
                                                }));
    // Counted up before it is shown, so the first competition is number 1.
    _state->SetText(engine::Format("Competition {0} of class {1}: rivals at levels {2} and {3}", ++_rounds, GameClass,
                                   _enemyDiskLevels[0], _enemyDiskLevels[1]));
  }

  std::vector<std::string> AdditionScenes;
  int GameClass = 0;
  int MyDiskLevel = 0;
  engine::Ref<engine::Node> MyAnimal;
  std::array<engine::Ref<engine::Node>, kRivals> _enemyAnimals;
  std::array<std::shared_ptr<const DiscGameDogsParam>, kRivals> _enemyParams;
  std::array<int, kRivals> _enemyDiskLevels{};
  std::shared_ptr<AnimalDataAccessor> _record;
  engine::Ref<FlyingDiskGameManager> _flyingDiskGameManager;
  int _rounds = 0;
  MultiLoader _batch;
  engine::Ref<engine::Text> _state;
};

ENGINE_COMPONENT(FlyingDiskGameTest);

}  // namespace
}  // namespace game::devtools

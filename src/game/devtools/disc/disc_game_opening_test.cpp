/*
 * Runs as a chain of callbacks, each step starting the next: the download, the field's scene, the
 * opening's scene added to it, the three dogs, then the play. The members carry the bundles,
 * cameras and dogs from one step to the later ones. A step that can't go on ends the chain through
 * Stop, and Leave releases whatever has been gathered so far.
 */
#include "game/play/disc_game/disc_game_opening.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/download/download_controller.h"
#include "game/content/master/master.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/devtools/kit/room_pets.h"
#include "game/play/disc_game/dressed_dogs.h"
#include "game/save/files/save_data.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game::devtools {
namespace {

/// The competition's field at noon, which stands for the stage that the opening plays on.
constexpr char kStageScene[] = "discdockGame_noon";
constexpr int kPlayerPetId = 1;

/// Plays the competition's opening on its field with the first three dogs of the competition's table, the third
/// standing for the player's pet with its name, sex and personality. It and its panel outlive the field's scene.
class DiscGameOpeningTest final : public DevScene {
  void Declare(engine::Fields& fields) override { fields("discClass", _discClass); }

  void OnCreate() override {
    // The field is loaded without the additive flag, so the node has to be kept apart from its
    // scene; in return, Leave destroys it explicitly.
    GetNode().KeepAcrossScenes();
    DevPanel& panel = Panel("Competition opening", "Back", Bind(&DiscGameOpeningTest::Leave));
    panel.NextRow();
    _state = &panel.Label("Fetching the field");
  }

  void Start() override {
    DevScene::Start();
    HideRoomPets();
    AssetBundleDLController::CheckStartAssetBundleDownloadUI(
        AssetBundleDownloadTiming::DiscGame, Bind([this] {
          AssetBundleLoader::LoadSceneAsync(kStageScene, Bind(&DiscGameOpeningTest::OnStageSceneLoaded));
        }));
  }

  // Bound to the panel's button, so it can come at any step: missing dogs are skipped, and an
  // empty bundle name means that scene has not arrived. The opening's bundle goes before that of
  // the field it was added to.
  void Leave() {
    for (const auto& dog : _dogs) {
      if (dog) engine::Destroy(*dog);
    }
    if (!_openingBundle.empty()) AssetBundleLoader::UnloadSceneBundle(_openingBundle);
    if (!_stageBundle.empty()) AssetBundleLoader::UnloadSceneBundle(_stageBundle);
    engine::Destroy(GetNode());
    BackToCommands();
  }

  void OnStageSceneLoaded(std::string bundle) {
    _stageBundle = std::move(bundle);
    // Taken before the opening's scene is added, so this is the camera to switch off for the
    // opening and back on in OnFinished.
    _srcMain = engine::Camera::Main();
    AssetBundleLoader::LoadSceneAsync(DiscGameOpening::kScene, Bind(&DiscGameOpeningTest::OnSceneLoaded),
                                      /*additive=*/true);
  }

  void OnSceneLoaded(std::string bundle) {
    _openingBundle = std::move(bundle);
    if (_srcMain) _srcMain->GetNode().SetActive(false);
    const auto tagged = engine::Scenes::FindWithTag(DiscGameOpening::kTag);
    const auto opening = tagged ? tagged->Get<DiscGameOpening>() : nullptr;
    if (!opening) return Stop("The opening's scene has no opening");
    opening->Prepare();
    // The player's first pet takes the id 0; the opening is of the pet of the id 1 where there is one.
    auto pet = UserData::GetAnimalData(kPlayerPetId);
    // Without a pet of id 1, the pet in the room takes its place.
    if (!pet) pet = UserData::GetInRoomAnimalData();
    if (!pet) return Stop("The player has no pet");
    const std::vector<int32_t> ids = Master::DiscGameDogs::GetIds();
    // The loop below reads the first DOG_CNT ids without a further check.
    if (std::ssize(ids) < DiscGameOpening::DOG_CNT) return Stop("The competition's table has fewer than three dogs");

    std::vector<AnimalUtils::DressedLoader::Param> dressed;
    _params.clear();
    for (int i = 0; i < DiscGameOpening::DOG_CNT; ++i) {
      const auto dog = Master::DiscGameDogs::GetParam(ids[i]);
      dressed.push_back(DressedRival(*dog));
      // The dog stays null here and is filled in once the models have loaded.
      _params.push_back({nullptr, dog->name, dog->owner, static_cast<int>(dog->sex), dog->personal});
    }
    // Only the last entry's texts, sex and personality become the player's pet's; the list to load
    // is left alone, so the third model is still the table's third dog.
    _params.back() = {nullptr, pet->data.name, SaveData::PlayerName(), static_cast<int>(pet->data.sex),
                      pet->data.personal};
    _opening = opening;
    _state->SetText("Loading the three dogs");
    AnimalUtils::DressedLoader().Load(dressed, Bind([this](AnimalUtils::DressedLoader::Pets dogs) {
                                        // Stored before the check of the opening, so that Leave
                                        // can destroy the dogs even when the opening has gone in
                                        // the meantime.
                                        _dogs = dogs;
                                        // Dogs and parameters match by position, and the shorter
                                        // list sets the limit.
                                        for (std::size_t i = 0; i < dogs.size() && i < _params.size(); ++i)
                                          _params[i].dog = dogs[i];
                                        if (!_opening) return;
                                        _state->SetText(engine::Format("Playing the opening of class {0}", _discClass));
                                        _opening->Play(_discClass, _params, Bind(&DiscGameOpeningTest::OnFinished));
                                      }));
  }

  void OnFinished() {
    // The current main camera goes off before the field's comes back, so Main() is not asked while
    // both are on.
    if (const auto camera = engine::Camera::Main()) camera->GetNode().SetActive(false);
    if (_srcMain) _srcMain->GetNode().SetActive(true);
    // Unloads the scene by name; its bundle stays recorded until Leave.
    engine::Scenes::Unload(DiscGameOpening::kScene);
    _state->SetText("The opening has ended");
  }

  // Logs and shows the reason. Callers return right after it, which ends the chain, while the
  // panel stays open for going back.
  void Stop(std::string_view why) {
    engine::LogWarning("{0}", why);
    _state->SetText(why);
  }

  int _discClass = 0;
  engine::Ref<engine::Camera> _srcMain;
  engine::Ref<DiscGameOpening> _opening;
  // A member because it is filled in two steps: the texts before the dogs load, the dogs in the
  // callback.
  std::vector<DiscGameOpening::Param> _params;
  AnimalUtils::DressedLoader::Pets _dogs;
  std::string _stageBundle, _openingBundle;
  engine::Ref<engine::Text> _state;
};

ENGINE_COMPONENT(DiscGameOpeningTest);

}  // namespace
}  // namespace game::devtools

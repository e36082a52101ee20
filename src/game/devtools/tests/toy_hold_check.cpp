#include "engine/animation/animator.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/content/download/download_controller.h"
#include "game/content/master/asset_bundle_utils.h"
#include "game/content/master/master.h"
#include "game/devtools/filter/cursors.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/foundation/flow/report.h"
#include "game/pet/body/animal_loader.h"
#include "game/play/toys/catch_object_toy.h"

namespace game::devtools {
namespace {

using engine::Input;
using engine::Key;

constexpr int kBreeds = AnimalUtils::kDogBreedCount;
constexpr float kSpacing = 0.5f;

/// The six dog breeds side by side, each holding the same toy in its mouth, to judge every breed's hold of every
/// throw toy and disc. A and Q step through the items, Z switches between toys and discs, R lets go and catches again.
class ToyHoldCheck final : public DevScene {
  void OnCreate() override {
    DevPanel& panel = Panel("Toy hold check");
    panel.Button("Previous (Q)", Bind([this] { _pressed = Key::Q; }), 240);
    panel.Button("Next (A)", Bind([this] { _pressed = Key::A; }), 240);
    panel.Button("Toys/discs (Z)", Bind([this] { _pressed = Key::Z; }), 300);
    panel.NextRow();
    panel.Button("Again (R)", Bind([this] { _pressed = Key::R; }), 240);
    _state = &panel.Label("Loading the six breeds");
  }

  void Start() override {
    DevScene::Start();
    HideRoomPets();
    // The toys' models come with the toy shop's download.
    AssetBundleDLController::CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming::ToyShop,
                                                             Bind(&ToyHoldCheck::LoadPets));
  }

  void LoadPets() {
    std::vector<AnimalUtils::Loader::Param> breeds;
    for (int breed = 0; breed < kBreeds; ++breed) breeds.push_back({Animal::Dog, breed, 0});
    _loader->LoadAnimalsAsync(breeds, Bind([this] {
                                for (int breed = 0; breed < kBreeds; ++breed) {
                                  _animals[breed] = _loader->Instantiate(breed);
                                  if (!_animals[breed]) return _state->SetText("A breed could not be loaded");
                                  _animals[breed]->SetParent(&GetNode());
                                  _animals[breed]->SetPosition({kSpacing * breed, 0, 0});
                                  _animalHolds[breed] = _animals[breed]->Search("Nose");
                                }
                                // From in front of the last pet and along the row, so that all six show.
                                if (const auto camera = engine::Camera::Main()) {
                                  camera->GetNode().LookAt({kSpacing * (kBreeds - 1) * 0.5f, 0.15f, 0});
                                }
                                StartRoutine(HoldCheckRoutine());
                              }));
  }

  engine::Routine HoldCheckRoutine() {
    _toyIds = Master::ThrowToy::GetIds();
    _discIds = Master::Disc::GetIds();
    co_await ChangeItem();
    for (int breed = 0; breed < kBreeds; ++breed) StartRoutine(JawRoutine(breed));
    for (;; co_await engine::NextFrame()) {
      const std::vector<int32_t>& shown = _showToys ? _toyIds : _discIds;
      const Key pressed = std::exchange(_pressed, Key::Count);
      if (Input::KeyDown(Key::A) || pressed == Key::A) {
        _index = WrapCursor(_index, 1, std::ssize(shown));
        co_await ChangeItem();
      }
      if (Input::KeyDown(Key::Q) || pressed == Key::Q) {
        _index = WrapCursor(_index, -1, std::ssize(shown));
        co_await ChangeItem();
      }
      if (Input::KeyDown(Key::Z) || pressed == Key::Z) {
        _showToys = !_showToys;
        _index = 0;
        co_await ChangeItem();
      }
      if (Input::KeyDown(Key::R) || pressed == Key::R) {
        for (int breed = 0; breed < kBreeds; ++breed) {
          if (!_toys[breed]) continue;
          _toys[breed]->DoRelease();
          _toys[breed]->DoCatch(breed, _animalHolds[breed], /*isRelative=*/true, /*warp=*/false);
        }
      }
    }
  }

  /// Every frame, also while an item loads: the pet's jaw as its toy holds it, or shut.
  engine::Routine JawRoutine(int breed) {
    for (;; co_await engine::NextFrame()) {
      const auto animator = _animals[breed] ? _animals[breed]->Get<engine::Animator>() : nullptr;
      if (animator) animator->SetFloat("JawCtrl", _toys[breed] ? _toys[breed]->GetJawValue() : 0);
    }
  }

  /// Waits until the item is shown in every mouth. A list without items, or an item that does not load, is said and
  /// leaves the mouths as they were.
  engine::Routine ChangeItem() {
    const std::vector<int32_t>& shown = _showToys ? _toyIds : _discIds;
    const char* kind = _showToys ? "toy" : "disc";
    if (shown.empty()) {
      engine::LogWarning("There is no {0} to show", kind);
      _state->SetText(engine::Format("There is no {0} to show", kind));
      co_return;
    }
    const int id = shown[_index];
    _template.reset();
    const Report arrived;
    const auto arrive = Bind([this, arrived](std::shared_ptr<engine::Template> model) {
      _template = std::move(model);
      arrived.Send();
    });
    _showToys ? AssetBundleUtils::LoadThrowToy(id, arrive) : AssetBundleUtils::LoadThrowFlyingDisc(id, arrive);
    co_await arrived;
    if (!_template) {
      engine::LogWarning("The {0} {1} could not be loaded", kind, id);
      _state->SetText(engine::Format("The {0} {1} could not be loaded", kind, id));
      co_return;
    }
    for (int breed = 0; breed < kBreeds; ++breed) {
      if (_toys[breed]) engine::Destroy(_toys[breed]->GetNode());
      engine::Node& copy = engine::Instantiate(*_template, &GetNode());
      _toys[breed] = copy.GetInChildren<CatchObjectToy>();
      if (_toys[breed]) _toys[breed]->DoCatch(breed, _animalHolds[breed], /*isRelative=*/true, /*warp=*/false);
    }
    _state->SetText(engine::Format("{0} {1}/{2}: id {3}{4}", _showToys ? "Toy" : "Disc", _index + 1,
                                   static_cast<int>(shown.size()), id,
                                   _toys[0] ? "" : ", which no pet can hold: it has no catch"));
  }

  std::shared_ptr<AnimalUtils::Loader> _loader = std::make_shared<AnimalUtils::Loader>();
  std::array<engine::Ref<engine::Node>, kBreeds> _animals;
  std::array<engine::Ref<engine::Node>, kBreeds> _animalHolds;
  std::array<engine::Ref<CatchObjectToy>, kBreeds> _toys;
  std::vector<int32_t> _toyIds, _discIds;
  bool _showToys = true;
  int _index = 0;
  std::shared_ptr<engine::Template> _template;
  Key _pressed = Key::Count;  ///< By a button, for the next pass over the keys.
  engine::Ref<engine::Text> _state;
};

ENGINE_COMPONENT(ToyHoldCheck);

}  // namespace
}  // namespace game::devtools

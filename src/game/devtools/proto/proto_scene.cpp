#include "engine/render/camera.h"
#include "game/content/bundles/multi_loader.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/devtools/proto/proto_controllers.h"
#include "game/pet/body/animal_loader.h"

namespace game::devtools {
namespace {

constexpr int kCoats = 4;

/// A Shiba to try the animator by hand: W A S D walk it, I J K L turn its head, F, R, T and space fire its shout,
/// jumps and touch, E holds its pace, and the up and down keys change its coat.
class ProtoControllersScene final : public DevScene {
  void OnCreate() override {
    DevPanel& panel = Panel("Prototype controllers");
    panel.NextRow();
    panel.Block(2).SetText("W A S D walk  I J K L head  F shout  R jump  T pounce\nspace touch  E hold  up/down coat");
    panel.NextRow();
    _state = &panel.Label("Loading the Shiba");
  }

  void Start() override {
    DevScene::Start();
    HideRoomPets();
    _loader->InstantiateAsync({Animal::Dog, static_cast<int>(DogType::Shiba), 0}, Bind(&ProtoControllersScene::OnPet));
  }

  void OnPet(engine::Ref<engine::Node> pet) {
    if (!pet) return _state->SetText("The Shiba could not be loaded");
    pet->SetParent(&GetNode());
    _pet = pet;
    auto& character = GetNode().Add<ProtoCharacterController>();
    character.animator = pet->GetInChildren<engine::Animator>();
    character.myTransform = pet;
    _character = &character;
    _textures = GetNode().Add<ProtoTextureChanger>();
    _textures->myObj = pet;
    MultiLoader batch;
    for (int coat = 0; coat < kCoats; ++coat) {
      const std::string name = AnimalUtils::GetAnimalDiffuseTexName(Animal::Dog, 0, coat);
      batch.Load<engine::Texture>(AnimalUtils::GetBundleName(Animal::Dog, name), name,
                                  Bind([this](std::shared_ptr<engine::Texture> texture) {
                                    if (texture) _textures->textures.push_back(texture);
                                  }));
    }
    batch.OnLoaded(Bind([this] { _textures->SetTex(); }));
    batch.Start();
  }

  void LateUpdate() override {
    if (!_pet || !_character) return;
    // The camera keeps the pet in view from where it stands.
    if (const auto camera = engine::Camera::Main())
      camera->GetNode().LookAt(_pet->Position() + engine::Vec3(0, 0.2f, 0));
    _state->SetText(engine::Format("speed {0:f2}  direction {1:f2}  coat {2}", _character->speed, _character->direction,
                                   _textures->texName));
  }

  std::shared_ptr<AnimalUtils::Loader> _loader = std::make_shared<AnimalUtils::Loader>();
  engine::Ref<engine::Node> _pet;
  engine::Ref<ProtoCharacterController> _character;
  engine::Ref<ProtoTextureChanger> _textures;
  engine::Ref<engine::Text> _state;
};

ENGINE_COMPONENT(ProtoControllersScene);

}  // namespace
}  // namespace game::devtools

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "game/content/bundles/multi_loader.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/devtools/proto/proto_camera_controller.h"
#include "game/devtools/proto/proto_controllers.h"
#include "game/pet/body/animal_loader.h"

namespace game::devtools {
namespace {

using engine::Input;
using engine::Key;

constexpr int kCoats = 4;
constexpr float kDirtStep = 0.1f;
/// The fur that a collar hides, which the fur mask shows.
constexpr char kFurMask[] = "acc_shiba_accmask_neck";
const engine::Vec3 kFocusAbovePet{0, 0.2f, 0};

/// A Shiba to try the animator by hand: W A S D walk it, I J K L turn its head, F, R, T and space fire its shout,
/// jumps and touch, E holds its pace; B, G and V hold a touch of its body (placed with I J K L), its good feeling and
/// its twist; the up and down keys change its coat, X and C its dirt, M its fur mask. Alt with the mouse turns, slides
/// and zooms the camera about the pet.
class ProtoControllersScene final : public DevScene {
  void OnCreate() override {
    DevPanel& panel = Panel("Prototype controllers");
    panel.NextRow();
    panel.Block(3).SetText(
        "W A S D walk  I J K L head  F shout  R jump  T pounce\nspace touch  E hold  B body  G good  V twist\n"
        "up/down coat  X/C dirt  M fur mask  Alt+mouse camera");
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
    _goodFeeling._animator = _twist._animator = character.animator;
    if (const auto camera = engine::Camera::Main()) {
      _orbit = camera->GetNode().Add<ProtoCameraController>();
      _orbit->focus = pet->Position() + kFocusAbovePet;
    }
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
    batch.Load<engine::Texture>(AnimalUtils::GetBundleName(Animal::Dog, kFurMask), kFurMask,
                                Bind([this](std::shared_ptr<engine::Texture> mask) { _textures->furMaskTex = mask; }));
    batch.OnLoaded(Bind([this] { _textures->SetTex(); }));
    batch.Start();
  }

  void Update() override {
    if (!_pet || !_character || !_textures) return;
    const float dt = engine::Time::Delta();
    // B borrows the head's keys for the place of the touch.
    const bool touching = Input::KeyHeld(Key::B);
    _character->ctrlTouchBody.Do(touching ? _character->horizontal2 : 0, touching ? _character->vertical2 : 0, dt);
    _goodFeeling.Do(Input::KeyHeld(Key::G) ? 1 : 0, dt);
    const float twist = Input::KeyHeld(Key::V) ? 1 : 0;
    _twist.Do(twist, twist, dt);
    if (Input::KeyDown(Key::X)) _textures->dirtyValue = std::max(_textures->dirtyValue - kDirtStep, 0.f);
    if (Input::KeyDown(Key::C)) _textures->dirtyValue = std::min(_textures->dirtyValue + kDirtStep, 1.f);
    if (Input::KeyDown(Key::M)) _textures->furMaskOn = !_textures->furMaskOn;
  }

  void LateUpdate() override {
    if (!_pet || !_character) return;
    // The focus goes with the pet, so that the camera keeps it in view from where it was put.
    if (_orbit && _orbit->focusObj) {
      _orbit->focusObj->SetPosition(_pet->Position() + kFocusAbovePet);
      _orbit->focus = _orbit->focusObj->Position();
    }
    _state->SetText(engine::Format("speed {0:f2}  direction {1:f2}  coat {2}  dirt {3:f1}  mask {4}", _character->speed,
                                   _character->direction, _textures->texName, _textures->dirtyValue,
                                   _textures->furMaskOn ? "on" : "off"));
  }

  std::shared_ptr<AnimalUtils::Loader> _loader = std::make_shared<AnimalUtils::Loader>();
  engine::Ref<engine::Node> _pet;
  engine::Ref<ProtoCharacterController> _character;
  engine::Ref<ProtoTextureChanger> _textures;
  engine::Ref<ProtoCameraController> _orbit;
  ProtoCtrlGoodFeeling _goodFeeling;
  ProtoCtrlTwist _twist;
  engine::Ref<engine::Text> _state;
};

ENGINE_COMPONENT(ProtoControllersScene);

}  // namespace
}  // namespace game::devtools

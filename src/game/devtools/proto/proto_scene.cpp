#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "game/content/bundles/multi_loader.h"
#include "game/content/params/animal_color_setting.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/devtools/kit/stepped_coats.h"
#include "game/devtools/proto/proto_camera_controller.h"
#include "game/devtools/proto/proto_controllers.h"
#include "game/pet/body/animal_loader.h"

namespace game::devtools {
namespace {

using engine::Input;
using engine::Key;

constexpr float kDirtStep = 0.1f;
/// The fur that a collar hides, which the fur mask shows.
constexpr char kFurMask[] = "acc_shiba_accmask_neck";
/// Where dirt sticks on the Shiba: its legs, its belly and a splashed right flank.
constexpr char kDirtyMap[] = "Shiba_DirtyMap";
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
    // The coats beyond the kennel's come with the tools' own content.
    FetchDevelopmentContent(Bind([this] {
      _loader->InstantiateAsync({Animal::Dog, static_cast<int>(DogType::Shiba), 0},
                                Bind(&ProtoControllersScene::OnPet));
    }));
  }

  /// "bundle:Name" of every coat of the Shiba, the kennel's and the stepped ones, in the order of their numbers.
  static std::vector<std::string> ShibaCoats() {
    std::vector<std::string> coats;
    const auto& kennel = AnimalColorSetting::_table[static_cast<int>(DogType::Shiba)];
    int count = 0;
    for (const AnimalColorList& color : kennel ? kennel->_colorList : std::vector<AnimalColorList>{}) {
      count += static_cast<int>(color.colors.size());
    }
    for (int coat = 0; coat < count; ++coat) {
      const std::string name = AnimalUtils::GetAnimalDiffuseTexName(Animal::Dog, 0, coat);
      coats.push_back(AnimalUtils::GetBundleName(Animal::Dog, name) + ":" + name);
    }
    if (const auto stepped = SteppedCoats::Of(Animal::Dog, static_cast<int>(DogType::Shiba))) {
      coats.insert(coats.end(), stepped->_coats.begin(), stepped->_coats.end());
    }
    return coats;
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
    // The texture changer starts with all that it is given: the coats, the dirt map and the fur mask.
    struct Loaded {
      std::vector<std::shared_ptr<engine::Texture>> textures;
      std::shared_ptr<engine::Texture> furMaskTex, dirtyTex;
    };
    auto changer = std::make_shared<Loaded>();
    MultiLoader batch;
    const std::vector<std::string> coats = ShibaCoats();
    changer->textures.assign(coats.size(), nullptr);
    for (int coat = 0; coat < std::ssize(coats); ++coat) {
      const size_t colon = coats[coat].find(':');
      batch.Load<engine::Texture>(coats[coat].substr(0, colon), coats[coat].substr(colon + 1),
                                  engine::Unowned([changer, coat](std::shared_ptr<engine::Texture> texture) {
                                    changer->textures[coat] = std::move(texture);
                                  }));
    }
    batch.Load<engine::Texture>(
        AnimalUtils::GetBundleName(Animal::Dog, kFurMask), kFurMask,
        engine::Unowned([changer](std::shared_ptr<engine::Texture> mask) { changer->furMaskTex = std::move(mask); }));
    batch.Load<engine::Texture>(
        SteppedCoats::kBundle, kDirtyMap,
        engine::Unowned([changer](std::shared_ptr<engine::Texture> map) { changer->dirtyTex = std::move(map); }));
    batch.OnLoaded(Bind([this, changer] {
      std::erase(changer->textures, nullptr);
      if (!_pet) return;
      _textures = GetNode().Add<ProtoTextureChanger>();
      _textures->myObj = _pet;
      _textures->textures = std::move(changer->textures);
      _textures->furMaskTex = std::move(changer->furMaskTex);
      _textures->dirtyTex = std::move(changer->dirtyTex);
    }));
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
    if (!_pet || !_character || !_textures) return;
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

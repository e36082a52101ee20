#include <array>
#include <map>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/content/download/download_controller.h"
#include "game/devtools/kit/addition_scenes.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/devtools/kit/room_pets.h"
#include "game/foundation/flow/report.h"
#include "game/home/furniture/interior_base.h"
#include "game/home/placement/interior_util.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/body/animal_loader.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game::devtools {
namespace {

using Kind = Interior_Base::InteriotType;

/// One kind of furniture play, and the furniture of the shop that shows it. The cage and the windows belong to every
/// room, so their tests place nothing.
struct Member {
  std::string_view name;
  std::string_view word;  ///< In the names of its routines and its log lines.
  Kind kind;
  int interiorId;              ///< Of `Master::Interior`, or 0 for none.
  std::string_view furniture;  ///< The name of its list of furniture, or empty for none.
  /// The settings of the pet's move with it, which the scene may give and the panel shows.
  std::array<std::string_view, 7> options;
  bool forCats;  ///< Only a cat plays with it.
};

constexpr Member kMembers[] = {
    {"CatScratherTest",
     "CatScratcher",
     Kind::CATSCRATCHER,
     16,
     "ScratcherObjects",
     {"ActionFix", "AroundScratcher"},
     true},
    {"EnterCardboardTest",
     "EnterCardboard",
     Kind::CARDBOARD,
     15,
     "CardboardObjects",
     {"ApproachFix", "AroundFix", "StayFix", "StayPattern", "ExitFix", "StretchFix"},
     true},
    {"JackintheBoxTest",
     "JackintheBox",
     Kind::JACKINTHEBOX,
     5,
     "JackintheBoxObjects",
     {"ApproachFix", "ApproachSmell", "AroundBox", "SurprisedFix", "Surprised"},
     false},
    {"JumpHurdleTest", "JumpHurdle", Kind::HURDLE, 4, "HurdleObjects", {"NextJumpFix", "NextJumpAround"}, false},
    {"JumpWindowTest",
     "JumpWindow",
     Kind::WINDOW,
     0,
     "",
     {"WindowFix", "WindowRight", "JumpFix", "JumpRight", "ActionFix", "ActionSit", "AroundInRoom"},
     true},
    {"MountBedTest", "MountBed", Kind::BED, 2, "BedObjects", {"RelaxFix", "RelaxPattern"}, false},
    {"MountCatTowerTest", "MountCatTower", Kind::CATTOWER, 17, "TowerObjects", {}, true},
    {"MountCushionTest", "MountCushion", Kind::CUSHION, 1, "CushionObjects", {"RelaxFix", "RelaxPattern"}, false},
    {"RubAgainstTest", "RubAgainst", Kind::CAGE, 0, "", {"LocationFix", "LocationSide", "DirectionRight"}, true},
    {"SlideSliderTest", "SlideSlider", Kind::SLIDER, 7, "SliderObjects", {"DirectionFix", "DirectionNegative"}, false},
    {"SmellPlantTest", "SmellPlant", Kind::PLANT, 3, "PlantObjects", {"ActionFix", "ActionSmell"}, false},
    {"TreadmillTest", "Treadmill", Kind::TREADMILL, 8, "TreadmillObjects", {"RunTypeFix", "Running"}, false},
};

/// The options that are numbers rather than switches.
constexpr std::string_view kNumberOptions[] = {"StayPattern", "RelaxPattern"};
constexpr int kFurnitureSlots = 4;

/// A test scene of one kind of furniture play: the first room loaded beneath it, the furniture in the room's first
/// place, and the room's pet in its free time, which plays with what it finds. Furniture that only a cat uses gets a
/// cat of the test's own, whose record is kept nowhere, when the room's pet is a dog.
class FurniturePlayTest final : public DevScene {
  void Declare(engine::Fields& fields) override {
    fields.Required("member", _memberName);
    fields("additionScenes", AdditionScenes);
    fields("options", _options);
    fields("automatic", Automatic);
    fields("isChangeDebugFlags", _isChangeDebugFlags);
  }

  void OnCreate() override {
    const auto found = std::ranges::find(kMembers, _memberName, &Member::name);
    if (found == std::end(kMembers)) engine::Fatal("No furniture test is called {0}", _memberName);
    _member = &*found;
    DevPanel& panel = Panel(std::string(_member->name));
    panel.NextRow();
    _state = &panel.Label("");
    panel.NextRow();
    _settings = &panel.Block(4);
    ShowSettings();
  }

  /// The list of furniture and the move's settings, as the scene gives them.
  void ShowSettings() {
    const auto placed = std::ranges::count_if(_furnitureObjects, [](const auto& piece) { return bool(piece); });
    std::string text = _member->furniture.empty()
                           ? std::string("The room's own furniture")
                           : engine::Format("{0}: {1} of {2}", _member->furniture, placed, kFurnitureSlots);
    std::string options;
    int shownCount = 0;
    for (const std::string_view option : _member->options) {
      if (option.empty()) continue;
      const auto value = _options.find(std::string(option));
      const int shown = value == _options.end() ? 0 : value->second;
      const bool number = std::ranges::find(kNumberOptions, option) != std::end(kNumberOptions);
      if (shownCount > 0) options += shownCount % 3 == 0 ? "\n" : "  ";
      ++shownCount;
      options += std::string(option) + " " + (number ? std::to_string(shown) : shown ? "on" : "off");
    }
    text += engine::Format("  Automatic {0}\n", Automatic ? "on" : "off");
    _settings->SetText(text + (options.empty() ? "No settings" : options));
  }

  void Start() override {
    DevScene::Start();
    StartRoutine(StartTest());
  }

  engine::Routine StartTest() {
    engine::LogInfo("Start{0}Test", _member->word);
    co_await LoadAdditionScene(AdditionScenes);
    if (_member->interiorId != 0) {
      // The furniture's models come with the furniture shop's download.
      const Report fetched, arranged;
      AssetBundleDLController::CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming::InteriorShop,
                                                               fetched.Sender());
      co_await fetched;
      InteriorUtil::ArrangementInteriors({_member->interiorId},
                                         Bind([this, arranged](InteriorUtil::Furniture furniture) {
                                           for (std::size_t i = 0; i < furniture.size() && i < kFurnitureSlots; ++i) {
                                             _furnitureObjects[i] = furniture[i];
                                           }
                                           arranged.Send();
                                         }));
      co_await arranged;
      ShowSettings();
    }
    WithRoomPets(Bind([this](Pets pets) {
      const auto record = UserData::GetInRoomAnimalData();
      if (_member->forCats && (!record || record->data.animal != Animal::Cat)) return BringCat();
      if (pets.empty() || !pets.front()) return _state->SetText("No pet lives in the room.");
      Play(pets.front(), record);
    }));
    UpdateTest();
  }

  /// The test's own step, which has nothing to do once the furniture and the pet are in place.
  void UpdateTest() { engine::LogInfo("Update{0}Test", _member->word); }

  /// A cat of the first breed in its first coat, in place of the room's pets.
  void BringCat() {
    HideRoomPets();
    _catLoader.InstantiateAsync({Animal::Cat, 0, 0}, Bind([this](engine::Ref<engine::Node> cat) {
                                  if (!cat) return _state->SetText("No cat could be loaded.");
                                  _ownCat = cat;
                                  auto record = std::make_shared<AnimalDataAccessor>(kOwnCatId);
                                  record->data.animal = Animal::Cat;
                                  Play(cat, std::move(record));
                                }));
  }

  void Play(engine::Ref<engine::Node> pet, std::shared_ptr<AnimalDataAccessor> record) {
    TargetAnimal = pet;
    if (const auto body = TargetAnimal->Get<AnimalController>()) body->SetEnabled(true);
    const auto piece = std::ranges::find_if(_furnitureObjects, [](const auto& each) { return bool(each); });
    const bool placed = piece != _furnitureObjects.end();
    // The pet starts a step in front of the furniture, and the camera looks at both from the room's open side.
    const engine::Vec3 focus = placed ? (*piece)->Position() : engine::Vec3(0);
    TargetAnimal->SetPosition(focus + engine::Vec3(0, 0, 0.8f));
    if (const auto camera = engine::Camera::Main()) {
      camera->GetNode().SetPosition(focus + engine::Vec3(1.2f, 1.1f, 2.6f));
      camera->GetNode().LookAt(focus + engine::Vec3(0, 0.2f, 0.4f));
    }
    AnimalThinkBase::AttachThink(TargetAnimal, std::move(record));
    _state->SetText(_member->interiorId == 0 ? "Placed: the room's own furniture"
                    : placed                 ? "Placed: in the room's first place"
                                             : "Placed: none, its model could not be loaded");
  }

  void OnDestroy() override {
    DevScene::OnDestroy();
    if (_ownCat) engine::Destroy(*_ownCat);
  }

  /// No record of the player's has it.
  static constexpr int kOwnCatId = 0;

  std::string _memberName;
  const Member* _member = nullptr;
  std::vector<std::string> AdditionScenes;
  engine::Ref<engine::Node> TargetAnimal;
  std::array<engine::Ref<engine::Node>, kFurnitureSlots> _furnitureObjects;
  std::map<std::string, int> _options;
  bool Automatic = false;
  bool _isChangeDebugFlags = true;
  AnimalUtils::Loader _catLoader;
  engine::Ref<engine::Node> _ownCat;
  engine::Ref<engine::Text> _state;
  engine::Ref<engine::Text> _settings;
};

ENGINE_COMPONENT(FurniturePlayTest);

}  // namespace
}  // namespace game::devtools

#include <string_view>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/content/download/download_controller.h"
#include "game/devtools/kit/addition_scenes.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/devtools/kit/room_pets.h"
#include "game/home/furniture/interior_base.h"
#include "game/home/placement/interior_util.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/mind/animal_think_base.h"

namespace game::devtools {
namespace {

using Kind = Interior_Base::InteriotType;

/// One kind of furniture play, and the furniture of the shop that shows it. The cage and the windows belong to every
/// room, so their tests place nothing.
struct Member {
  std::string_view name;
  std::string_view word;  ///< In the names of its routines and its log lines.
  Kind kind;
  int interiorId;  ///< Of `Master::Interior`, or 0 for none.
};

constexpr Member kMembers[] = {
    {"CatScratherTest", "CatScratcher", Kind::CATSCRATCHER, 16},
    {"EnterCardboardTest", "EnterCardboard", Kind::CARDBOARD, 15},
    {"JackintheBoxTest", "JackintheBox", Kind::JACKINTHEBOX, 5},
    {"JumpHurdleTest", "JumpHurdle", Kind::HURDLE, 4},
    {"JumpWindowTest", "JumpWindow", Kind::WINDOW, 0},
    {"MountBedTest", "MountBed", Kind::BED, 2},
    {"MountCatTowerTest", "MountCatTower", Kind::CATTOWER, 17},
    {"MountCushionTest", "MountCushion", Kind::CUSHION, 1},
    {"RubAgainstTest", "RubAgainst", Kind::CAGE, 0},
    {"SlideSliderTest", "SlideSlider", Kind::SLIDER, 7},
    {"SmellPlantTest", "SmellPlant", Kind::PLANT, 3},
    {"TreadmillTest", "Treadmill", Kind::TREADMILL, 8},
};

/// A test scene of one kind of furniture play: the first room loaded beneath it, the furniture in the room's first
/// place, and the room's pet in its free time, which plays with what it finds.
class FurniturePlayTest final : public DevScene {
  void Declare(engine::Fields& fields) override {
    fields.Required("member", _memberName);
    fields("additionScenes", AdditionScenes);
  }

  void OnCreate() override {
    const auto found = std::ranges::find(kMembers, _memberName, &Member::name);
    if (found == std::end(kMembers)) engine::Fatal("No furniture test is called {0}", _memberName);
    _member = &*found;
    DevPanel& panel = Panel(std::string(_member->name));
    panel.NextRow();
    _state = &panel.Label("");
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
      _fetched = false;
      AssetBundleDLController::CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming::InteriorShop,
                                                               Bind([this] { _fetched = true; }));
      co_await engine::Until([this] { return _fetched; });
      _arranged = false;
      InteriorUtil::ArrangementInteriors({_member->interiorId}, Bind([this](InteriorUtil::Furniture furniture) {
                                           _furniture = std::move(furniture);
                                           _arranged = true;
                                         }));
      co_await engine::Until([this] { return _arranged; });
    }
    WithRoomPets(Bind([this](Pets pets) {
      if (pets.empty() || !pets.front()) return _state->SetText("No pet lives in the room.");
      TargetAnimal = pets.front();
      TargetAnimal->Get<AnimalController>()->SetEnabled(true);
      const auto piece = std::ranges::find_if(_furniture, [](const auto& each) { return static_cast<bool>(each); });
      const bool placed = piece != _furniture.end();
      // The pet starts a step in front of the furniture, and the camera looks at both from the room's open side.
      const engine::Vec3 focus = placed ? (*piece)->Position() : engine::Vec3(0);
      TargetAnimal->SetPosition(focus + engine::Vec3(0, 0, 0.8f));
      if (const auto camera = engine::Camera::Main()) {
        camera->GetNode().SetPosition(focus + engine::Vec3(1.2f, 1.1f, 2.6f));
        camera->GetNode().LookAt(focus + engine::Vec3(0, 0.2f, 0.4f));
      }
      AnimalThinkBase::AttachThink(TargetAnimal, RoomPetRecord());
      _state->SetText(_member->interiorId == 0 ? "Placed: the room's own furniture"
                      : placed                 ? "Placed: in the room's first place"
                                               : "Placed: none, its model could not be loaded");
    }));
    engine::LogInfo("Update{0}Test", _member->word);
  }

  std::string _memberName;
  const Member* _member = nullptr;
  std::vector<std::string> AdditionScenes;
  engine::Ref<engine::Node> TargetAnimal;
  InteriorUtil::Furniture _furniture;
  bool _fetched = false;
  bool _arranged = false;
  engine::Ref<engine::Text> _state;
};

ENGINE_COMPONENT(FurniturePlayTest);

}  // namespace
}  // namespace game::devtools

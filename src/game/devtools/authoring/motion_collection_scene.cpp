#include "engine/render/camera.h"
#include "game/devtools/authoring/catch_object_data_collection.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/pet/body/animal_loader.h"

namespace game::devtools {
namespace {

const engine::Vec3 kCameraFromPet{2.6f, 1.2f, 0.6f};

/// The scene of the motion-table tool: a Shiba of the first coat on an empty floor, measured stage by stage, with the
/// tables shown as they fill and written to the log at the end.
class MotionCollectionScene final : public DevScene {
  /// The scene chooses the stages and the child whose height the jumps measure.
  void Declare(engine::Fields& fields) override {
    fields("catchPositionName", _catchPositionName);
    fields("walkCollection", _walkCollection);
    fields("pounceCollection", _pounceCollection);
    fields("jumpCollection", _jumpCollection);
    fields("turnCollection", _turnCollection);
  }

  void OnCreate() override {
    DevPanel& panel = Panel("Motion tables");
    panel.NextRow();
    _progress = &panel.Label("Loading the Shiba");
    panel.NextRow();
    _tables = &panel.Block(20);
  }

  void Start() override {
    DevScene::Start();
    HideRoomPets();
    _loader->InstantiateAsync({Animal::Dog, static_cast<int>(DogType::Shiba), 0},
                              Bind([this](engine::Ref<engine::Node> pet) {
                                if (!pet) return _progress->SetText("The Shiba could not be loaded");
                                pet->SetParent(&GetNode());
                                _tool = GetNode().Add<CatchObjectDataCollection>();
                                _tool->TargetAnimal = pet;
                                _tool->CatchPositionName = _catchPositionName;
                                _tool->WalkCollection = _walkCollection;
                                _tool->PounceCollection = _pounceCollection;
                                _tool->JumpCollection = _jumpCollection;
                                _tool->TurnCollection = _turnCollection;
                                _pet = pet;
                              }));
  }

  /// The camera goes with the pet wherever a gait takes it, from the side where it stood at first.
  void LateUpdate() override {
    const auto camera = engine::Camera::Main();
    if (!_pet || !camera) return;
    camera->GetNode().SetPosition(_pet->Position() + kCameraFromPet);
    camera->GetNode().LookAt(_pet->Position() + engine::Vec3(0, 0.2f, 0));
  }

  void Update() override {
    if (!_tool) return;
    _progress->SetText(engine::Format(
        "{0}: walk {1}/91, pounce {2}/1, jump {3}/11", _tool->IsFinished() ? "Written to the log" : "Measuring",
        static_cast<int>(_tool->Walks().size()), static_cast<int>(_tool->Pounces().size()),
        static_cast<int>(_tool->Jumps().size())));
    std::string shown;
    for (const std::string& table : _tool->OutputLog()) shown += table.substr(0, 400) + "\n";
    _tables->SetText(shown);
  }

  std::string _catchPositionName = "Nose";
  bool _walkCollection = true, _pounceCollection = true, _jumpCollection = true, _turnCollection = true;
  std::shared_ptr<AnimalUtils::Loader> _loader = std::make_shared<AnimalUtils::Loader>();
  engine::Ref<CatchObjectDataCollection> _tool;
  engine::Ref<engine::Node> _pet;
  engine::Ref<engine::Text> _progress;
  engine::Ref<engine::Text> _tables;
};

ENGINE_COMPONENT(MotionCollectionScene);

}  // namespace
}  // namespace game::devtools

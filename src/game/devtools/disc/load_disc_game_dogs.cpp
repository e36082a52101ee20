#include "engine/render/camera.h"
#include "game/content/download/download_controller.h"
#include "game/content/master/master.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/play/disc_game/dressed_dogs.h"

namespace game::devtools {
namespace {

constexpr float kSpacing = 1;

/// Every rival dog of the competition's table in its coat and clothes, one metre apart along the x axis.
class LoadDiscGameDogs final : public DevScene {
  void OnCreate() override {
    DevPanel& panel = Panel("Competition dogs");
    panel.NextRow();
    _state = &panel.Label("Loading the dogs");
  }

  void Start() override {
    DevScene::Start();
    HideRoomPets();
    std::vector<AnimalUtils::DressedLoader::Param> dogs;
    for (const int32_t id : Master::DiscGameDogs::GetIds()) {
      const auto dog = Master::DiscGameDogs::GetParam(id);
      dogs.push_back(DressedRival(*dog));
    }
    if (dogs.empty()) return _state->SetText("The competition's table has no dogs");
    AnimalUtils::DressedLoader().Load(
        dogs, Bind([this](AnimalUtils::DressedLoader::Pets loaded) {
          for (std::size_t i = 0; i < loaded.size(); ++i) {
            if (loaded[i]) loaded[i]->SetPosition({kSpacing * static_cast<float>(i), 0, 0});
          }
          // From in front of the first dog, looking along the row.
          if (const auto camera = engine::Camera::Main()) {
            camera->GetNode().SetPosition({-1.2f, 0.9f, 2.2f});
            camera->GetNode().LookAt({3, 0.15f, 0});
          }
          _state->SetText(engine::Format("{0} dogs, {1} m apart", static_cast<int>(loaded.size()), kSpacing));
        }));
  }

  engine::Ref<engine::Text> _state;
};

ENGINE_COMPONENT(LoadDiscGameDogs);

}  // namespace
}  // namespace game::devtools

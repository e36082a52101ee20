#include <string>

#include "game/content/scenes/scene_management.h"
#include "game/devtools/connect_devtools.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/devtools/widgets/debut_set_resolution.h"

namespace game::devtools {
namespace {

constexpr float kColumn = 516;

/// The scene that the developer mode opens: a button for every development scene, and the resolution panel.
class DebugCommandScreen final : public DevScene {
  void OnCreate() override {
    DevPanel& panel = Panel("Debug commands", "Back to the room", BackToRoom);
    panel.NextRow();
    for (const DevelopmentScene& scene : DevelopmentScenes()) {
      if (std::string_view(scene.name) == "DebugCommand") continue;
      panel.Button(scene.caption,
                   Bind([name = std::string(scene.name)] { SceneManagement::LoadDevelopmentScene(name); }), kColumn);
    }
    panel.Gap(24);
    GetNode().Add<DebutSetResolution>().Build(panel);
  }
};

ENGINE_COMPONENT(DebugCommandScreen);

}  // namespace
}  // namespace game::devtools

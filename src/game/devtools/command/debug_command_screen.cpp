#include <string>

#include "game/content/scenes/scene_management.h"
#include "game/devtools/command/debug_command_shells.h"
#include "game/devtools/connect_devtools.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/devtools/widgets/button_selector.h"
#include "game/devtools/widgets/debut_set_resolution.h"

namespace game::devtools {
namespace {

constexpr float kColumn = 516;

/// The scene that the developer mode opens: a button for every development scene, the one last opened marked, and
/// the resolution panel. The scenes' buttons are bound by their names, "Scene_N" for the N-th scene of the list.
class DebugCommandScreen final : public DevScene, public ClickListener {
 public:
  engine::Callback<void(int)> FindClick(std::string_view name) override {
    return name == "OnClickScene" ? Bind(&DebugCommandScreen::OnClickScene) : engine::Callback<void(int)>{};
  }

 private:
  /// Of the scene opened last from here, which shows as selected on the way back.
  static inline int lastOpened = 0;

  void OnCreate() override {
    DevPanel& panel = RoomPanel("Debug commands");
    panel.NextRow();
    engine::Node& scenes = panel.BeginGroup("Scenes");
    const auto list = DevelopmentScenes();
    for (int i = 0; i < std::ssize(list); ++i) {
      if (std::string_view(list[i].name) == "DebugCommand") continue;
      panel.Button(list[i].caption, {}, kColumn).GetNode().SetName(engine::Format("Scene_{0}", i));
    }
    panel.EndGroup();
    panel.Gap(24);
    DebutSetResolution& resolution = GetNode().Add<DebutSetResolution>();
    resolution.Build(panel);
    if (const auto shell = GetNode().Get<DebugCommnad>()) shell->_debutSetResolution = resolution;

    ButtonSelector& selector = GetNode().Add<ButtonSelector>();
    selector._buttonParent = scenes;
    selector._listener = GetNode();
    selector._listenTypeFullName = "DebugCommandScreen";
    selector.SetIndex(lastOpened);
  }

  void OnClickScene(int index) {
    const auto list = DevelopmentScenes();
    if (index < 0 || index >= std::ssize(list)) return;
    // The buttons are numbered from the first scene of the list, the command screen's own, which has none.
    lastOpened = index - 1;
    SceneManagement::LoadDevelopmentScene(list[index].name);
  }
};

ENGINE_COMPONENT(DebugCommandScreen);

}  // namespace
}  // namespace game::devtools

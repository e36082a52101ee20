#include "game/devtools/kit/dev_scene.h"

#include "engine/platform/input.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/flow/event_notifier.h"

namespace game::devtools {

void DevScene::BackToCommands() { SceneManagement::LoadDevelopmentScene("DebugCommand"); }

void DevScene::BackToRoom() { SceneManagement::LoadRoomScene({}); }

void DevScene::Start() { EventNotifier::Notify(Event::Scene_OnFinishedLoading); }

void DevScene::Update() {
  if (engine::Input::BackPressed() && !_leaving) {
    _leaving = true;
    _back();
  }
}

DevPanel& DevScene::Panel(std::string_view title, std::string_view backCaption, engine::Action back) {
  if (_panel) return *_panel;
  _back = std::move(back);
  _panel = &DevPanel::Create(GetNode(), title);
  _panel->Button(backCaption, Bind([this] {
                   if (!std::exchange(_leaving, true)) _back();
                 }),
                 300);
  return *_panel;
}

}  // namespace game::devtools

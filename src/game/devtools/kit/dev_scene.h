#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "game/devtools/kit/dev_panel.h"

namespace game::devtools {

/// What every development scene's controller shares: it lowers the loading overlay once it starts, and it has a panel
/// whose first button, like the back key, is its way out.
class DevScene : public engine::Component {
 public:
  /// To the debug command screen, which lists every development scene.
  static void BackToCommands();
  /// To the player's room.
  static void BackToRoom();

 protected:
  static constexpr float kPanelTop = 70;

  void Start() override;

  /// For a scene that shows pets of its own: the room's, which stay across scenes, stand aside until it ends.
  void HideRoomPets();
  void OnDestroy() override;

  /// While another screen covers this one, the back key is that screen's.
  void LendBackKey(bool lent);

  /// Made at the first call. `back` leaves the scene and is named on the panel's first button; `top` is the panel's
  /// distance from the top of the screen.
  DevPanel& Panel(std::string_view title, std::string_view backCaption = "Back", engine::Action back = BackToCommands,
                  float top = kPanelTop);
  void SetBack(engine::Action back) { _back = std::move(back); }

 private:
  engine::Ref<DevPanel> _panel;
  engine::Action _back = BackToCommands;
  bool _leaving = false;
  std::vector<engine::Ref<engine::Node>> _hiddenPets;

  void Leave();
};

}  // namespace game::devtools

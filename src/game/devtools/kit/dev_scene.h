#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/content/bundles/open_screen.h"
#include "game/devtools/kit/dev_panel.h"
#include "game/devtools/widgets/room_return.h"

namespace game::devtools {

/// What every development scene's controller shares: it lowers the loading overlay once it starts, and it has a panel
/// whose first button, like the back key, is its way out.
class DevScene : public engine::Component {
 public:
  /// To the debug command screen, which lists every development scene.
  static void BackToCommands();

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
  /// The same for a scene that goes back to the player's room, whose first button is a `RoomReturn`.
  DevPanel& RoomPanel(std::string_view title, std::string_view backCaption = "Back to the room");
  /// Runs `onReady` once what only the developer's tools show is here, fetching it first; the panel stands aside
  /// while the download's own screens ask and show their progress.
  void FetchDevelopmentContent(engine::Action onReady);

  /// Makes a play mode's manager from its template as a screen opens, and hands it to `made`; where the template is
  /// missing, `state` says so and nothing more happens.
  template <class Manager>
  void OpenManager(engine::Ref<engine::Text> state, engine::Callback<void(Manager&)> made) {
    OpenScreen<Manager>(Manager::kBundle, Manager::kAsset, Bind([state, made](Manager* manager) {
                          if (manager) return made(*manager);
                          if (state) state->SetText("The template " + std::string(Manager::kAsset) + " is missing");
                        }));
  }

 private:
  engine::Ref<DevPanel> _panel;
  engine::Ref<RoomReturn> _roomReturn;
  engine::Action _back = BackToCommands;
  bool _leaving = false;
  std::vector<engine::Ref<engine::Node>> _hiddenPets;

  engine::Action _onContent;

  void Leave();
  void OnDevelopmentContent();
};

}  // namespace game::devtools

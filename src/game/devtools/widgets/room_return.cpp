/*
 * Start adds the handler to the button on the component's own node; without a button nothing is
 * wired, and OnClick still works when called directly.
 */
#include "game/devtools/widgets/room_return.h"

#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "game/content/scenes/scene_management.h"

namespace game::devtools {

ENGINE_COMPONENT(RoomReturn);

void RoomReturn::Start() {
  if (const auto button = GetNode().Get<engine::Button>()) button->onClick.Add(Bind(&RoomReturn::OnClick));
}

void RoomReturn::OnClick() {
  if (std::exchange(isLock, true)) return;
  SceneManagement::LoadRoomScene({});
}

}  // namespace game::devtools

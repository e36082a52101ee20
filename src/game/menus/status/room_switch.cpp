/*
 * Switches rooms in a fixed order: save data, pets, camera, theme, scene. The scene load is handed
 * to the fetch as its callback instead of following it directly.
 */
#include "game/menus/status/room_switch.h"

#include "engine/scene/scenes.h"
#include "game/content/download/download_controller.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/cameras/animal_camera_controller.h"
#include "game/pet/body/animal_utils.h"
#include "game/save/user/user_data.h"

namespace game {

void SwitchToRoom(int roomId) {
  // Set first, because ActiveRoomTheme below takes no room id and the new room's theme is the one
  // to fetch.
  UserData::GetUserData().data.activeRoomId = roomId;
  UserData::ReserveAutoSave();
  AnimalUtils::ReleaseInRoomAnimals();
  if (const auto camera = engine::Scenes::FindComponent<AnimalCameraController>()) camera->Terminate();
  AssetBundleDLController::FetchBeforeEntering(AssetBundleDownloadTiming::HomeThemeChange,
                                               AssetBundleDLController::ActiveRoomTheme(),
                                               [] { SceneManagement::LoadRoomScene({}); });
}

}  // namespace game

#include "app/boot.h"

#include "engine/platform/application.h"
#include "engine/platform/gallery.h"
#include "game/content/app_system.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/devtools/connect_devtools.h"
#include "game/home/furniture/interior_base.h"
#include "game/menus/capture/recording_controller.h"
#include "game/pet/connect_pets.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/progress/connect_progress.h"
#include "game/save/user/saved_player.h"
#include "game/save/user/user_data.h"

namespace app {

engine::Result<> Boot() {
  game::SavedPlayer::Install();
  if (const auto removed = engine::Gallery::RemoveUnfinished(game::RecordingController::kAlbum); !removed) {
    engine::LogWarning("{0}", removed.Message());
  }
  // Closing the window is the player's own quit, not a pause: what waits for the next change of menu is written now,
  // and the save's worker finishes it before the process ends.
  engine::Application::onQuit.Add(&game::UserData::DoReserveAutoSave);
  game::ConnectProgress();
  game::ConnectPets();
  game::devtools::ConnectDevtools();
  game::AnimalInterior::onCreateNoLayoutInterior = game::Interior_Base::CreateNoLayoutInterior;

  game::AppSystem::Initialize();
  game::AnalyticsUtility::AnalyticsInitStepOne();
  game::AssetBundleLoader::LoadSceneAsync(
      "Init", [](std::string bundle) { game::AssetBundleLoader::UnloadSceneBundle(bundle); });
  return {};
}

}  // namespace app

#include "app/game.h"

#include <malloc.h>

#include "app/boot.h"
#include "app/packaged.h"
#include "build_settings.h"
#include "engine/platform/application.h"
#include "engine/platform/ar_tracking.h"
#include "engine/platform/files.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/folders.h"
#include "engine/platform/microphone.h"
#include "engine/runtime/frame_loop.h"
#include "game/content/download/content_paths.h"
#include "game/content/scenes/scene_management.h"
#include "game/menus/options/first_quality.h"
#include "game/save/files/save_data.h"
#include "game/save/transfer/transfer_api.h"
#include "server/content_routes.h"
#include "server/server.h"
#include "server/transfer_routes.h"

namespace app {
namespace {

using engine::Error;
using engine::Folders;
using engine::Format;
using engine::Result;

std::string Or(const std::string& chosen, const char* fallback) { return chosen.empty() ? fallback : chosen; }

/// Pictures, meshes, motions and bundles come and go with every change of scene. Blocks of that size are mapped on
/// their own, and so go back to the system as soon as they are freed, instead of staying with the heap for good. The
/// threads that read content share two heaps with the rest: a heap of its own for each would keep the free gaps
/// between what each of them still holds, and grow with every change. The graphics driver takes the memory for the
/// vertices of each draw call as it is made and frees it at its end, a few megabytes a frame in smaller blocks: the
/// free top of the heap is kept up to `kKeptTop`, so that the next draw finds it there, where giving it back cost
/// the drawing thread a fault for every page of it again in every frame. A change of scene still gives it all back.
void ReturnLargeBlocksAtOnce() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 256 << 10;
  constexpr int kKeptTop = 8 << 20;
  constexpr int kHeaps = 2;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptTop);
  mallopt(M_ARENA_MAX, kHeaps);
#endif
}

/// Takes the data folder for this run, and checks that the game can write there and in its save folder. A second game
/// on the same folder would write over this one's progress, so it stops before it has touched anything.
Result<std::unique_ptr<engine::FolderLock>> PrepareDataFolder(const Settings& settings) {
  if (!settings.dataFolder.empty()) Folders::UseOnly(settings.dataFolder);
  std::ignore = engine::files::CreateFolder(Folders::Data);
  auto lock = engine::FolderLock::Take(Folders::Data + "/.lock");
  if (!lock && engine::FolderLock::IsHeldElsewhere(lock.Failure())) {
    return Error{
        Format("Trellowin is already open on the data folder {0}. Close it there, or name another folder with "
               "--data-dir.\n{0} のデータで、トレロウィンはすでに開いています。そちらを閉じるか、--data-dir "
               "でべつのフォルダーを指定してください。",
               Folders::Data)};
  }
  for (const std::string& folder : {Folders::Data, game::SaveData::GetDataDirectoryPath()}) {
    const std::string probe = folder + "/.writable";
    if (!lock || !engine::files::Write(probe, {}) || !engine::files::Remove(probe)) {
      return Error{
          Format("The folder {0} cannot be written, so nothing could be saved. Name another data folder with "
                 "--data-dir.\n{0} に書きこめないため、セーブできません。--data-dir でべつのフォルダーを指定し"
                 "てください。",
                 folder)};
    }
  }
  return lock;
}

}  // namespace

Result<std::unique_ptr<Game>> Game::Start(const Settings& settings) {
  ReturnLargeBlocksAtOnce();
  if (settings.verbose) engine::SetPrintedLogLevel(engine::LogLevel::Info);
  if (!settings.language.empty()) engine::Application::ChooseLanguage(settings.language == "jp" ? "ja" : "en");

  engine::Microphone::HearFile(settings.microphoneFile);
  engine::ARTracking::UseSource(settings.cameraSource);
  game::SceneManagement::developmentStartScene = settings.scene;
  game::FirstQuality::measures = settings.measureQuality;

  std::unique_ptr<Game> game(new Game);
  auto lock = PrepareDataFolder(settings);
  if (!lock) return lock.Failure();
  game->_dataFolderLock = *std::move(lock);
  Result<> ready = InstallFont();
  if (ready) ready = game->ConnectServers(settings);
  if (ready) ready = Boot();
  if (!ready) return ready.Failure();
  return game;
}

Game::Game() = default;

Game::~Game() { engine::ShutDown(); }

Result<> Game::ConnectServers(const Settings& settings) {
  std::string contentUrl = Or(settings.contentUrl, build_settings::kContentUrl);
  std::string transferUrl = Or(settings.transferUrl, build_settings::kTransferUrl);
  if (contentUrl.empty() || transferUrl.empty()) {
    // It serves this game alone, whose loaders may open more connections at once than a stranger may.
    _ownServer = std::make_unique<server::Server>(
        server::Options{.contentFolder = server::DefaultContentFolder(),
                        .transferFolder = server::DefaultTransferFolder(),
                        .limits = {.workers = 8, .waiting = 32, .connections = 256, .perAddress = 256}});
    if (Result<> started = _ownServer->Start(); !started) return started;
    if (contentUrl.empty()) contentUrl = _ownServer->Url();
    if (transferUrl.empty()) transferUrl = _ownServer->Url();
  }
  game::CloudStorageUtils::SetEndpoints(contentUrl, Or(settings.deliveryUrl, build_settings::kDeliveryUrl));
  game::SaveDataMigration::SetServerUrl(transferUrl);
  return {};
}

}  // namespace app

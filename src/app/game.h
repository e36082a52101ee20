#pragma once

#include <memory>

#include "app/settings.h"
#include "engine/core/result.h"

namespace engine {
class FolderLock;
}

namespace server {
class Server;
}

namespace app {

/// One run of the game, as the window, a script or a test starts it. Whoever holds it steps the frames; destroying it
/// quits. The game keeps its state for the life of the process, so a process starts it once.
class Game {
 public:
  /// Prepares the machine, connects the floors and asks for the first scene.
  static engine::Result<std::unique_ptr<Game>> Start(const Settings& settings);

  ~Game();

 private:
  Game();

  engine::Result<> ConnectServers(const Settings& settings);

  std::unique_ptr<engine::FolderLock> _dataFolderLock;  ///< Held while the game runs.
  std::unique_ptr<server::Server> _ownServer;           ///< Stands in for whichever server the settings do not name.
};

}  // namespace app

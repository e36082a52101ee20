#include "app/boot.h"

#include "game/save/user/saved_player.h"

namespace app {

engine::Result<> Boot() {
  game::SavedPlayer::Install();
  return {};
}

}  // namespace app

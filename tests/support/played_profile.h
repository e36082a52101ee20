#pragma once

#include <memory>
#include <string>

#include "game/save/user/user_data.h"

namespace support {

/// Adopts a dog as the kennel does: the first into a new home, a later one into the room `room`.
std::shared_ptr<game::AnimalDataAccessor> AdoptPet(std::string name, game::DogType breed = game::DogType::Shiba,
                                                   int room = -1);

struct ProfileStory {
  std::string name = "Mochi";
  game::DogType breed = game::DogType::Shiba;
  int days = 5;  ///< Of devoted care. The wall clock moves on by as many.
};

/// Replaces `UserData` with a player who has adopted a dog and cared for it, by the real rules alone. The tables must
/// be loaded and the wall clock set.
std::shared_ptr<game::AnimalDataAccessor> PlayProfile(const ProfileStory& story = {});

/// Writes the user file, its mirror, the settings and the voices into the data folder, and runs frames until that is
/// done. False when a write fails.
[[nodiscard]] bool SaveProfile();

/// Loads the user file as the title does, but for the backup copy. `None` when nothing loads.
game::SaveData::UserDataLoadSource LoadProfile();

}  // namespace support

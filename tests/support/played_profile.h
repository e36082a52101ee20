#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/save/user/user_data.h"

namespace support {

/// For a test that writes a home for the journeys: the folder that `JOURNEY_HOME` names, when it is set, is made anew
/// and becomes the data folder. Progress opens shops as it does in play, and the clock and the random numbers start
/// as on every such home's first day.
void BeginJourneyHome();

/// Adopts a dog as the kennel does: the first into a new home, a later one into the room `room`.
std::shared_ptr<game::AnimalDataAccessor> AdoptPet(std::string name, game::DogType breed = game::DogType::Shiba,
                                                   int room = -1);

/// Takes in a cat, as a save that holds one brings it: the kennel offers none.
std::shared_ptr<game::AnimalDataAccessor> AdoptCat(std::string name, game::CatType type, int room = -1);

struct ProfileStory {
  std::string name = "Mochi";
  game::DogType breed = game::DogType::Shiba;
  std::optional<game::CatType> cat;  ///< A cat of that type instead of the dog.
  int days = 5;                      ///< Of devoted care. The wall clock moves on by as many.
};

/// Replaces `UserData` with a player who has adopted a pet and cared for it, by the real rules alone. The tables must
/// be loaded and the wall clock set.
std::shared_ptr<game::AnimalDataAccessor> PlayProfile(const ProfileStory& story = {});

/// Writes the user file, its mirror, the settings and the voices into the data folder, and runs frames until that is
/// done. False when a write fails.
[[nodiscard]] bool SaveProfile();

/// Loads the user file as the title does, but for the backup copy. `None` when nothing loads.
game::SaveData::UserDataLoadSource LoadProfile();

}  // namespace support

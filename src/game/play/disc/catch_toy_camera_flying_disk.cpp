/*
 * Tells whether the camera's view of a pet is announced, judged by the type of the disc that the
 * pet is following.
 */
#include "game/play/disc/catch_toy_camera_flying_disk.h"

#include "engine/scene/node.h"
#include "game/content/master/master.h"
#include "game/play/disc/catch_toy_animal_flying_disk.h"

namespace game {

ENGINE_COMPONENT(CatchToyCamera_FlyingDisk);

bool CatchToyCamera_FlyingDisk::AnnouncesFocusOn(const engine::Node& pet) const {
  const auto catcher = pet.Get<CatchToyAnimal_FlyingDisk>();
  // A missing catcher, followed toy or disc record ends as null, and null announces nothing.
  const auto disc = catcher && catcher->FollowToy() ? Master::Disc::GetParam(catcher->FollowToy()->ToyID()) : nullptr;
  return disc && (disc->discType == DiscType::Middle || disc->discType == DiscType::Long);
}

}  // namespace game

/*
 * Registers the component and ties its required `points` field to `_points`.
 */
#include "game/home/placement/spawn_points.h"

#include "engine/core/fields.h"

namespace game {

ENGINE_COMPONENT(SpawnPoints);

void SpawnPoints::Declare(engine::Fields& fields) { fields.Required("points", _points); }

}  // namespace game

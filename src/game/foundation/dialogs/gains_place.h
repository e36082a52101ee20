#pragma once

#include "engine/scene/component.h"

namespace game {

/// Marks where a screen wants the signs of gains while it is open, when the overlay's own place would cover what the
/// screen shows. The newest active one is used; none, and the signs stand in the overlay's place.
class GainsPlace final : public engine::Component {};

}  // namespace game

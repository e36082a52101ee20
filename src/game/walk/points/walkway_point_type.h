#pragma once

namespace game {

/// The kinds of event point, as the point tables name them. `NUM` counts them, and marks a point of no kind.
enum class WalkwayPointType { NONE, GARNDEN, BUSH, TREASURE, PILE, STATUE, DIRTYBUSH, NUM };

}  // namespace game

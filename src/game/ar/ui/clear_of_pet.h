#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace game {

/// The box on the screen, in screen units, around the boxes of the renderers under `node` as `camera` sees them; none
/// when all of them lie behind it.
std::optional<engine::Rect> ScreenBoundsOf(const engine::Node& node, const engine::Camera& camera);

/// Where a sign the size of `home` stands within `screen`, clear of `pet` by `gap` and of every one of `obstacles`:
/// at `home` where that is clear, else at the clear place nearest to it. Where the pet leaves no place clear, it
/// stands where it covers the least of the pet.
engine::Rect PlaceClearOf(const engine::Rect& home, const engine::Rect& pet, std::span<const engine::Rect> obstacles,
                          const engine::Rect& screen, float gap);

/// What a sign under `sign` must not cover on the screen: every element that is seen there, but for the sign's own
/// and those that lie behind everything, as a pad that takes taps anywhere does.
std::vector<engine::Rect> ObstaclesFor(const engine::Node& sign);

}  // namespace game

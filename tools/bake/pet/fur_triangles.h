#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace bake {

/// The triangles that fur shells are drawn with: those with hair at one corner at least. Where all three corners have
/// less than `bareHair` (metres), the shader makes every shell clear, so drawing them would only cost time.
std::vector<std::uint32_t> HairyTriangles(std::span<const std::uint32_t> indices, std::span<const engine::Vec3> hair,
                                          float bareHair);

}  // namespace bake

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

/// The same fur in about `share` of its triangles, on the same vertices, for a pet that is small on the screen. The
/// surface is measured halfway out along the hair, where the shells lie on average; seams and the fur's edges stay in
/// place.
std::vector<std::uint32_t> DistantFur(std::span<const std::uint32_t> fur, std::span<const engine::Vec3> positions,
                                      std::span<const engine::Vec3> hair, float share);

/// The skin for a pet that is small on the screen: its bald triangles, which hold the eyes' rims and the lips, as they
/// are, and the distant fur's triangles for the rest, which meet them at the fur's edge.
std::vector<std::uint32_t> DistantSkin(std::span<const std::uint32_t> skin, std::span<const engine::Vec3> hair,
                                       float bareHair, std::span<const std::uint32_t> distantFur);

}  // namespace bake

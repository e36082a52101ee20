#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Appends to `kept` the triangles of a fur's `indices` whose front may face `eye` in some shell, wherever between the
/// skin and the end of its hair each corner lies, or of a mesh without `hair` as they stand: the others are culled by
/// the driver. The driver works through the vertices of every triangle that it is given, on the thread that draws,
/// before it culls; this is worked through on the renderer's threads. With an `eyeReach`, what may face an eye anywhere
/// within that distance of `eye` is kept, so that the same triangles serve while the eye moves within it.
void KeepFacing(std::span<const std::uint32_t> indices, std::span<const Vec3> positions, std::span<const Vec3> hair,
                Vec3 eye, std::vector<std::uint32_t>& kept, float eyeReach = 0.0f);

}  // namespace engine

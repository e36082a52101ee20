#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace engine {

/// Appends to `kept` the triangles of a fur's `indices` whose front may face `eye` in some shell, wherever between the
/// skin and the end of its hair each corner lies, or of a mesh without `hair` as they stand: the others are culled by
/// the driver. The driver works through the vertices of every triangle that it is given, on the thread that draws,
/// before it culls; this is worked through on the renderer's threads. With an `eyeReach`, what may face an eye anywhere
/// within that distance of `eye` is kept, so that the same triangles serve while the eye moves within it.
void KeepFacing(std::span<const std::uint32_t> indices, std::span<const Vec3> positions, std::span<const Vec3> hair,
                Vec3 eye, std::vector<std::uint32_t>& kept, float eyeReach = 0.0f);

/// Appends to `kept`, for each of a fur's `shells` in turn, the triangles of its `indices` whose front may face `eye`
/// in that shell, and to `runs` where each shell's lie in `kept`: shell `s` of them, from 1, puts each corner exactly
/// `s / shells` of the way along its hair, as a fur whose hair keeps its whole length does. A triangle that faces away
/// in one shell may face the eye in another, but only those near the outline turn so; the rest of what `KeepFacing`
/// keeps for the shells together faces away in each of them, and the driver would cull it there.
void KeepFacingInShells(std::span<const std::uint32_t> indices, std::span<const Vec3> positions,
                        std::span<const Vec3> hair, int shells, Vec3 eye, std::vector<std::uint32_t>& kept,
                        std::vector<IndexRange>& runs);

}  // namespace engine

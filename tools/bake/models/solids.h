#pragma once

#include "bake/models/language/call.h"
#include "bake/models/mesh/piece.h"

namespace bake::shapes {

/// True for "box", "sphere", "lathe" and the other words that make triangles.
bool IsSolid(std::string_view word);

/// Makes the solid that `call` names in its own space, bent and mapped as it asks. `tolerance` is how far a facet
/// may stray from a curve.
Piece MakeSolid(Call& call, float tolerance);

/// The first value of `call` as a size, which must be positive.
Vec3 SizeOf(const Call& call);

/// The points of a tube, as (x, y, z, radius).
std::vector<Vec4> TubePoints(Call& call);

}  // namespace bake::shapes

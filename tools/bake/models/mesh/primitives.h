#pragma once

#include "bake/models/mesh/path.h"
#include "bake/models/mesh/piece.h"

namespace bake::shapes {

/// Stands on the origin. `tolerance` is how far a facet may stray from the true curve, here and below.
Piece MakeBox(Vec3 size, float rounding, float tolerance);

/// Turns a profile of (radius, height) points about the y axis, starting at +z. Seen with the axis on the left, the
/// profile runs up the outside, over the rim and down the inside. Sharp corners stay sharp.
Piece MakeLathe(const Path& profile, int sides, float degrees);

/// Follows (x, y, z, radius) points. Open ends are domed.
Piece MakeTube(const Path& path, int sides);

/// Gives an outline in the xy plane a `depth` that is centred on z = 0, with its rims rounded by `bevel`. Without
/// depth it is a single face towards +z.
Piece MakeExtrusion(const Path& outline, float depth, float bevel, float tolerance);

/// An upright rectangle that stands on the origin and faces +z, where its picture reads the right way round.
Piece MakePanel(Vec2 size, int columns, int rows);

}  // namespace bake::shapes

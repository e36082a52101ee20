#pragma once

#include "bake/models/language/call.h"
#include "bake/models/mesh/piece.h"

namespace bake::shapes {

/// Applies what any shape may ask for, in this order: `square`, `flutes`, `taper`, `lumps`, `map`, `bend`, `sheet`.
void Modify(Piece& piece, Call& call, float tolerance);

/// Pushes what is round about the y axis towards a square. A `power` of 2 changes nothing; 8 is nearly square.
void SquareOff(Piece& piece, float power);

/// Lays a picture over the piece every `metres`, seen along whichever axis a vertex faces most.
void TileMap(Piece& piece, Vec2 metres);

}  // namespace bake::shapes

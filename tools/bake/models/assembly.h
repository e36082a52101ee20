#pragma once

#include <string>
#include <vector>

#include "bake/models/mesh/piece.h"
#include "engine/assets/model_data.h"

namespace bake::shapes {

/// A finished shape, in the model's space.
struct PlacedPiece {
  Piece piece;
  int node = 0;
  std::string material;
  bool castsShade = true;
  bool takesShade = true;
  float tolerance = 0.001f;  ///< How far its facets may stray from its curves, in metres.
};

struct AssemblySettings {
  float reach = 0.0f;    ///< Of the baked shade, in metres; 0 picks one from the model's size.
  bool grounded = true;  ///< A floor at y = 0 shades the underside.
  /// Splits what the root holds into cells this wide, which the camera culls one by one; 0 keeps it whole.
  float cell = 0.0f;
};

/// Bakes soft shade into `pieces` and joins them into one mesh for each node of `model`.
void Assemble(std::vector<PlacedPiece> pieces, const AssemblySettings& settings, engine::ModelData& model);

}  // namespace bake::shapes

/*
 * Reshapes a mesh by moving its vertices or laying a picture over them. `Modify` runs the steps
 * that a call asks for on one and the same piece, so a later step sees what the earlier ones left,
 * and those that need the extent measure it when their turn comes. `SquareOff` and `TileMap` stand
 * apart from that chain too, and cushions use the first of them directly.
 */
#include "bake/models/modifiers.h"

#include "bake/geometry/noise.h"
#include "bake/models/mesh/path.h"

namespace bake::shapes {
namespace {

// A vertex's distance from the y axis is scaled by its angle around it, measured from +z. With a
// `depth` of 0.1 the factor runs from 0.9 in a groove to 1.1 on a ridge, and one ridge faces +z.
void Flute(Piece& piece, float count, float depth) {
  piece.Deform([&](Vec3 p) {
    const float swell = 1 + depth * std::cos(count * std::atan2(p.x, p.z));
    return Vec3(p.x * swell, p.y, p.z * swell);
  });
}

// The lowest point keeps its width and the highest gets `topScale`: with 0.5, a point halfway up
// is scaled by 0.75.
void Taper(Piece& piece, Vec2 topScale) {
  const Bounds bounds = piece.Extent();
  piece.Deform([&](Vec3 p) {
    const Vec2 scale = glm::mix(Vec2(1.0f), topScale, (p.y - bounds.min.y) / bounds.Size().y);
    return Vec3(p.x * scale.x, p.y, p.z * scale.y);
  });
}

// Splits first, since noise can only move vertices that exist. The offsets read the noise at three
// separate places, so that x, y and z don't shift in step.
void Roughen(Piece& piece, float depth, float width) {
  piece.Subdivide(width);
  piece.Deform([&](Vec3 p) {
    const Vec3 q = p / width;
    return p + depth * Vec3(Noise(q), Noise(q + 17.3f), Noise(q + 41.7f));
  });
}

/// Curls the y axis towards +z, keeping the lowest point where it is.
void Bend(Piece& piece, float degrees, float tolerance) {
  // The height becomes the length of an arc. A piece 2 high that bends by 90 degrees gets a radius
  // of 2 / 1.57 = 1.27, and its top on the axis ends 1.27 above the base and 1.27 towards +z.
  // Negative degrees make the radius negative and curl it towards -z.
  const Bounds bounds = piece.Extent();
  const float radius = bounds.Size().y / glm::radians(degrees);
  const float step = bounds.Size().y / static_cast<float>(ArcSteps(std::abs(radius), std::abs(degrees), tolerance));
  // Edges that span too much height would cut straight across the arc, so they are split until
  // none is taller than one and a half steps.
  const auto isTall = [&](std::uint32_t a, std::uint32_t b) {
    return std::abs(piece.vertices[a].position.y - piece.vertices[b].position.y) > 1.5f * step;
  };
  while (piece.SplitEdges(isTall)) continue;
  piece.Deform([&](Vec3 p) {
    const float angle = (p.y - bounds.min.y) / radius, arm = radius - p.z;
    return Vec3(p.x, bounds.min.y + arm * std::sin(angle), radius - arm * std::cos(angle));
  });
}

/// Stretches one copy of a picture over the piece, the right way round for someone who stands at +z.
void FitMap(Piece& piece, const std::string& view) {
  if (view != "top" && view != "front") throw ShapeError("\"map\" is \"top\" or \"front\"");
  const Bounds bounds = piece.Extent();
  for (Vertex& vertex : piece.vertices) {
    // The lower limit on the size keeps a flat piece from dividing by zero.
    const Vec3 share = (vertex.position - bounds.min) / glm::max(bounds.Size(), 1e-6f);
    vertex.uv = {1 - share.x, view == "top" ? share.z : 1 - share.y};
  }
}

}  // namespace

void SquareOff(Piece& piece, float power) {
  piece.Deform([&](Vec3 p) {
    const float radius = glm::length(Vec2(p.x, p.z));
    // A point on the axis has no direction to divide by.
    if (radius < 1e-6f) return p;
    const Vec2 way = glm::abs(Vec2(p.x, p.z)) / radius;
    // On the axes the factor is 1. On a diagonal a `power` of 8 gives 8^(1/8) = 1.30, where a true
    // square would need 1.41.
    const float swell = std::pow(std::pow(way.x, power) + std::pow(way.y, power), -1 / power);
    return Vec3(p.x * swell, p.y, p.z * swell);
  });
}

void TileMap(Piece& piece, Vec2 metres) {
  for (Vertex& vertex : piece.vertices) {
    const Vec3 p = vertex.position, facing = glm::abs(vertex.normal);
    // Ties go to the level view. Upright faces use z when they face x more than z, and x
    // otherwise.
    const bool isLevel = facing.y >= facing.x && facing.y >= facing.z;
    vertex.uv = (isLevel ? Vec2(p.x, -p.z) : Vec2(facing.x > facing.z ? p.z : p.x, -p.y)) / metres;
  }
}

// The order matters: the picture is fitted while the piece is still upright and then bends along
// with it, and back faces come last so that they copy the final shape. A bend below one degree is
// dropped, as its radius would grow without limit.
void Modify(Piece& piece, Call& call, float tolerance) {
  if (const auto power = call.Take("square")) SquareOff(piece, power->Number());
  if (const auto flutes = call.Take("flutes")) Flute(piece, flutes->Component(0), flutes->Component(1));
  if (const auto taper = call.Take("taper")) Taper(piece, ToVec2(*taper));
  if (const auto lumps = call.Take("lumps")) Roughen(piece, lumps->Component(0), lumps->Component(1));
  if (const auto view = call.Take("map")) FitMap(piece, view->ToText());
  if (const float degrees = call.Number("bend", 0.0f); std::abs(degrees) >= 1.0f) Bend(piece, degrees, tolerance);
  if (call.Flag("sheet")) piece.AddBackFaces();
}

}  // namespace bake::shapes

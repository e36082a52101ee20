/*
 * Blends simple shapes by way of distance fields and turns the result into a mesh. `Add` stores
 * each shape as a field in the blend's space and widens the bounds, `Distance` folds the fields
 * into one, and `Mesh` samples that within the bounds. Lumps are folded in the order they were
 * added, so a cut carves only what came before it.
 */
#include "bake/models/soft_union.h"

#include "bake/geometry/surface.h"
#include "bake/models/mesh/path.h"
#include "bake/models/solids.h"

namespace bake::shapes {
namespace {

// Sets the detail relative to size: bounds of 1 by 1 by 1 have a diagonal of 1.73, which gives
// cells of about 0.019.
constexpr float kCellsAlongDiagonal = 90.0f;
constexpr int kRelaxPasses = 2;

struct BoundedField {
  Field field;
  Bounds bounds;
};

BoundedField TubeField(Call& call) {
  Path path{TubePoints(call)};
  // Allows the smoothed path to stray by a tenth of the first point's radius.
  if (call.Flag("smooth")) path = path.Smoothed(path.points.front().w / 10);
  Bounds bounds;
  for (const Vec4& point : path.points) {
    bounds.Encapsulate(Vec3(point) - point.w);
    bounds.Encapsulate(Vec3(point) + point.w);
  }
  // Copies the points, as the field outlives `path`.
  const auto field = [points = path.points](Vec3 p) {
    float nearest = 1e9f;
    for (std::size_t i = 1; i < points.size(); ++i) {
      nearest = std::min(nearest, RoundCone(p, Vec3(points[i - 1]), Vec3(points[i]), points[i - 1].w, points[i].w));
    }
    return nearest;
  };
  return {field, bounds};
}

BoundedField FieldOf(Call& call) {
  const std::string& word = call.Word();
  if (word == "tube") return TubeField(call);
  if (word == "sphere") {
    const Vec3 radii = SizeOf(call);
    return {[=](Vec3 p) { return Ellipsoid(p, radii); }, {-radii, radii}};
  }
  if (word == "torus") {
    const float radius = call[0].Number(), thickness = call[1].Number();
    // The ring lies flat: it reaches `radius + thickness` along x and z, but only `thickness`
    // along y.
    const Vec3 half = Vec3(radius, 0.0f, radius) + thickness;
    return {[=](Vec3 p) { return Torus(p, radius, thickness); }, {-half, half}};
  }
  if (word != "box" && word != "cylinder") throw ShapeError("a blend takes boxes, spheres, cylinders, tori and tubes");

  const float rounding = call.Number("round", 0.0f);
  const Vec3 half =
      word == "box" ? SizeOf(call) * 0.5f : Vec3(call[0].Number(), call[1].Number() / 2, call[0].Number());
  // Boxes and cylinders stand on y = 0, whereas spheres and tori are centred on the origin.
  const Vec3 center = kAxisY * half.y;
  const Bounds bounds{center - half, center + half};
  if (word == "box") return {[=](Vec3 p) { return RoundBox(p - center, half, rounding); }, bounds};
  return {[=](Vec3 p) { return Cylinder(p - center, half.x, half.y, rounding); }, bounds};
}

}  // namespace

void SoftUnion::Add(Call& call, const glm::mat4& placement, Vec3 color) {
  const BoundedField shape = FieldOf(call);
  const glm::mat4 inverse = glm::inverse(placement);
  // Distances measured in the shape's own space must be scaled back. With scales of 2, 1 and 1 the
  // smallest is taken, so that the field doesn't overstate how far away the surface is.
  const float scale = std::min({glm::length(placement[0]), glm::length(placement[1]), glm::length(placement[2])});
  const bool cuts = call.Flag("cut");
  _lumps.push_back(
      {[=, field = shape.field](Vec3 p) { return field(Vec3(inverse * Vec4(p, 1.0f))) * scale; }, color, cuts});
  // A cut only removes material, so it never widens the bounds. Otherwise all eight corners are
  // placed, since a turned box can reach further than its two extreme corners show.
  for (int corner = 0; corner < 8 && !cuts; ++corner) {
    // The bits of `corner` choose the low or high end per axis: 5 gives (1, 0, 1).
    const Vec3 share(corner & 1, corner >> 1 & 1, corner >> 2);
    _bounds.Encapsulate(Vec3(placement * Vec4(glm::mix(shape.bounds.min, shape.bounds.max, share), 1.0f)));
  }
}

float SoftUnion::Distance(Vec3 point) const {
  float distance = 1e3f;
  for (const Lump& lump : _lumps) {
    const float own = lump.field(point);
    distance = lump.cuts ? SmoothMax(distance, -own, _fillet) : SmoothMin(distance, own, _fillet);
  }
  return distance;
}

// Mixes the colors by nearness: a lump whose surface runs through the point weighs 1, one at a
// distance of `blur` weighs 1/16. Cuts count too, so a carved face takes on the color of what
// carved it. The fourth component sums the weights for the division.
Vec3 SoftUnion::ColorAt(Vec3 point, float blur) const {
  Vec4 sum(0.0f);
  for (const Lump& lump : _lumps)
    sum += Vec4(lump.color, 1.0f) / Square(Square(1 + std::abs(lump.field(point)) / blur));
  return Vec3(sum) / sum.w;
}

Piece SoftUnion::Mesh(std::size_t triangles) const {
  // A leading cut would have nothing to carve.
  if (_lumps.empty() || _lumps.front().cuts) throw ShapeError("a blend must start with a shape that is not cut");
  const Field field = [this](Vec3 p) { return Distance(p); };
  const float cell = glm::length(_bounds.Size()) / kCellsAlongDiagonal;
  // The fillet can swell the surface beyond the bounds of the shapes, so the grid gets room for
  // that and a few cells more.
  const float margin = _fillet + 3 * cell;
  Surface surface = MeshField(field, _bounds.min - margin, _bounds.max + margin,
                              {.cell = cell, .triangles = triangles, .relaxPasses = kRelaxPasses});

  Piece piece;
  for (const Vec3& point : surface.points)
    piece.Add({point, FieldNormal(field, point, cell), {}, ColorAt(point, 2 * cell)});
  piece.indices = std::move(surface.indices);
  return piece;
}

}  // namespace bake::shapes

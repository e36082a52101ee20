/*
 * Paints the shadow of a few spheres into a small picture and lays it over the surfaces beneath
 * them. `Update` finds the ground, sets the area and builds the mesh, but only marks the picture
 * as out of date. `Submit` then hands the object to the draw list as a preparation: `Prepare`
 * paints into an image of its own and `Finish` swaps that into the texture. Mesh and picture share
 * `_area` and `_groundHeight`, so both must come from the same `Update`.
 */
#include "engine/render/ground_shadow.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/parallel_for.h"
#include "engine/render/draw_list.h"
#include "engine/render/sphere_shadow.h"

namespace engine {
namespace {

constexpr int kTexels = 48;
constexpr float kLongestDrop = 2.0f;     ///< Ground further below the spheres takes no shadow.
constexpr float kContactReach = 0.022f;  ///< The dark rim where a sphere touches the ground.
constexpr float kEdgeFade = 0.14f;       ///< The part of the picture, on each side, over which the shadow runs out.

/// A triangle after it has been cut by up to four straight lines.
struct Polygon {
  // Each cut of a convex outline adds at most one corner, so a triangle and four cuts need 3 + 4 =
  // 7. Beyond that the last corner is overwritten, and `Outline` limits the count to match.
  void Add(const Vec3& corner) { corners[std::min(count++, corners.size() - 1)] = corner; }
  std::span<const Vec3> Outline() const { return {corners.data(), std::min(count, corners.size())}; }

  /// The part where `side` x (coordinate - `limit`) is not negative.
  Polygon Cut(int axis, float limit, float side) const {
    Polygon kept;
    const std::span<const Vec3> outline = Outline();
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Vec3 &from = outline[i], &to = outline[(i + 1) % outline.size()];
      const float fromDepth = side * (from[axis] - limit), toDepth = side * (to[axis] - limit);
      if (fromDepth >= 0.0f) kept.Add(from);
      // The edge crosses the line, so the crossing is a corner too. Depths of 1 and -3 put it at 1
      // / (1 + 3) = 0.25 of the way. The signs differ, so the divisor is not zero.
      if ((fromDepth >= 0.0f) != (toDepth >= 0.0f)) kept.Add(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
  }

  std::array<Vec3, 7> corners;
  std::size_t count = 0;
};

// Cuts along x and z only; heights stay as they are and are faded in `Cover`. A triangle whose
// bounds touch the area may still miss it, which leaves no corners.
Polygon CutTo(const Bounds& area, const ShadowSurface::Triangle& triangle) {
  Polygon polygon;
  for (const Vec3& corner : triangle.corners) polygon.Add(corner);
  for (const int axis : {0, 2}) polygon = polygon.Cut(axis, area.min[axis], 1.0f).Cut(axis, area.max[axis], -1.0f);
  return polygon;
}

Bounds CentersOf(std::span<const Vec4> spheres) {
  Bounds centers;
  for (const Vec4& sphere : spheres) centers.Encapsulate(Vec3(sphere));
  return centers;
}

/// What the spheres darken on level ground, and the heights at which other surfaces share in it.
Bounds AreaOn(float ground, std::span<const Vec4> spheres, const Vec3& toKey) {
  constexpr float kLowestKey = 0.3f, kAbove = 0.08f, kBelow = 0.45f;
  Bounds area;
  for (const Vec4& sphere : spheres) {
    const Vec3 center(sphere);
    // How far the key's ray runs from the centre down to the ground, with a limit so that a low
    // light does not stretch the area without end. From 0.6 above the ground, a `toKey.y` of 0.6
    // gives 1, and one of 0.1 gives 0.6 / 0.3 = 2 instead of 6.
    const float along = std::max(center.y - ground, 0.0f) / std::max(toKey.y, kLowestKey);
    area.Encapsulate(Bounds::Around(center, Vec3(2.2f * sphere.w + kContactReach)));
    area.Encapsulate(Bounds::Around(center - toKey * along, Vec3(1.7f * sphere.w + 0.2f * along)));
  }
  // Replaces the heights gathered from the spheres, as only their x and z extent matters here.
  // Ground at 0 takes in surfaces from -0.45 to 0.08.
  area.min.y = ground - kBelow;
  area.max.y = ground + kAbove;
  return area;
}

std::optional<float> HighestBelow(const Vec3& point, std::span<const ShadowSurface* const> surfaces) {
  const Bounds plumbLine{point - kUp * kLongestDrop, point};
  std::optional<float> highest;
  for (const ShadowSurface* surface : surfaces) {
    for (const std::uint32_t index : surface->Near(plumbLine)) {
      const ShadowSurface::Triangle& triangle = surface->Triangles()[index];
      if (!triangle.bounds.Intersects(plumbLine)) continue;
      const std::optional<float> height = triangle.HeightAt(point.x, point.z);
      // Surfaces above the point, such as a table top over the spheres, do not count. An empty
      // optional compares less than any height, so the first one found replaces it.
      if (height && *height <= point.y) highest = std::max(highest, height);
    }
  }
  return highest;
}

Lanes ContactVisibility(const LaneVectors& points, std::span<const Vec4> spheres) {
  Lanes open = 1.0f;
  for (const Vec4& sphere : spheres) {
    // A point is at least this height difference away from the centre, so the sphere is out of
    // reach for every lane. One lane can speak for the others because `Prepare` puts them all at
    // the ground height.
    if (sphere.y - points.y[0] > sphere.w + kContactReach) continue;
    const Lanes x = sphere.x - points.x, y = sphere.y - points.y, z = sphere.z - points.z;
    open *= 1.0f - 0.4f * Smooth(1.0f - (sqrt(x * x + y * y + z * z) - sphere.w) / kContactReach);
  }
  return open;
}

// Before smoothing this is 0 at 0.01 and 0.99, and reaches 1 at 0.15 and 0.85. The outermost texel
// centres lie at 0.5 / 48, about 0.0104, so they are nearly clear and the picture ends without a
// visible border.
Lanes EdgeFade(const Lanes& coordinate) { return Smooth((0.49f - abs(coordinate - 0.5f)) / kEdgeFade); }

}  // namespace

GroundShadow::GroundShadow()
    : _painting(kTexels, kTexels),
      _picture(std::make_shared<Texture>(Image(kTexels, kTexels))),
      _material(Material::Standard("GroundShadow")) {
  _material->SetTexture(Material::kMainTexture, _picture);
}

Bounds GroundShadow::Reach(std::span<const Vec4> spheres, const Vec3& toKey) {
  const Bounds centers = CentersOf(spheres);
  // The lowest ground that counts makes the key's rays longest and the area widest. Adding the
  // centres then takes in the heights between, so no ground height need be known yet.
  Bounds reach = AreaOn(centers.min.y - kLongestDrop, spheres, toKey);
  reach.Encapsulate(centers);
  return reach;
}

void GroundShadow::Update(std::span<const Vec4> spheres, const Vec3& toKey,
                          std::span<const ShadowSurface* const> surfaces, float bareHeight, float strength) {
  // Surfaces are compared by stamp and in order, so the same ones in another order bring a new
  // painting.
  if (std::ranges::equal(spheres, _spheres) && toKey == _toKey && strength == _strength &&
      std::ranges::equal(surfaces, _surfaceStamps, {}, &ShadowSurface::Stamp)) {
    return;
  }
  _spheres.assign(spheres.begin(), spheres.end());
  _toKey = toKey;
  _strength = strength;
  _surfaceStamps.clear();
  for (const ShadowSurface* surface : surfaces) _surfaceStamps.push_back(surface->Stamp());

  // Paws sink a little into rugs and cushions, so the search starts above the lowest sphere.
  constexpr float kSinkingIn = 0.03f;
  const Bounds centers = CentersOf(spheres);
  const auto ground = HighestBelow({centers.Center().x, centers.min.y + kSinkingIn, centers.Center().z}, surfaces);
  _groundHeight = ground.value_or(bareHeight);
  const Bounds area = AreaOn(_groundHeight, spheres, toKey);
  _area = area;
  _toPaint = true;

  _mesh.Edit().Clear();
  // With no surface found, one rectangle at the ground height covers the whole area. It lies level
  // with the ground, so its corners get the full strength.
  if (!ground) {
    const Vec3 &low = area.min, &high = area.max;
    const float y = _groundHeight;
    const Vec3 plane[] = {{low.x, y, low.z}, {low.x, y, high.z}, {high.x, y, high.z}, {high.x, y, low.z}};
    return Cover(area, plane, strength);
  }
  for (const ShadowSurface* surface : surfaces) {
    for (const std::uint32_t index : surface->Near(area)) {
      const ShadowSurface::Triangle& triangle = surface->Triangles()[index];
      // The bounds test also rejects triangles above or below the area, which `CutTo` would let
      // through.
      if (triangle.bounds.Intersects(area)) Cover(area, CutTo(area, triangle).Outline(), strength);
    }
  }
}

// Writes to `_painting` alone, so the texture can still be drawn from meanwhile. It reads the
// spheres, key direction, area and ground height of the last `Update`, which must not change while
// it runs.
void GroundShadow::Prepare() {
  const Bounds& area = _area;
  // Otherwise the last group of lanes in a row would write past its end.
  static_assert(kTexels % Lanes::size() == 0);
  constexpr float kKeyShare = 0.4f, kDarkest = 0.85f * 255.0f;
  constexpr std::size_t kRowsAPiece = 4;
  Image& image = _painting;
  const Vec3 size = area.Size();
  // On the threads that the software renderer draws on, while the drawing thread has the driver draw.
  ParallelFor(kTexels, kRowsAPiece, [&](std::size_t firstRow, std::size_t endRow) {
    for (int row = static_cast<int>(firstRow); row < static_cast<int>(endRow); ++row) {
      for (int first = 0; first < kTexels; first += Lanes::size()) {
        const Lanes u([&](std::size_t lane) { return (first + lane + 0.5f) / kTexels; });
        const Lanes v = (row + 0.5f) / kTexels;
        const LaneVectors points{area.min.x + size.x * u, _groundHeight, area.min.z + size.z * v};
        // The key is 0.4 of the light, so hiding it entirely leaves 0.6. If half the sky is hidden
        // as well and nothing touches, 0.3 stays open; away from the edges alpha is then 216.75 x
        // 0.7 = 151.7, stored as 152.
        const Lanes open = (1.0f - kKeyShare * (1.0f - KeyVisibility(points, _toKey, _spheres))) *
                           SkyVisibility(points, {0.0f, 1.0f, 0.0f}, _spheres) * ContactVisibility(points, _spheres);
        const Lanes alpha = kDarkest * (1.0f - open) * EdgeFade(u) * EdgeFade(v);
        for (std::size_t lane = 0; lane < Lanes::size(); ++lane)
          image.At(first + lane, row).a = std::floor(alpha[lane] + 0.5f);
      }
    }
  });
}

void GroundShadow::Cover(const Bounds& area, std::span<const Vec3> outline, float strength) {
  MeshData& mesh = _mesh.Edit();
  mesh.AddPolygon(outline);
  for (const Vec3& corner : outline) {
    const Vec3 within = (corner - area.min) / area.Size();
    // 0 at the ground height and 1 at the end of the band on the corner's side. A corner 0.04
    // above the ground is halfway up the 0.08 band, so it keeps 1 - 0.25 = 0.75 of the strength.
    // Below the ground the same fade takes 0.45.
    const float away = InverseLerp(_groundHeight, corner.y > _groundHeight ? area.max.y : area.min.y, corner.y);
    mesh.uv0.emplace_back(within.x, within.z);
    mesh.colors.emplace_back(1.0f, 1.0f, 1.0f, strength * (1.0f - away * away));
  }
}

void GroundShadow::Finish() {
  // The texture's former pixels become the next canvas. `Prepare` sets the alpha of every texel,
  // so no old shadow remains in it.
  std::swap(_picture->Edit(), _painting);
  _toPaint = false;
}

void GroundShadow::Submit(DrawList& list) {
  // An unseen shadow stays marked as unpainted, so its painting waits until a list sees it.
  if (!list.Sees(_mesh.LocalBounds())) return;
  list.Add({.material = _material.get(),
            .vertexArray = _mesh.PrepareVertexArray(),
            .indices = _mesh.SubMeshRange(0),
            .bounds = _mesh.LocalBounds(),
            .preparation = _toPaint ? this : nullptr});
}

}  // namespace engine

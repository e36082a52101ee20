/*
 * Lays a surface out flat in a texture and finds which point of the surface each texel shows.
 * Unwrap lets ChartGrower append vertices to the atlas, chart by chart, in flat units scaled by
 * density; Pack then rewrites the same coordinates in place to 0..1, using the ranges and bounds
 * that growing recorded. CoveredTexels works on the finished atlas, at a picture size that may
 * differ from the atlas's own.
 */
#include "bake/geometry/atlas.h"

#include <map>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bake {
namespace {

// One chart is finished before the next begins, so its vertices [first, end) lie together and Pack
// can move them as a block.
struct Chart {
  size_t first = 0;  ///< Its vertices in the atlas.
  size_t end = 0;
  // The bounds start inside out, so that the first vertex sets both.
  Vec2 low{1e9f};
  Vec2 high{-1e9f};
};

/// Flood-fills triangles that face roughly along one axis into charts.
class ChartGrower {
 public:
  ChartGrower(const Surface& surface, const std::function<float(Vec3)>& density, Atlas& atlas)
      : _surface(surface), _atlas(atlas), _triangles(surface.indices.size() / 3) {
    for (size_t t = 0; t < _triangles.size(); ++t) {
      const Vec3 a = surface.points[Corner(t, 0)], b = surface.points[Corner(t, 1)], c = surface.points[Corner(t, 2)];
      const Vec3 area = glm::cross(b - a, c - a);
      // A triangle without area has no direction to normalize; an arbitrary axis still gets it
      // into a chart.
      _triangles[t].normal = glm::dot(area, area) > 0 ? glm::normalize(area) : kAxisY;
      _triangles[t].density = density ? density((a + b + c) / 3.0f) : 1;
      // Edges are stored with their direction. A neighbour wound the same way runs along the
      // shared edge backwards, so Grow looks up the reversed pair.
      for (int k = 0; k < 3; ++k) _triangleOfEdge[{Corner(t, k), Corner(t, k + 1)}] = t;
    }
  }

  /// Seeds first where an axis fits well, then sweeps up what is left.
  std::vector<Chart> GrowAll() {
    std::vector<Chart> charts;
    // 0.95 admits seeds within about 18 degrees of an axis, 0.5 within 60. The largest component
    // of a unit normal is at least 0.577, so the second pass leaves no triangle behind.
    for (const float fit : {0.95f, kLoosestFit}) {
      for (const Vec3& axis : {kAxisZ, kAxisX, -kAxisX, kAxisY, -kAxisZ, -kAxisY}) {
        for (size_t t = 0; t < _triangles.size(); ++t) {
          if (!_triangles[t].taken && glm::dot(_triangles[t].normal, axis) >= fit) charts.push_back(Grow(t, axis));
        }
      }
    }
    return charts;
  }

 private:
  static constexpr float kLoosestFit = 0.5f;

  struct Triangle {
    Vec3 normal{0};
    float density = 1;
    bool taken = false;
  };

  unsigned Corner(size_t triangle, int k) const { return _surface.indices[triangle * 3 + k % 3]; }

  Chart Grow(size_t seed, Vec3 axis) {
    // Swapping the coordinates round gives a perpendicular only because `axis` is one of the six
    // axis directions. With v = axis x u, triangles that face the axis keep their winding and are
    // not mirrored.
    const Vec3 u(axis.y, axis.z, axis.x);
    const Vec3 v = glm::cross(axis, u);
    const float density = _triangles[seed].density;
    Chart chart{.first = _atlas.uv.size()};
    std::map<unsigned, unsigned> vertexOfPoint;
    std::vector<size_t> open{seed};
    _triangles[seed].taken = true;
    while (!open.empty()) {
      const size_t t = open.back();
      open.pop_back();
      for (int k = 0; k < 3; ++k) {
        const auto [vertex, isNew] = vertexOfPoint.try_emplace(Corner(t, k), static_cast<unsigned>(_atlas.uv.size()));
        if (isNew) {
          const Vec3 p = _surface.points[Corner(t, k)] * density;
          const Vec2 flat(glm::dot(p, u), glm::dot(p, v));
          _atlas.source.push_back(Corner(t, k));
          _atlas.uv.push_back(flat);
          chart.low = glm::min(chart.low, flat);
          chart.high = glm::max(chart.high, flat);
        }
        _atlas.indices.push_back(vertex->second);

        const auto across = _triangleOfEdge.find({Corner(t, k + 1), Corner(t, k)});
        if (across == _triangleOfEdge.end()) continue;
        Triangle& next = _triangles[across->second];
        // Densities are compared exactly, so a smoothly varying function would shatter the surface
        // into tiny charts. The limit on tilt keeps flattened edges longer than half their true
        // length and stops the chart from folding over itself.
        if (next.taken || next.density != density || glm::dot(next.normal, axis) <= kLoosestFit) continue;
        // Marked when queued, not when handled, or a triangle reached from two sides would be
        // added twice.
        next.taken = true;
        open.push_back(across->second);
      }
    }
    chart.end = _atlas.uv.size();
    return chart;
  }

  const Surface& _surface;
  Atlas& _atlas;
  std::vector<Triangle> _triangles;
  std::map<std::pair<unsigned, unsigned>, size_t> _triangleOfEdge;
};

/// Starts from the scale at which the charts would fill the picture exactly, and shrinks them until they fit.
void Pack(const std::vector<Chart>& charts, Atlas& atlas) {
  constexpr float kShrink = 0.97f;
  constexpr int kAttempts = 200;
  float area = 1e-12f;
  for (const Chart& chart : charts) area += (chart.high.x - chart.low.x) * (chart.high.y - chart.low.y);
  const float size = static_cast<float>(atlas.size);
  // Charts with a total area of 4 in a picture of 1024 start at 1024 / 2 = 512 texels per unit;
  // the first attempt already uses 0.97 of that.
  float scale = size / std::sqrt(area);

  std::vector<stbrp_rect> rects(charts.size());
  std::vector<stbrp_node> nodes(atlas.size);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    scale *= kShrink;
    for (size_t i = 0; i < charts.size(); ++i) {
      // The gutter is added after scaling and never shrinks: a chart 10.2 texels wide takes 11 + 8
      // = 19.
      const glm::ivec2 extent = glm::ivec2(glm::ceil((charts[i].high - charts[i].low) * scale)) + 2 * Atlas::kGutter;
      rects[i].w = extent.x;
      rects[i].h = extent.y;
    }
    stbrp_context packer;
    stbrp_init_target(&packer, atlas.size, atlas.size, nodes.data(), atlas.size);
    // Must follow stbrp_init_target, which resets the heuristic to its default.
    stbrp_setup_heuristic(&packer, STBRP_HEURISTIC_Skyline_BF_sortHeight);
    // Nonzero only when every rectangle found a place. Leaving at once keeps `scale` matched to
    // the positions in `rects`.
    if (stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()))) break;
  }
  for (size_t i = 0; i < charts.size(); ++i) {
    const Vec2 corner(rects[i].x + Atlas::kGutter, rects[i].y + Atlas::kGutter);
    for (size_t k = charts[i].first; k < charts[i].end; ++k) {
      // With low 1, scale 100, corner 4 and size 1024, a coordinate of 3 becomes (200 + 4) / 1024,
      // about 0.2.
      atlas.uv[k] = ((atlas.uv[k] - charts[i].low) * scale + corner) / size;
    }
  }
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Atlas Unwrap(const Surface& surface, int size, const std::function<float(Vec3)>& density) {
  Atlas atlas;
  atlas.size = size;
  Pack(ChartGrower(surface, density, atlas).GrowAll(), atlas);
  return atlas;
}

std::vector<AtlasTexel> CoveredTexels(const Atlas& atlas, int size) {
  // The gutter scales with the picture, but not below 2: an atlas of 1024 drawn at 256 would
  // otherwise get 1.
  const int gutter = std::max(Atlas::kGutter * size / atlas.size, 2);
  std::vector<AtlasTexel> texels(static_cast<size_t>(size) * size);
  // Starting at the gutter's width means that a triangle farther away never claims a texel.
  std::vector<float> gaps(texels.size(), Square(static_cast<float>(gutter)));  // squared, to the nearest triangle

  for (size_t t = 0; t < atlas.indices.size(); t += 3) {
    Vec2 at[3];
    glm::uvec3 corners;
    for (int k = 0; k < 3; ++k) {
      at[k] = atlas.uv[atlas.indices[t + k]] * static_cast<float>(size);
      corners[k] = atlas.source[atlas.indices[t + k]];
    }
    const float area = Cross(at[1] - at[0], at[2] - at[0]);
    // The weights divide by this area; skipping slivers also rules out edges of zero length below.
    if (std::abs(area) < 1e-4f) continue;
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(at[0], glm::min(at[1], at[2]))) - gutter, 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(at[0], glm::max(at[1], at[2]))) + gutter, size - 1);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const size_t index = static_cast<size_t>(y) * size + x;
        // The texel already lies inside a triangle, and the first one to cover it keeps it.
        if (gaps[index] == 0) continue;
        Vec3 weights;
        float gap = 1e9f;
        for (int k = 0; k < 3; ++k) {
          const Vec2 edge = at[(k + 2) % 3] - at[(k + 1) % 3];
          const Vec2 offset = Vec2(x, y) + 0.5f - at[(k + 1) % 3];
          const Vec2 toEdge = offset - edge * Saturate(glm::dot(offset, edge) / glm::dot(edge, edge));
          // The weight of corner k comes from the edge opposite. For (0,0), (4,0), (0,4) the area
          // is 16, and the texel centre (0.5, 0.5) gets 12/16, 2/16 and 2/16. Dividing by the
          // signed area makes weights positive inside for either winding.
          weights[k] = Cross(edge, offset) / area;
          gap = std::min(gap, glm::dot(toEdge, toEdge));
        }
        if (std::min({weights.x, weights.y, weights.z}) >= 0) gap = 0;
        if (gap >= gaps[index]) continue;
        gaps[index] = gap;
        texels[index] = {x, y, corners, weights};
      }
    }
  }
  // Weights that were written add up to 1, so all zeros marks a texel that no triangle reached.
  std::erase_if(texels, [](const AtlasTexel& texel) { return texel.weights == Vec3(0); });
  return texels;
}

}  // namespace bake

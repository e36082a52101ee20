#include "engine/render/shadow_surface.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

/// The upward part of the steepest normal that still takes a shadow.
constexpr float kSteepest = 0.3f;
/// The side of a square of the grid that finds the triangles near a shadow, in metres: about a pet's shadow.
constexpr float kCell = 1.0f;

int lastStamp = 0;

}  // namespace

std::optional<float> ShadowSurface::Triangle::HeightAt(float x, float z) const {
  constexpr float kSeamTolerance = 1e-7f;
  float total = 0.0f, height = 0.0f;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec3 &from = corners[(i + 1) % 3], &to = corners[(i + 2) % 3];
    const float weight = (from.z - z) * (to.x - x) - (from.x - x) * (to.z - z);
    if (weight < -kSeamTolerance) return std::nullopt;
    total += weight;
    height += weight * corners[i].y;
  }
  return total > 0.0f ? std::optional(height / total) : std::nullopt;
}

void ShadowSurface::Update(const Mesh& mesh, const Mat4& placement, const std::function<bool(std::size_t)>& isSolid) {
  if (_mesh == &mesh && _revision == mesh.Revision() && _placement == placement) return;
  _mesh = &mesh;
  _revision = mesh.Revision();
  _placement = placement;
  _stamp = ++lastStamp;
  _triangles.clear();

  const MeshData& data = mesh.Data();
  const bool mirrored = glm::determinant(placement) < 0.0f;
  const auto place = [&](std::uint32_t index) { return Vec3(placement * Vec4(data.positions[index], 1.0f)); };
  for (const SubMesh& subMesh : data.subMeshes) {
    if (!isSolid(&subMesh - data.subMeshes.data())) continue;
    for (std::size_t i = 0; i + 2 < subMesh.indices.size(); i += 3) {
      std::array corners{place(subMesh.indices[i]), place(subMesh.indices[i + 1]), place(subMesh.indices[i + 2])};
      if (mirrored) std::swap(corners[1], corners[2]);
      const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
      if (normal.y > kSteepest * glm::length(normal)) _triangles.push_back({corners, Bounds::Of(corners)});
    }
  }
  _filed = false;
  _unfiledLooks = 0;
}

void ShadowSurface::FileInGrid() const {
  _filed = true;
  Bounds all;
  for (const Triangle& triangle : _triangles) all.Encapsulate(triangle.bounds);
  _cellStarts.clear();
  _inCells.clear();
  _cellsAcross = _cellsDeep = 0;
  if (_triangles.empty()) return;
  // A mesh of a few metres, such as a rug, takes a square of its own size.
  constexpr int kMostAcross = 64;
  _corner = Vec2(all.min.x, all.min.z);
  _cell = std::max({kCell, (all.max.x - all.min.x) / kMostAcross, (all.max.z - all.min.z) / kMostAcross});
  _cellsAcross = std::max(CeilToInt((all.max.x - all.min.x) / _cell), 1);
  _cellsDeep = std::max(CeilToInt((all.max.z - all.min.z) / _cell), 1);
  const auto squares = [&](const Bounds& bounds, auto&& each) {
    const Int2 low = Square(Vec2(bounds.min.x, bounds.min.z)), high = Square(Vec2(bounds.max.x, bounds.max.z));
    for (int z = low.y; z <= high.y; ++z) {
      for (int x = low.x; x <= high.x; ++x) each(static_cast<std::size_t>(z) * _cellsAcross + x);
    }
  };
  // Counted first, then filed, each square's triangles in their order.
  _cellStarts.assign(static_cast<std::size_t>(_cellsAcross) * _cellsDeep + 1, 0);
  for (const Triangle& triangle : _triangles)
    squares(triangle.bounds, [&](std::size_t square) { ++_cellStarts[square + 1]; });
  for (std::size_t square = 1; square < _cellStarts.size(); ++square) _cellStarts[square] += _cellStarts[square - 1];
  _inCells.resize(_cellStarts.back());
  std::vector<std::uint32_t> filled(_cellStarts.begin(), _cellStarts.end() - 1);
  for (std::uint32_t index = 0; index < _triangles.size(); ++index) {
    squares(_triangles[index].bounds, [&](std::size_t square) { _inCells[filled[square]++] = index; });
  }
}

Int2 ShadowSurface::Square(Vec2 point) const {
  const Vec2 place = glm::floor((point - _corner) / _cell);
  return glm::clamp(Int2(place), Int2(0), Int2(_cellsAcross - 1, _cellsDeep - 1));
}

std::span<const std::uint32_t> ShadowSurface::Near(const Bounds& area) const {
  _near.clear();
  // A surface of a few triangles is looked through whole, and so is one that changes from frame to frame, as the
  // grass that follows the camera does, until it has stood as it is for a few looks.
  constexpr std::size_t kFew = 256;
  constexpr int kLooksBeforeFiling = 8;
  if (_triangles.size() <= kFew || area.IsEmpty() || (!_filed && ++_unfiledLooks <= kLooksBeforeFiling)) {
    if (!area.IsEmpty()) _near.resize(_triangles.size());
    std::iota(_near.begin(), _near.end(), 0u);
    return _near;
  }
  if (!_filed) FileInGrid();
  const Int2 low = Square(Vec2(area.min.x, area.min.z)), high = Square(Vec2(area.max.x, area.max.z));
  for (int z = low.y; z <= high.y; ++z) {
    for (int x = low.x; x <= high.x; ++x) {
      const std::size_t square = static_cast<std::size_t>(z) * _cellsAcross + x;
      _near.insert(_near.end(), _inCells.begin() + _cellStarts[square], _inCells.begin() + _cellStarts[square + 1]);
    }
  }
  if (low != high) {
    std::ranges::sort(_near);
    _near.erase(std::unique(_near.begin(), _near.end()), _near.end());
  }
  return _near;
}

}  // namespace engine

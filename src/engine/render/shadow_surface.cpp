#include "engine/render/shadow_surface.h"

namespace engine {
namespace {

/// The upward part of the steepest normal that still takes a shadow.
constexpr float kSteepest = 0.3f;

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
}

}  // namespace engine

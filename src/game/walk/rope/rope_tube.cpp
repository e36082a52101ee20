/*
 * Sweeps a ring of vertices along a chain of bones and rebuilds the mesh from it each late update.
 * LateUpdate follows the first child of each bone to collect the spine, sets a ring round each of
 * its points, then joins neighbouring rings with triangles. The mesh is handed to the renderer
 * once, in Start, and edited in place after that.
 */
#include "game/walk/rope/rope_tube.h"

#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace game {

using engine::Vec3;

ENGINE_COMPONENT(RopeTube);

void RopeTube::Declare(engine::Fields& fields) {
  fields("Root", Root);
  fields("Radius", Radius);
  fields("Sides", Sides);
}

void RopeTube::Start() {
  _mesh = std::make_shared<engine::Mesh>();
  if (const auto renderer = GetNode().Get<engine::MeshRenderer>()) renderer->SetMesh(_mesh);
}

// Runs after the rope has placed the bones: the rope model is made after the rope's own component.
void RopeTube::LateUpdate() {
  const auto root = GetNode().Search(Root);
  if (!root || !_mesh) return;
  std::vector<Vec3>& spine = _spine;
  spine.clear();
  for (engine::Node* bone = root.Get();; bone = &bone->Child(0)) {
    const Vec3 at = bone->Position();
    // Bones within 0.1 mm of the last point are skipped: several may follow one rope joint, and
    // equal points give no direction.
    if (spine.empty() || engine::SquaredLength(at - spine.back()) > 1e-8f) spine.push_back(at);
    if (bone->ChildCount() == 0) break;
  }
  engine::MeshData& data = _mesh->Edit();
  data.Clear();
  if (spine.size() < 2) return;
  const engine::Mat4 toLocal = GetNode().WorldToLocal();
  const auto local = [&toLocal](Vec3 world) { return Vec3(toLocal * engine::Vec4(world, 1)); };
  const auto localDirection = [&toLocal](Vec3 world) {
    return engine::Normalized(Vec3(toLocal * engine::Vec4(world, 0)));
  };
  Vec3 side = engine::kRight;
  for (size_t i = 0; i < spine.size(); ++i) {
    const Vec3 along = engine::Normalized(spine[std::min(i + 1, spine.size() - 1)] - spine[i > 0 ? i - 1 : 0]);
    // Carried from ring to ring, so that the tube does not twist.
    side = engine::Normalized(side - along * glm::dot(side, along));
    // When the carried side lies along the rope, nothing is left of it, and a new one is taken
    // from the up axis.
    if (engine::SquaredLength(side) < 0.5f) side = engine::Normalized(glm::cross(engine::kUp, along));
    const Vec3 up = glm::cross(along, side);
    for (int k = 0; k < Sides; ++k) {
      const float angle = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(Sides);
      const Vec3 out = side * std::cos(angle) + up * std::sin(angle);
      // The offset is added in world space, so the node's scale does not change the radius.
      data.positions.push_back(local(spine[i] + out * Radius));
      data.normals.push_back(localDirection(out));
    }
  }
  auto& indices = data.subMeshes.back().indices;
  // The remainder closes the ring: with 6 sides, corner 6 of ring 1 is index 6 again, not 12.
  const auto ring = [this](size_t i, int k) { return static_cast<std::uint32_t>(i * Sides + (k % Sides)); };
  for (size_t i = 0; i + 1 < spine.size(); ++i) {
    for (int k = 0; k < Sides; ++k) {
      indices.insert(indices.end(), {ring(i, k), ring(i + 1, k), ring(i, k + 1)});
      indices.insert(indices.end(), {ring(i, k + 1), ring(i + 1, k), ring(i + 1, k + 1)});
    }
  }
}

}  // namespace game

/*
 * Registers colliders with the simulation while they are enabled, and describes each kind as a
 * volume in world space. The volume is worked out from the node at each call, so rays and the
 * simulation get the current pose and scale. Spheres and capsules share one kind of volume, while
 * meshes come from a renderer on or below the node.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(SphereCollider);
ENGINE_COMPONENT(CapsuleCollider);
ENGINE_COMPONENT(MeshCollider);

void Collider::Declare(Fields& fields) {
  fields("isTrigger", isTrigger);
  fields("friction", friction);
  fields("bounciness", bounciness);
}

void Collider::OnEnable() { Simulation::Get().Add(*this); }

void Collider::OnDisable() { Simulation::Get().Remove(*this); }

Ref<RigidBody> Collider::AttachedBody() const { return GetNode().GetInParents<RigidBody>(); }

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
  // With a direction of length 1, `maxDistance` and the hit's distance are both in world units,
  // however long the given direction was.
  const Ray unit{ray.origin, Normalized(ray.direction)};
  const auto hit = IsActiveAndEnabled() ? WorldVolume().Raycast(unit, maxDistance) : std::nullopt;
  if (!hit) return std::nullopt;
  return RaycastHit{this, unit.At(hit->distance), hit->normal, hit->distance};
}

void BoxCollider::Declare(Fields& fields) {
  Collider::Declare(fields);
  fields("center", center);
  fields("size", size);
}

Volume BoxCollider::WorldVolume() const {
  const Node& node = GetNode();
  // The volume takes half sizes, and a mirrored scale must not make them negative: a size of 2 at
  // a scale of -1.5 gives 1.5.
  return {Volume::Kind::Box, node.TransformPoint(center), node.Rotation(), glm::abs(size * node.WorldScale()) / 2.0f};
}

void SphereCollider::Declare(Fields& fields) {
  Collider::Declare(fields);
  fields("center", center);
  fields("radius", radius);
}

Volume SphereCollider::WorldVolume() const {
  const Node& node = GetNode();
  const Vec3 scale = glm::abs(node.WorldScale());
  // The largest scale wins, so the shape stays a sphere: a radius of 0.5 at a scale of (1, 2, 1)
  // becomes 1.
  const float worldRadius = radius * std::max({scale.x, scale.y, scale.z});
  // A sphere is a capsule whose half length is 0.
  return {Volume::Kind::Capsule, node.TransformPoint(center), node.Rotation(), {worldRadius, 0, 0}};
}

void CapsuleCollider::Declare(Fields& fields) {
  Collider::Declare(fields);
  fields("center", center);
  fields("radius", radius);
  fields("height", height);
  fields("direction", direction);
}

Volume CapsuleCollider::WorldVolume() const {
  const Node& node = GetNode();
  const Vec3 scale = glm::abs(node.WorldScale());
  const int axis = static_cast<int>(direction);
  Vec3 along;
  along[axis] = 1;
  // The radius follows the two axes across the capsule; for Y these are Z and X.
  const float worldRadius = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  // Half the distance between the cap centres. A height of 2 and a radius of 0.5 give 0.5; a
  // height below the diameter gives 0, and so a sphere.
  const float halfLength = std::max(height * scale[axis] / 2 - worldRadius, 0.0f);
  // The volume's capsule runs along its own up axis, so it is first turned to the chosen one.
  const Quat rotation = node.Rotation() * FromToRotation(kUp, along);
  return {Volume::Kind::Capsule, node.TransformPoint(center), rotation, {worldRadius, halfLength, 0}};
}

void MeshCollider::Declare(Fields& fields) {
  Collider::Declare(fields);
  fields("convex", convex);
}

Volume MeshCollider::WorldVolume() const {
  const Ref<Renderer> renderer = GetNode().GetInChildren<Renderer>(Inactive::Include);
  if (!renderer || !renderer->GetMesh()) return {Volume::Kind::Triangles};

  const MeshData& mesh = renderer->GetMesh()->Data();
  if (const auto skin = renderer.As<SkinnedMeshRenderer>()) {
    const std::span<const Vec3> posed = skin->PosedPositions();
    // The submeshes index the mesh's own vertices, so posed positions of another count cannot be
    // used with them.
    if (posed.size() != mesh.positions.size()) return {Volume::Kind::Triangles};
    // Posed positions are taken as lying in the world already, so no centre, rotation or scale of
    // a node is applied.
    return {.kind = Volume::Kind::Triangles, .size = Vec3(1), .points = posed, .subMeshes = mesh.subMeshes};
  }
  const Node& node = renderer->GetNode();
  const Volume::Kind kind = convex ? Volume::Kind::Hull : Volume::Kind::Triangles;
  Volume volume{kind, node.Position(), node.Rotation(), node.WorldScale(), mesh.positions, mesh.subMeshes};
  volume.pointBounds = renderer->GetMesh()->LocalBounds();
  return volume;
}

bool MeshCollider::MakesContacts() const {
  // Skinned renderers are left out by the cast, and a mesh without submeshes has no triangles to
  // touch.
  const auto renderer = GetNode().GetInChildren<Renderer>(Inactive::Include).As<MeshRenderer>();
  return renderer && renderer->GetMesh() && renderer->GetMesh()->SubMeshCount() > 0;
}

}  // namespace engine

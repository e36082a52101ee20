/*
 * Builds the Bullet shape that matches a volume's kind, scaled to solver units. Position and
 * rotation are left out, so callers place the shape with a transform.
 */
#include "engine/physics/bullet_shapes.h"

namespace engine::bullet {

Shape::Shape(const Volume& volume) {
  const btVector3 size = ToUnits(volume.size);
  const auto point = [&](size_t index) { return ToBullet(volume.points[index]) * size; };

  if (volume.kind == Volume::Kind::Box) {
    _shape = std::make_unique<btBoxShape>(size);
  } else if (volume.kind == Volume::Kind::Capsule && size.y() == 0) {
    _shape = std::make_unique<btSphereShape>(size.x());
  } else if (volume.kind == Volume::Kind::Capsule) {
    // Bullet wants the distance between the cap centres: a radius of 0.5 m and a half length of
    // 0.25 m become 10 and 10 units.
    _shape = std::make_unique<btCapsuleShape>(size.x(), 2 * size.y());
  } else if (volume.kind == Volume::Kind::Hull) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (size_t i = 0; i < volume.points.size(); ++i) hull->addPoint(point(i), /*recalculateLocalAabb=*/false);
    hull->optimizeConvexHull();
    // The points were added without updating the box, so it is computed once here.
    hull->recalcLocalAabb();
    _shape = std::move(hull);
  } else {
    _triangles = std::make_unique<btTriangleMesh>();
    for (const SubMesh& subMesh : volume.subMeshes) {
      const std::vector<std::uint32_t>& indices = subMesh.indices;
      for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        _triangles->addTriangle(point(indices[i]), point(indices[i + 1]), point(indices[i + 2]));
      }
    }
    // The shape refers to the triangles without copying them, so they must outlive it;
    // `_triangles` is declared first and so destroyed last.
    _shape = std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), /*useQuantizedAabbCompression=*/true);
  }
}

}  // namespace engine::bullet

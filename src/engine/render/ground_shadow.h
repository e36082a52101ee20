#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/assets/image.h"
#include "engine/render/draw_list.h"
#include "engine/render/shadow_surface.h"

namespace engine {

class Material;
class Texture;

/// The soft shadow of some spheres (world centre and radius) on whatever faces up beneath them. It is painted into a
/// small picture and laid over copies of those triangles, so that the rest of the room pays nothing for it. The picture
/// is painted on the drawing list's own thread while the driver draws what comes before it.
class GroundShadow final : private Preparation {
 public:
  GroundShadow();

  /// The space in which surfaces can take the shadow.
  static Bounds Reach(std::span<const Vec4> spheres, const Vec3& toKey);

  /// Where no surface lies beneath the spheres, as in a preview, the shadow falls on a plane at `bareHeight`. Does
  /// nothing if nothing changed.
  void Update(std::span<const Vec4> spheres, const Vec3& toKey, std::span<const ShadowSurface* const> surfaces,
              float bareHeight, float strength);

  /// Of the surface that the spheres stand on or fly over.
  float GroundHeight() const { return _groundHeight; }

  void Submit(DrawList& list);

 private:
  /// Paints the shadow for the last `Update`.
  void Prepare() override;
  /// Shows what `Prepare` painted.
  void Finish() override;
  std::pair<IndexRange, IndexRange> Indices(std::size_t) const override { return {_mesh.SubMeshRange(0), {}}; }
  void Cover(const Bounds& area, std::span<const Vec3> outline, float strength);

  std::vector<Vec4> _spheres;
  Vec3 _toKey;
  std::vector<int> _surfaceStamps;
  float _strength = 0.0f;
  float _groundHeight = 0.0f;
  Bounds _area;           ///< What the picture covers.
  bool _toPaint = false;  ///< The picture does not show the last `Update` yet.
  Image _painting;        ///< Where `Prepare` paints, to be swapped with the picture's own.
  Mesh _mesh;
  std::shared_ptr<Texture> _picture;
  std::shared_ptr<Material> _material;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/gpu_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/component_list.h"

namespace engine {

class DrawList;
class ShadowSurface;
struct DrawItem;

/// Draws a mesh for the cameras that see its node's layer; disable it to hide the mesh. Materials and sub-meshes pair
/// up in order, and the last of the shorter list serves for the rest of the longer.
class Renderer : public Component {
 public:
  using MaterialList = std::vector<std::shared_ptr<Material>>;

  static ComponentList<Renderer>& All();
  /// Grows whenever a renderer or a particle system is made, or its memory freed, in a scene or a template, active or
  /// not. One destroyed is gone at once, but freed only later.
  static std::uint64_t Turnover() { return _turnover; }
  static void NoteTurnover() { ++_turnover; }

  Renderer() { NoteTurnover(); }
  ~Renderer() override { NoteTurnover(); }

  const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

  /// As they are: changing one changes every renderer that shares it.
  const MaterialList& Materials() const { return _materials; }
  void SetMaterials(MaterialList materials) { _materials = std::move(materials); }
  void SetMaterial(std::shared_ptr<Material> material, std::size_t place = 0);

  /// The material at that place, which is first replaced by a copy unless it is this renderer's own already.
  const std::shared_ptr<Material>& OwnMaterial(std::size_t place = 0);
  const MaterialList& OwnMaterials();

  bool ReceivesShadows() const { return _receiveShadows; }
  void SetReceivesShadows(bool receives) { _receiveShadows = receives; }

  virtual Bounds WorldBounds() const = 0;

  /// Adds what the list's camera sees of it.
  virtual void Submit(DrawList& list) = 0;

  /// Where ground shadows can lie on it, if any lie within `reach`.
  virtual const ShadowSurface* ShadowSurfaceWithin([[maybe_unused]] const Bounds& reach) { return nullptr; }

  void Declare(Fields& fields) override;

 protected:
  void OnEnable() override { All().Add(*this); }
  void OnDisable() override { All().Remove(*this); }
  void OnCopied(const Component& source, const ObjectMap& copies) override;

  /// Adds `item` once for each pair of material and sub-mesh, with the pair's own triangles and distant triangles
  /// from `ranges` where it is given.
  void SubmitSubMeshes(DrawList& list, DrawItem item,
                       std::span<const std::pair<IndexRange, IndexRange>> ranges = {}) const;
  /// The material of each pair of material and sub-mesh, and the sub-mesh.
  std::size_t PairCount() const;
  const Material* PairMaterial(std::size_t pair) const;
  std::size_t PairSubMesh(std::size_t pair) const;

 private:
  bool Owns(const std::shared_ptr<Material>& material) const;

  std::shared_ptr<Mesh> _mesh;
  MaterialList _materials;
  std::vector<std::weak_ptr<Material>> _ownMaterials;
  bool _receiveShadows = true;
  static inline std::uint64_t _turnover = 0;
};

/// Draws a rigid mesh at its node.
class MeshRenderer final : public Renderer {
 public:
  MeshRenderer();
  ~MeshRenderer() override;

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;
  const ShadowSurface* ShadowSurfaceWithin(const Bounds& reach) override;

 private:
  /// The triangles of the pairs whose material culls their backs, only those that may face the eye.
  struct Facing {
    GpuObject vertexArray{GpuKind::VertexArray};
    GpuObject indices{GpuKind::Buffer};
    std::weak_ptr<const Mesh> mesh;
    int revision = -1;
    std::vector<bool> culled;  ///< Of each pair.
    std::optional<Vec3> eye;   ///< In the mesh's space.
    std::vector<std::uint32_t> kept;
    std::vector<std::pair<IndexRange, IndexRange>> ranges;
    std::vector<std::vector<IndexRange>> pieceRuns;  ///< Of each pair: what is kept of each of its mesh's pieces.
    std::vector<IndexRange> seenRuns;                ///< Of the view that it was last handed to.
    std::vector<std::pair<std::size_t, Bounds>> seenItems;  ///< Where the runs of each item begin, and its bounds.
  };

  /// Whether any pair's material culls its backs on a shader that leaves the vertices where the mesh has them.
  bool CullsBacks() const;
  bool CullsBacks(std::size_t pair) const;
  /// Adds the runs of a pair's pieces that the list sees, those lying close together as one item.
  void SubmitSeenRuns(DrawList& list, DrawItem item, std::span<const Bounds> pieces,
                      const std::vector<IndexRange>& runs);
  /// Brings the facing triangles up to date for an eye in the world, and gives their vertex array.
  unsigned PrepareFacing(Vec3 eye);
  /// Fills the facing's indices, ranges and runs with what of each pair faces an eye in the mesh's space.
  void KeepFacingTriangles(const MeshData& data, Vec3 eyeInMesh);

  std::unique_ptr<ShadowSurface> _shadowSurface;
  std::unique_ptr<Facing> _facing;
};

/// The box around every renderer of the node and its active descendants; empty if there is none.
Bounds BoundsOfRenderers(const Node& node);

}  // namespace engine

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/skin_pose.h"
#include "engine/render/vertex_lighting.h"

namespace engine {

/// Draws a mesh that follows bones, wherever its own node is. It is posed only when someone looks, and lit once for
/// all of its materials, on the drawing list's own thread while the driver draws what comes before it.
class SkinnedMeshRenderer final : public Renderer, private Preparation {
 public:
  ~SkinnedMeshRenderer() override;

  /// Begins to pose each body that a list was handed since the last call, as its bones stand now, on the drawing
  /// lists' own thread: the world's step has set the pose, and the drawing thread goes on to lay out the interface and
  /// gather what the cameras see. A body that has moved since is posed again when it is looked at.
  static void PoseAhead();

  /// One bind pose for each bone.
  void SetSkin(std::vector<Ref<Node>> bones, std::vector<Mat4> bindPoses);
  std::span<const Ref<Node>> Bones() const { return _bones; }
  /// From the mesh's space to each bone's, as the mesh was made.
  std::span<const Mat4> BindPoses() const { return _bindPoses; }

  /// Makes the mesh follow `body`: each bone is replaced by the body's first of the same name. One without a match is
  /// left empty, and its vertices move as the first bone's do.
  void RebindTo(const SkinnedMeshRenderer& body);

  /// In the world, as the bones stand now, whether or not it was posed ahead. They pair with the mesh's indices.
  std::span<const Vec3> PosedPositions() const;

  Bounds WorldBounds() const override { return Bounds::Of(PosedPositions()); }
  void Submit(DrawList& list) override;

  void Declare(Fields& fields) override;

 private:
  void OnCopied(const Component& source, const ObjectMap& copies) override;

  bool IsPosable() const;
  BonePlacement PlacementOf(std::size_t bone) const;
  /// Takes the bones' placements as they stand now, and whether the pose made from them differs from the last.
  bool TakePlacements() const;
  /// Until the pose begun ahead, if any, is done.
  void AwaitPose() const;
  /// Holds any pose, and needs none.
  Bounds RoughBounds() const;
  void UploadPose();
  /// Lights the pose, and keeps only the triangles that may face the eye: of a sub-mesh that has distant triangles,
  /// only those where the view draws them, else only the others.
  void Prepare() override;
  /// Hands the driver the lit pose, and the triangles kept in a list of their own bound to the posed vertex array.
  void Finish() override;
  std::pair<IndexRange, IndexRange> Indices(std::size_t pair) const override { return _facingRanges[pair]; }
  std::span<const IndexRange> ShellIndices(std::size_t pair) const override;
  /// Whether the material's shader leaves each posed vertex where it is, so that what faces away can be left out.
  static bool IsPlaced(const Material& material);
  /// Whether the material's shells put each vertex exactly at their share of its hair.
  static bool KeepsHair(const Material& material);

  std::vector<Ref<Node>> _bones;
  std::vector<Mat4> _bindPoses;
  Ref<Node> _focusBone;  ///< Shaders are given its matrix: a pet's eyes need to know where its head looks.

  /// What `Prepare` goes by for each pair of material and sub-mesh, as the view that the body was submitted to sees it.
  struct PairToPrepare {
    bool drawn = false;  ///< It has a material.
    bool culled = false;
    bool shells = false;
    bool eachShell = false;  ///< Its hair keeps its whole length: each shell gets what faces the eye in it.
    bool distant = false;
  };
  struct ToPrepare {
    const MeshData* mesh = nullptr;
    Surroundings surroundings;
    View view;
    int shells = 0;  ///< That a fur is drawn in.
    std::vector<PairToPrepare> pairs;
  };

  /// Poses the body from its placements on the drawing lists' own thread.
  struct PosingAhead final : WorkAhead {
    void Prepare() override;

    SkinnedMeshRenderer* body = nullptr;
    std::shared_ptr<Mesh> mesh;  ///< Kept for the pose, should the body be given another meanwhile.
  };

  mutable std::vector<BonePlacement> _placements;  ///< What `_pose` was made from.
  mutable const MeshData* _posedMesh = nullptr;
  mutable SkinPose _pose;
  PosingAhead _posingAhead;
  mutable std::size_t _poseTurn = 0;  ///< Of the pose begun ahead, until it is awaited.
  bool _submitted = false;            ///< To a list, since the last poses begun ahead.
  ToPrepare _toPrepare;
  std::vector<Vec4> _lights;
  GpuObject _vertexArray{GpuKind::VertexArray};
  GpuObject _posedVertices{GpuKind::Buffer};
  std::vector<std::uint32_t> _facing;
  /// Where each pair of material and sub-mesh has its triangles and its distant triangles in `_facing`.
  std::vector<std::pair<IndexRange, IndexRange>> _facingRanges;
  /// For each pair, where its triangles for each shell lie in `_facing`, one after another in `_shellRuns`: none but
  /// for a fur whose hair keeps its whole length.
  std::vector<IndexRange> _shellRuns;
  std::vector<std::pair<std::size_t, std::size_t>> _shellRunsOfPair;
  GpuObject _facingIndices{GpuKind::Buffer};
};

}  // namespace engine

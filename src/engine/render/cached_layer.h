#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/triangle_batch.h"

namespace engine {

/// Draws a batch that changes little from frame to frame. It keeps the picture, redraws only the tiles whose
/// triangles differ from last time, and lays the tiles that hold anything over the target. A software renderer then
/// fills each pixel of a resting menu once, however many panels and labels lie on it.
///
/// A camera's picture may change in every frame. It is drawn straight onto the target over what lies below it, which is
/// kept as ever, and what lies above it follows, also straight onto the target: over a picture that changes, it would
/// have to be laid again in every frame, and it is often small, such as a title or a button.
class CachedLayer {
 public:
  CachedLayer();
  ~CachedLayer();

  /// As `TriangleBatch::Draw`.
  void Draw(TriangleBatch& batch, RenderTexture& target);

 private:
  static constexpr int kTileSize = 32;  // Pixels.

  /// Through the picture: the batch holds no camera's picture.
  void DrawKept(TriangleBatch& batch, RenderTexture& target);
  void Resize(Int2 pixels);
  void DigestTiles(TriangleBatch& batch);
  void FindChangedAreas();
  void AddCoveredTiles(TriangleBatch& batch) const;

  std::unique_ptr<RenderTexture> _picture;
  Int2 _tiles;
  std::vector<std::uint64_t> _digests;  ///< Of the triangles that touch each tile, in order; 0 for none.
  std::vector<std::uint64_t> _lastDigests;
  std::vector<glm::ivec4> _changedAreas;
  TriangleBatch _live;  ///< From the first camera's picture to the last.
  TriangleBatch _above;
};

}  // namespace engine

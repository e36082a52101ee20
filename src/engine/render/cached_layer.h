#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/triangle_batch.h"

namespace engine {

/// Draws a batch that changes little from frame to frame. It keeps the picture, lays the tiles that hold anything over
/// the target, draws those whose triangles differ from the picture's straight, and draws them into the picture once
/// they stand still. A software renderer then fills each pixel of a resting menu once, however many panels and labels
/// lie on it.
///
/// A camera's picture may change in every frame. It is drawn straight onto the target over what lies below it, which is
/// kept as ever; a camera that `drawsWhereShown` draws its scene there instead. What lies above it is kept as a picture
/// of its own while that fills fewer pixels than drawing it straight, as a shop's windows of icons and labels over its
/// customer do, and drawn straight otherwise, as a title or a button often is.
///
/// On a target that holds nothing but opaque black, as a screen that the interface hides does, the picture of what
/// lies below is kept as it would look there, over black, and copied onto the target whole rather than laid over it
/// tile by tile: the same pixels, for a copy of memory in place of a blend of the whole screen.
class CachedLayer {
 public:
  CachedLayer();
  ~CachedLayer();

  /// As `TriangleBatch::Draw`; `onBlack` says that `target` holds only opaque black.
  void Draw(TriangleBatch& batch, RenderTexture& target, bool onBlack = false);

 private:
  /// One picture kept from frame to frame, of a batch that holds no camera's picture.
  class Kept {
   public:
    Kept();
    ~Kept();
    /// Also draws straight where keeping the picture fills more pixels, if asked to.
    void Draw(TriangleBatch& batch, RenderTexture& target, bool onlyWhereItPays, bool onBlack = false);

   private:
    static constexpr int kTileSize = 32;  // Pixels.

    bool Pays();
    /// Clears the picture to what it is drawn over, which leaves it holding nothing else.
    void Reset(Int2 pixels, bool onBlack);
    void DigestTiles(TriangleBatch& batch);
    /// Whether the picture holds something else in this tile than what is drawn now.
    bool IsStale(std::size_t tile) const;
    /// One box for each band of neighbouring rows of tiles that are `wanted`.
    template <class Wanted>
    void FindAreas(std::vector<glm::ivec4>& areas, const Wanted& wanted) const;
    template <class Each>
    void ForTilesWithin(std::span<const glm::ivec4> areas, const Each& each) const;
    /// Quads of the picture over the tiles that hold anything, but for those that are drawn straight.
    void AddCoveredTiles(TriangleBatch& batch, std::span<const glm::ivec4> drawnStraight);

    std::unique_ptr<RenderTexture> _picture;
    Int2 _tiles;
    std::vector<std::uint64_t> _digests;         ///< Of the triangles that touch each tile, in order; 0 for none.
    std::vector<std::uint64_t> _lastDigests;     ///< The frame before.
    std::vector<std::uint64_t> _pictureDigests;  ///< What the picture holds.
    double _drawnPixels = 0;                     ///< That the batch fills drawn straight.
    int _framesCheaper = 0;  ///< In a row, in which keeping the picture would have filled fewer pixels.
    bool _onBlack = false;   ///< The picture is drawn over opaque black rather than clear.
    std::vector<glm::ivec4> _stale, _settled;  ///< Areas of the picture: that differ, and of those that stood still.
    std::vector<char> _isLaid;                 ///< Of each tile, while the picture is laid.
    TriangleBatch _laid;                       ///< The picture's tiles, as they are laid over the target.
  };

  Kept _below, _over;
  TriangleBatch _live;  ///< From the first camera's picture to the last.
  TriangleBatch _above;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/image.h"
#include "engine/core/math.h"

namespace engine {

class RenderTexture;
class Texture;

struct FlatVertex {
  Vec2 position;  ///< Pixels of the target, from its lower left corner.
  Vec2 uv;        ///< (0, 0) is the texture's top left.
  Pixel color;    ///< Multiplies the texture; straight alpha.
};

/// Collects blended 2D triangles and draws them in order, joining neighbours that share a texture and a clip.
/// Keep one from frame to frame and it allocates nothing.
class TriangleBatch {
 public:
  /// Later triangles are cut to the box between these corners, in pixels from the lower left.
  void SetClip(Vec2 min, Vec2 max);
  void ClearClip();

  /// `indices` count within `vertices`. No texture means plain colour; a texture must live until `Draw`.
  void Add(const Texture* texture, std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);

  /// Four corners, in order around the quad.
  void AddQuad(const Texture* texture, std::span<const FlatVertex, 4> corners);

  /// Draws everything over what `target` holds, and empties the batch.
  void Draw(RenderTexture& target);
  /// Something that may draw a render texture's quad itself: it is given the texture and, where the quad shows it
  /// whole, opaque and at its own size to within a pixel, the box of that size nearest to the quad (left, bottom,
  /// right, top). True where it drew.
  using DrawnInstead = std::function<bool(const RenderTexture& texture, std::optional<glm::ivec4> whole)>;
  /// The same, but each run of a render texture is first handed to `drawnInstead`.
  void Draw(RenderTexture& target, const DrawnInstead& drawnInstead);

  /// Clears these boxes (left, bottom, right, top) of `target` to `background`, draws within them alone, and empties
  /// the batch.
  void Replace(RenderTexture& target, std::span<const glm::ivec4> areas, const Color& background = Color(0));

  /// Draws a few pixels with every kind of texture that batches are drawn with, into targets with and without depth,
  /// out of sight. The driver builds its programs for each kind of texture and target on their first drawing, which
  /// on a machine that has never run the game takes tens of milliseconds each: this lets that happen where no frame
  /// shows.
  static void DrawEveryKind();

 private:
  friend class CachedLayer;

  struct Run {
    const Texture* texture;
    glm::ivec4 clip;
    std::size_t firstIndex;
    std::size_t indexCount;
  };
  static constexpr glm::ivec4 kNoClip{0, 0, 1 << 14, 1 << 14};

  /// Clears each area to `clearFirst` first, if given; keeps the triangles for another drawing unless it `empties`.
  void DrawWithin(RenderTexture& target, std::span<const glm::ivec4> areas, std::optional<Color> clearFirst,
                  const DrawnInstead* drawnInstead = nullptr, bool empties = true);
  void Empty();
  /// The box that a run of one quad covers, where it shows its whole texture upright, untinted and pixel for pixel.
  std::optional<glm::ivec4> WholeBox(const Run& run) const;
  /// Moves the runs from `firstRun` on to the end of `rest`.
  void SplitOff(std::size_t firstRun, TriangleBatch& rest);

  std::vector<FlatVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Run> _runs;
  glm::ivec4 _clip = kNoClip;  ///< Left, bottom, right, top.
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/text/typeface.h"

namespace engine {

class Texture;

/// Keeps glyphs drawn at the very pixel size at which they are shown, so that text is sharp in any window.
class GlyphAtlas {
 public:
  struct Entry {
    const Texture* texture = nullptr;  ///< None for a glyph with nothing to draw.
    Rect uv;                           ///< `min` belongs to the lower left corner.
    Vec2 offset{0};                    ///< Pixels from the pen to the lower left corner.
    Vec2 size{0};                      ///< Pixels.
  };

  /// Sizes are kept to this many steps a pixel.
  static constexpr float kStepsPerPixel = 4;

  explicit GlyphAtlas(Typeface& typeface);
  ~GlyphAtlas();

  const Entry& Get(Glyph glyph, float pixelSize, float outline);

  /// Forgets everything once too much has gathered. Call it between frames: entries die with it.
  void Trim();

 private:
  Entry Store(const GlyphPicture& picture);

  Typeface& _typeface;
  std::unordered_map<std::uint64_t, Entry> _entries;
  std::vector<std::unique_ptr<Texture>> _pages;
  glm::ivec2 _pen{0};  ///< Where the next glyph goes on the last page.
  int _rowHeight = 0;
};

}  // namespace engine

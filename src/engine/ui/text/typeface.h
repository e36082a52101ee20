#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/image.h"
#include "engine/core/bytes.h"
#include "engine/core/result.h"

namespace engine {

/// One character's shape in a typeface.
struct Glyph {
  std::uint16_t face = 0;
  std::uint16_t index = 0;  ///< 0 when no face has the character.
  float advance = 0;        ///< Ems.
};

struct GlyphPicture {
  Image image;   ///< White, with the coverage in alpha.
  int left = 0;  ///< Pixels from the pen to the picture's left edge.
  int top = 0;   ///< Pixels from the baseline up to its top edge.
};

/// A chain of font files: each character comes from the first one that has it.
class Typeface {
 public:
  Typeface();
  ~Typeface();

  /// `embolden` thickens the strokes by that share of the size.
  Result<> AddFace(Bytes file, float embolden);

  Glyph Find(char32_t character);

  /// Ems to add between two neighbours.
  float Kerning(char32_t left, char32_t right);

  /// `outline` grows the shape all round by that many pixels.
  GlyphPicture Draw(Glyph glyph, float pixelSize, float outline);

 private:
  struct Library;
  struct Face;

  std::unique_ptr<Library> _library;
  std::vector<std::unique_ptr<Face>> _faces;
  std::unordered_map<char32_t, Glyph> _glyphs;
  std::unordered_map<std::uint64_t, float> _kernings;
};

}  // namespace engine

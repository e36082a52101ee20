#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/text/typeface.h"

namespace engine {

/// Breaks a text into lines by the Unicode rules, which serve English and Japanese alike. It measures in ems, so one
/// shaping serves every size.
class TextLayout {
 public:
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  struct Character {
    Glyph glyph;
    float advance = 0;  ///< With kerning.
    bool isBlank = false;
    bool mayBreakAfter = false;
    bool mustBreakAfter = false;
  };

  struct Line {
    std::size_t first = 0;
    std::size_t count = 0;
    float width = 0;  ///< Without the blanks at its end.
  };

  void Shape(Typeface& typeface, std::string_view text);

  /// Returns false when a word had to be cut because no line could hold it.
  bool Break(float width);

  /// Breaks the text at the largest size, up to `size`, at which it fits `box` with its words whole, and returns that
  /// size. Sizes are in the units of the box; `lineHeight` is in ems.
  float Fit(Vec2 box, float size, float lineHeight, bool wrap);

  float Width() const;
  float Height(float lineHeight) const;

  std::span<const Line> Lines() const { return _lines; }
  std::span<const Character> Characters(const Line& line) const {
    return {_characters.data() + line.first, line.count};
  }

 private:
  void AddLine(std::size_t first, std::size_t end);

  std::vector<Character> _characters;
  std::vector<Line> _lines;
};

}  // namespace engine

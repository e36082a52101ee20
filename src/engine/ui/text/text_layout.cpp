#include "engine/ui/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>

#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr float kSingleLineHeight = 1.15f;  // Ems, with room for descenders.
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShare = 0.3f;
constexpr float kTolerance = 0.002f;  // Ems: a box measured from a text must hold that text.

bool IsControl(char32_t character) { return character < U' ' || character == U'\u200B'; }

}  // namespace

void TextLayout::Shape(Typeface& typeface, std::string_view text) {
  [[maybe_unused]] static const bool initialised = (init_linebreak(), true);
  static thread_local std::vector<utf32_t> codes;
  static thread_local std::vector<char> breaks;

  codes.clear();
  for (std::size_t offset = 0; offset < text.size();) codes.push_back(NextCharacter(text, offset));
  breaks.resize(codes.size());
  if (!codes.empty()) set_linebreaks_utf32(codes.data(), codes.size(), "", breaks.data());

  _characters.clear();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const char32_t code = codes[i];
    Character character{.glyph = typeface.Find(code),
                        .isBlank = IsControl(code) || code == U' ' || code == U'\u3000',
                        .mayBreakAfter = breaks[i] == LINEBREAK_ALLOWBREAK,
                        .mustBreakAfter = code == U'\n'};
    if (!IsControl(code)) {
      character.advance = character.glyph.advance + (i + 1 < codes.size() ? typeface.Kerning(code, codes[i + 1]) : 0);
    }
    _characters.push_back(character);
  }
}

bool TextLayout::Break(float width) {
  _lines.clear();
  bool wordsAreWhole = true;
  std::size_t lineStart = 0;
  std::size_t wordStart = 0;
  float pen = 0;
  for (std::size_t i = 0; i < _characters.size();) {
    const Character& character = _characters[i];
    const bool overflows = !character.isBlank && i > lineStart && pen + character.advance > width + kTolerance;
    if (overflows) {
      if (wordStart > lineStart) {
        i = wordStart;
      } else {
        wordsAreWhole = false;
      }
    } else {
      pen += character.advance;
      ++i;
      if (character.mayBreakAfter) wordStart = i;
    }
    if (overflows || character.mustBreakAfter) {
      AddLine(lineStart, i);
      lineStart = i;
      pen = 0;
    }
  }
  if (lineStart < _characters.size()) AddLine(lineStart, _characters.size());
  return wordsAreWhole;
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
  Line line{first, end - first};
  while (end > first && _characters[end - 1].isBlank) --end;
  for (std::size_t i = first; i < end; ++i) line.width += _characters[i].advance;
  _lines.push_back(line);
}

float TextLayout::Fit(Vec2 box, float size, float lineHeight, bool wrap) {
  const float smallest = size * kSmallestShare;
  for (;; size *= kShrinkStep) {
    const Vec2 room = box / size;
    const bool fits = Break(wrap ? room.x : kUnbounded) && Width() <= room.x + kTolerance &&
                      Height(lineHeight) <= room.y + kTolerance;
    if (fits || size <= smallest) return size;
  }
}

float TextLayout::Width() const { return _lines.empty() ? 0 : std::ranges::max(_lines, {}, &Line::width).width; }

float TextLayout::Height(float lineHeight) const {
  return _lines.empty() ? 0 : kSingleLineHeight + lineHeight * static_cast<float>(_lines.size() - 1);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/text/typeface.h"

namespace engine {

/// Breaks a text into lines by the Unicode rules, and Japanese by its own as well: a word stays whole (a run of
/// katakana or kanji with the kana that follow it, its okurigana, endings and particles, an honorific お or ご with its
/// noun, a number with its counter, a word of hiragana with the katakana it makes a compound with), no line begins with
/// a long-vowel mark, a small kana or a closing mark, and the last line holds more than one character where no word
/// must part for it. It measures in ems, so one shaping serves every size.
class TextLayout {
 public:
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  /// How well a line breaks after a character, from worst to best. Kana that follow no stem are words that it cannot
  /// tell apart, and it breaks among them before it breaks a word.
  /// Where a word of hiragana meets the katakana of a compound (おうち/メニュー) it breaks before it cuts a stem, and a
  /// paragraph's last line may take the compound's second word, for the compound is only a guess.
  enum Seam : std::uint8_t {
    kNoBreak,
    kInsideAStem,
    kInACompound,
    kAfterAStem,
    kAmongItsKana,
    kAmongKana,
    kBetweenWords
  };

  struct Character {
    Glyph glyph;
    float advance = 0;  ///< With kerning.
    bool isBlank = false;
    bool isMark = false;  ///< Closes a phrase, and does not count as a line's character.
    /// A Japanese word breaks inside only where it is wider than a line: among the kana that end it where it can, else
    /// within the first two kana after a kanji (its okurigana or suffix), else inside its stem (a run of katakana or
    /// kanji, an honorific and its noun).
    Seam breakAfter = kNoBreak;
    bool mustBreakAfter = false;
  };

  struct Line {
    std::size_t first = 0;
    std::size_t count = 0;
    float width = 0;  ///< Without the blanks at its end.
  };

  void Shape(Typeface& typeface, std::string_view text);

  /// Returns false when a word had to be cut where no rule lets it break, because no line could hold it.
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
  void KeepTheLastLineFromStandingAlone(float width);
  float WidthOf(std::size_t first, std::size_t end) const;
  /// The end of the piece that begins at `first` and runs to the next break of `seam` or better.
  std::size_t PieceEnd(std::size_t first, Seam seam) const;

  std::vector<Character> _characters;
  std::vector<Line> _lines;
};

}  // namespace engine

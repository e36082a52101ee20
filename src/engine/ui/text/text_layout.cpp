#include "engine/ui/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr float kSingleLineHeight = 1.15f;  // Ems, with room for descenders.
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShare = 0.3f;
constexpr float kTolerance = 0.002f;  // Ems: a box measured from a text must hold that text.

bool IsControl(char32_t character) { return character < U' ' || character == U'\u200B'; }

bool IsIn(char32_t character, std::u32string_view set) { return set.find(character) != std::u32string_view::npos; }

/// Long-vowel marks, small kana, repeat marks and closing marks, which no Japanese line begins with.
bool BeginsNoLine(char32_t character) {
  return IsIn(character,
              U"ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿゝゞヽヾ々"
              U"、。，．・：；？！）」』】〕〉》〟’”〜～…‥ｰｧｨｩｪｫｯｬｭｮ｡｣､！？），．：；");
}

/// Marks that close a phrase, which do not count as a line's characters.
bool IsClosingMark(char32_t character) {
  return IsIn(character, U"、。，．・：；？！）」』】〕〉》〟’”…‥｡｣､.,!?;:)\"'");
}

enum class Script { Other, Hiragana, Katakana, Kanji };

Script ScriptOf(char32_t character) {
  if (character >= U'\u3041' && character <= U'\u309F') return Script::Hiragana;
  if ((character >= U'\u30A0' && character <= U'\u30FF' && character != U'・') ||
      (character >= U'\uFF66' && character <= U'\uFF9F') || (character >= U'\u31F0' && character <= U'\u31FF')) {
    return Script::Katakana;
  }
  if ((character >= U'\u4E00' && character <= U'\u9FFF') || (character >= U'\u3400' && character <= U'\u4DBF') ||
      character == U'々' || character == U'〆') {
    return Script::Kanji;
  }
  return Script::Other;
}

bool IsDigit(char32_t character) {
  return (character >= U'0' && character <= U'9') || (character >= U'\uFF10' && character <= U'\uFF19');
}

/// Kana that follow a word as its particles. After a kanji they are no okurigana, and between two kanji they part two
/// words rather than join a compound (子を家族, 北欧の部屋).
bool IsParticle(char32_t character) { return IsIn(character, U"をがはでとやものへ"); }

/// An honorific お or ご, which begins the word of the kanji after it.
bool IsHonorific(std::span<const utf32_t> codes, std::size_t i) {
  return (codes[i] == U'お' || codes[i] == U'ご') && i + 1 < codes.size() && ScriptOf(codes[i + 1]) == Script::Kanji;
}

/// A closing quotation mark or bracket, or a letter or digit of a name or a unit, which the particles after it follow.
bool EndsAQuoteOrName(char32_t character) {
  return IsIn(character, U"」』）】〕〉》〟’”)\"'") || (character < 0x80 && std::isalnum(static_cast<int>(character)));
}

/// Hiragana that end a phrase before a katakana word: particles and the endings of verbs and adjectives (ねこのベッド,
/// 新しいデータ, なげるボタン).
bool EndsAPhrase(char32_t character) { return IsParticle(character) || IsIn(character, U"にいなるたてばだ"); }

/// Where the hiragana word begins that the katakana word at `katakana` makes a compound with (おうちメニュー,
/// ようふくショップ, ちょうネクタイ), or `katakana` when the kana before it end a phrase or are the endings of the stem
/// before them (ポイントかチケット, 少しドキドキ).
std::size_t KanaCompoundStart(std::span<const utf32_t> codes, std::size_t katakana) {
  constexpr std::size_t kLongestWord = 6;
  constexpr std::u32string_view kParticles = U"のをがは";
  const auto isHiragana = [&](std::size_t at) { return ScriptOf(codes[at]) == Script::Hiragana; };
  // Whether `codes[at]` ends a word of another script that the kana after it may follow.
  const auto endsAWord = [&](std::size_t at) {
    return ScriptOf(codes[at]) != Script::Other || IsDigit(codes[at]) || codes[at] == U'}' ||
           EndsAQuoteOrName(codes[at]);
  };
  if (katakana == 0 || codes[katakana] == U'ー' || !isHiragana(katakana - 1) || EndsAPhrase(codes[katakana - 1])) {
    return katakana;
  }
  // A particle of the run, with two kana or more after it, is where the word begins (ほんのり).
  std::size_t start = katakana - 1;
  while (start > 0 && isHiragana(start - 1) && (!IsIn(codes[start - 1], kParticles) || katakana - start < 2)) --start;
  if (start > 0 && isHiragana(start - 1) && (start == 1 || !endsAWord(start - 2))) --start;  // はらっぱ
  if (start > 0 && !isHiragana(start - 1) && endsAWord(start - 1)) {
    if (!EndsAPhrase(codes[start])) return katakana;
    ++start;
  }
  return katakana - start >= 2 && katakana - start <= kLongestWord ? start : katakana;
}

/// Where the hiragana word begins that `codes[i]` lies in and the katakana after it compounds, or the text's end.
std::size_t KanaCompoundAround(std::span<const utf32_t> codes, std::size_t i) {
  std::size_t katakana = i;
  while (katakana < codes.size() && ScriptOf(codes[katakana]) == Script::Hiragana) ++katakana;
  if (katakana == i || katakana == codes.size() || ScriptOf(codes[katakana]) != Script::Katakana) return codes.size();
  const std::size_t start = KanaCompoundStart(codes, katakana);
  return start <= i ? start : codes.size();
}

/// Whether the hiragana that `codes[i]` ends follow a stem of kanji, katakana or a number, as its endings.
bool FollowsAStem(std::span<const utf32_t> codes, std::size_t i) {
  for (std::size_t at = i + 1; at-- > 0;) {
    const Script script = ScriptOf(codes[at]);
    const bool longVowel = codes[at] == U'ー' && at > 0 && ScriptOf(codes[at - 1]) == Script::Hiragana;
    if (script == Script::Hiragana || longVowel) continue;
    return script != Script::Other || IsDigit(codes[at]);
  }
  return false;
}

/// Whether a line that broke after `codes[i]` would part a verb's polite ending (しまいま/した, なりまし/た,
/// しま/すか), which holds together as a stem does.
bool PartsAPoliteEnding(std::span<const utf32_t> codes, std::size_t i) {
  constexpr std::u32string_view kEndings[] = {U"ましょうか", U"ましたか", U"ませんか", U"ますか", U"でしょうか",
                                              U"でしたか",   U"ですか",   U"ましょう", U"ました", U"ません",
                                              U"ます",       U"でしょう", U"でした",   U"です"};
  for (const std::u32string_view ending : kEndings) {
    for (std::size_t inside = 1; inside < ending.size() && inside <= i + 1; ++inside) {
      const std::size_t start = i + 1 - inside;
      if (start + ending.size() <= codes.size() && std::ranges::equal(codes.subspan(start, ending.size()), ending)) {
        return true;
      }
    }
  }
  return false;
}

/// How well a line breaks after `codes[i]`, where the Unicode rules allow it: a Japanese word holds together within
/// a run of one script, between a kanji and its okurigana or a word and its particle, and after an honorific お or ご,
/// and a line breaks between words before an honorific and before a number. A number holds to its counter (3回), and
/// one kana between two kanji, unless it is a particle, is taken as a compound's okurigana (お気に入り).
TextLayout::Seam SeamAfter(std::span<const utf32_t> codes, std::size_t i) {
  if (i + 1 == codes.size()) return TextLayout::kBetweenWords;
  if (BeginsNoLine(codes[i + 1])) return TextLayout::kNoBreak;
  const Script before = ScriptOf(codes[i]);
  const Script after = ScriptOf(codes[i + 1]);
  if (IsDigit(codes[i]) && after != Script::Other) {
    return after == Script::Hiragana ? TextLayout::kAfterAStem : TextLayout::kInsideAStem;
  }
  // A small つ doubles the sound after it, inside a word (そろっ/た).
  const bool doubles =
      (codes[i] == U'っ' || codes[i] == U'ッ') && (after == Script::Hiragana || after == Script::Katakana);
  if (doubles || PartsAPoliteEnding(codes, i)) return TextLayout::kInsideAStem;
  // を is only ever a particle: it ends a phrase, and holds to the word before it as its okurigana do.
  if (codes[i + 1] == U'を') return TextLayout::kAfterAStem;
  if (codes[i] == U'を') return TextLayout::kBetweenWords;
  if (IsDigit(codes[i + 1]) || IsHonorific(codes, i + 1)) return TextLayout::kBetweenWords;
  // A quotation, a name in letters or a unit keeps the particle after it (「おかわり」を, 500mに).
  if (EndsAQuoteOrName(codes[i]) && after == Script::Hiragana) return TextLayout::kAfterAStem;
  if (before == Script::Other || after == Script::Other) return TextLayout::kBetweenWords;
  if (before == Script::Hiragana && KanaCompoundAround(codes, i) <= i) {
    return after == Script::Katakana ? TextLayout::kInACompound : TextLayout::kInsideAStem;
  }
  // Such a word begins a word of its own (港の/いわしスナック).
  if (KanaCompoundAround(codes, i + 1) == i + 1) return TextLayout::kBetweenWords;
  // The first two kana after a kanji are taken as its okurigana or its suffix (帰り, 父さん), unless the first is a
  // particle (鼻を), and the first after katakana as its particle or suffix (レベルが).
  const bool katakanaWord = before == Script::Katakana && !(codes[i] == U'ー' && ScriptOf(codes[i - 1]) != before);
  const bool okurigana = before == Script::Kanji || katakanaWord ||
                         (i > 0 && ScriptOf(codes[i - 1]) == Script::Kanji && !IsParticle(codes[i]));
  if (after == Script::Hiragana) {
    if (okurigana) return TextLayout::kAfterAStem;
    return FollowsAStem(codes, i) ? TextLayout::kAmongItsKana : TextLayout::kAmongKana;
  }
  if (IsHonorific(codes, i) || before == after) return TextLayout::kInsideAStem;
  const bool compound = before == Script::Hiragana && after == Script::Kanji && i > 0 &&
                        ScriptOf(codes[i - 1]) == Script::Kanji && !IsParticle(codes[i]);
  return compound ? TextLayout::kAmongItsKana : TextLayout::kBetweenWords;
}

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
                        .isMark = IsClosingMark(code),
                        .breakAfter = breaks[i] == LINEBREAK_ALLOWBREAK ? SeamAfter(codes, i) : kNoBreak,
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
  // Where the line may break last, with a seam at least as good as each.
  std::array<std::size_t, kBetweenWords + 1> lastBreak{};
  float pen = 0;
  for (std::size_t i = 0; i < _characters.size();) {
    const Character& character = _characters[i];
    const bool overflows = !character.isBlank && i > lineStart && pen + character.advance > width + kTolerance;
    if (overflows) {
      // The best seam whose piece after it a line can hold; a word that no line holds is cut on this one.
      std::size_t at = lineStart;
      for (int seam = kBetweenWords; seam > kNoBreak && at == lineStart; --seam) {
        const std::size_t start = lastBreak[seam];
        const bool fits = seam == kInsideAStem || WidthOf(start, PieceEnd(start, Seam(seam))) <= width + kTolerance;
        if (start > lineStart && fits) at = start;
      }
      if (at > lineStart) {
        i = at;
      } else {
        wordsAreWhole = false;
      }
    } else {
      pen += character.advance;
      ++i;
      for (int seam = kInsideAStem; seam <= character.breakAfter; ++seam) lastBreak[seam] = i;
    }
    if (overflows || character.mustBreakAfter) {
      AddLine(lineStart, i);
      if (character.mustBreakAfter && !overflows) KeepTheLastLineFromStandingAlone(width);
      lineStart = i;
      pen = 0;
    }
  }
  if (lineStart < _characters.size()) {
    AddLine(lineStart, _characters.size());
    KeepTheLastLineFromStandingAlone(width);
  }
  return wordsAreWhole;
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
  _lines.push_back({first, end - first, WidthOf(first, end)});
}

std::size_t TextLayout::PieceEnd(std::size_t first, Seam seam) const {
  std::size_t end = first;
  while (end < _characters.size() && _characters[end].breakAfter < seam && !_characters[end].mustBreakAfter) ++end;
  return std::min(end + 1, _characters.size());
}

float TextLayout::WidthOf(std::size_t first, std::size_t end) const {
  while (end > first && _characters[end - 1].isBlank) --end;
  float width = 0;
  for (std::size_t i = first; i < end; ++i) width += _characters[i].advance;
  return width;
}

// A paragraph's last line of one character and its marks ("う。") takes the end of the line above with it, at the
// latest break of the best seam that leaves that line two characters.
void TextLayout::KeepTheLastLineFromStandingAlone(float width) {
  if (_lines.size() < 2) return;
  const Line last = _lines.back();
  const Line above = _lines[_lines.size() - 2];
  if (above.count > 0 && _characters[above.first + above.count - 1].mustBreakAfter) return;
  const std::size_t end = last.first + last.count;
  const auto characters = [&](std::size_t first, std::size_t stop) {
    return std::ranges::count_if(_characters.begin() + static_cast<std::ptrdiff_t>(first),
                                 _characters.begin() + static_cast<std::ptrdiff_t>(stop),
                                 [](const Character& each) { return !each.isBlank && !each.isMark; });
  };
  if (characters(last.first, end) > 1) return;
  // It parts a word only where the line breaks inside one already: a word comes before a lone character, but a
  // compound that is only guessed does not.
  const int worstSeam = std::min<int>(_characters[last.first - 1].breakAfter, kAmongKana);
  const auto mayPart = [&](int seam) { return seam >= worstSeam || seam == kInACompound; };
  for (int seam = kBetweenWords; seam > kNoBreak; --seam) {
    if (!mayPart(seam)) continue;
    for (std::size_t start = last.first - 1; start > above.first; --start) {
      if (_characters[start - 1].breakAfter < seam || !mayPart(_characters[start - 1].breakAfter)) continue;
      if (characters(above.first, start) < 2) break;
      if (WidthOf(start, end) > width + kTolerance) break;
      if (characters(start, end) < 2) continue;
      _lines.resize(_lines.size() - 2);
      AddLine(above.first, start);
      AddLine(start, end);
      return;
    }
  }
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

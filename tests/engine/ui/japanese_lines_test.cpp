#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "bake/tables/csv.h"
#include "engine/platform/files.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/utf8.h"
#include "support/interface.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

std::u32string Decode(std::string_view text) {
  std::u32string codes;
  for (std::size_t offset = 0; offset < text.size();) codes.push_back(NextCharacter(text, offset));
  return codes;
}

std::string Encode(std::u32string_view codes) {
  std::string text;
  for (const char32_t code : codes) {
    const auto add = [&](unsigned bits) { text.push_back(static_cast<char>(bits)); };
    if (code < 0x80) {
      add(code);
    } else if (code < 0x800) {
      add(0xC0 | (code >> 6)), add(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      add(0xE0 | (code >> 12)), add(0x80 | ((code >> 6) & 0x3F)), add(0x80 | (code & 0x3F));
    } else {
      add(0xF0 | (code >> 18)), add(0x80 | ((code >> 12) & 0x3F)), add(0x80 | ((code >> 6) & 0x3F));
      add(0x80 | (code & 0x3F));
    }
  }
  return text;
}

bool IsKatakana(char32_t code) { return code >= U'\u30A1' && code <= U'\u30FC' && code != U'・'; }
bool IsKanji(char32_t code) { return (code >= U'\u4E00' && code <= U'\u9FFF') || code == U'々'; }
bool IsDigit(char32_t code) { return (code >= U'0' && code <= U'9') || (code >= U'\uFF10' && code <= U'\uFF19'); }
bool IsHiragana(char32_t code) { return code >= U'\u3041' && code <= U'\u309F'; }
bool IsKana(char32_t code) { return IsHiragana(code) || IsKatakana(code); }

/// An honorific お or ご that goes with the kanji after it.
bool IsHonorific(std::u32string_view codes, std::size_t i) {
  return (codes[i] == U'お' || codes[i] == U'ご') && i + 1 < codes.size() && IsKanji(codes[i + 1]);
}

/// A word as Japanese lines keep it: a stem, a run of kanji or of katakana with an honorific or a number before it, and
/// the kana after it: a kanji's okurigana, a verb's endings and the particles that follow a word. One kana between two
/// kanji, unless it is a particle, joins a compound (お気に入り, 引き継ぎ), and a word of a few hiragana that begins a
/// phrase or follows a word's particle joins the katakana after it (おうちメニュー, 港のいわしスナック), unless it ends
/// in a particle or a verb's or adjective's ending. A paragraph's last line may take the compound's second word.
struct Word {
  std::size_t first = 0;
  std::size_t head = 0;  ///< The end of the stem and of the first two kana after a kanji, its okurigana.
  std::size_t end = 0;
  std::size_t joint = 0;  ///< Where the words of a compound of hiragana and katakana meet, which it may part at.
};

std::vector<Word> WordsOf(std::u32string_view codes) {
  constexpr std::u32string_view kParticles = U"をがはでとやものへおご";
  std::vector<Word> words;
  const auto runOf = [&](std::size_t from, auto is) {
    while (from < codes.size() && is(codes[from])) ++from;
    return from;
  };
  // Whether something ends there that a word's particle may follow: a word, a name or a quotation.
  const auto endsAWord = [&](std::size_t at) {
    return IsKana(codes[at]) || IsKanji(codes[at]) || IsDigit(codes[at]) || codes[at] == U'}' ||
           U"」』）"sv.find(codes[at]) != std::u32string_view::npos;
  };
  // The katakana of the compound of hiragana and katakana that begins at `at`, or nothing.
  const auto compoundAt = [&](std::size_t at) -> std::size_t {
    constexpr std::u32string_view kEndings = U"をがはでとやものへにいなるたてばだ";
    const bool begins = at == 0 || !endsAWord(at - 1) ||
                        (at >= 2 && U"のをがはにでとへやも"sv.find(codes[at - 1]) != std::u32string_view::npos &&
                         !IsHiragana(codes[at - 2]) && endsAWord(at - 2));
    const std::size_t katakana = runOf(at, IsHiragana);
    const bool joins = katakana - at >= 2 && katakana - at <= 6 && katakana < codes.size() &&
                       IsKatakana(codes[katakana]) && codes[katakana] != U'ー' &&
                       kEndings.find(codes[katakana - 1]) == std::u32string_view::npos;
    return begins && joins ? katakana : 0;
  };
  // A long-vowel mark after hiragana is one of them (しゅーっ), and を, the particle of an object, ends them.
  const auto endingAt = [&](std::size_t from) {
    while (from < codes.size() && !IsHonorific(codes, from) && compoundAt(from) == 0 &&
           (IsHiragana(codes[from]) || (codes[from] == U'ー' && IsHiragana(codes[from - 1])))) {
      if (codes[from++] == U'を') break;
    }
    return from;
  };
  for (std::size_t i = 0; i < codes.size();) {
    if (const std::size_t katakana = compoundAt(i); katakana != 0) {
      const std::size_t head = runOf(katakana, IsKatakana);
      words.push_back({.first = i, .head = head, .end = endingAt(head), .joint = katakana});
      i = words.back().end;
      continue;
    }
    std::size_t stem = runOf(i, IsDigit);
    if (stem == i && IsHonorific(codes, i)) ++stem;
    if (stem == codes.size() || !(IsKanji(codes[stem]) || IsKatakana(codes[stem]))) {
      i = std::max(stem, i + 1);
      continue;
    }
    Word word{.first = i};
    if (IsKatakana(codes[stem])) {
      word.head = runOf(stem, IsKatakana);
      word.end = endingAt(word.head);
    } else {
      const std::size_t kanji = runOf(stem, IsKanji);
      word.end = endingAt(kanji);
      const bool particle = kanji < word.end && kParticles.find(codes[kanji]) != std::u32string_view::npos;
      word.head = particle ? kanji : std::min(word.end, kanji + 2);
      // A polite ending is no okurigana (見守り/ましょう).
      for (std::size_t at = kanji; at < word.head; ++at) {
        const std::u32string_view rest = codes.substr(at);
        if (rest.starts_with(U"ます") || rest.starts_with(U"まし") || rest.starts_with(U"ませ") ||
            rest.starts_with(U"です") || rest.starts_with(U"でし")) {
          word.head = at;
          break;
        }
      }
      while (word.end < codes.size() && IsKanji(codes[word.end]) && IsHiragana(codes[word.end - 1]) &&
             !IsKanji(codes[word.end - 1]) && word.end >= 2 && IsKanji(codes[word.end - 2]) &&
             kParticles.find(codes[word.end - 1]) == std::u32string_view::npos) {
        word.end = endingAt(runOf(word.end, IsKanji));
      }
    }
    words.push_back(word);
    i = word.end;
  }
  return words;
}

/// A Japanese text broken at one width, as lines of characters.
struct Broken {
  Broken(std::string_view text, float ems) : codes(Decode(text)) {
    layout.Shape(Text::GetFont()->GetTypeface(), text);
    whole = layout.Break(ems);
    for (const TextLayout::Line& line : layout.Lines()) lines.push_back(codes.substr(line.first, line.count));
  }

  /// The lines joined with "/" at each break that is not a newline.
  std::string Shown() const {
    std::string shown;
    for (const std::u32string& line : lines) {
      if (!shown.empty() && !shown.ends_with('\n')) shown += '/';
      shown += Encode(line);
    }
    return shown;
  }

  /// Whether `word` begins on one line and ends on the next.
  bool Splits(std::u32string_view word) const {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      const std::u32string joint = lines[i] + lines[i + 1];
      for (std::size_t at = joint.find(word); at != std::u32string::npos; at = joint.find(word, at + 1)) {
        if (at < lines[i].size() && at + word.size() > lines[i].size()) return true;
      }
    }
    return false;
  }

  bool MayBreakAfter(std::size_t i) const {
    return layout.Characters({.count = codes.size()})[i].breakAfter != TextLayout::kNoBreak;
  }

  float Width(std::u32string_view part) const {
    TextLayout measure;
    measure.Shape(Text::GetFont()->GetTypeface(), Encode(part));
    measure.Break(TextLayout::kUnbounded);
    return measure.Width();
  }

  std::u32string codes;
  TextLayout layout;
  bool whole = false;
  std::vector<std::u32string> lines;
};

// The widths in ems that the game's boxes give their texts: a narrow button's label to a dialog's line.
std::vector<float> Widths() {
  std::vector<float> widths;
  for (float ems = 7; ems <= 26; ems += 0.5f) widths.push_back(ems);
  return widths;
}

constexpr std::u32string_view kNoLineBegins = U"ーぁぃぅぇぉっゃゅょァィゥェォッャュョ、。！？」』）…";
constexpr std::u32string_view kMarks = U"、。！？」』）…：；";
constexpr std::u32string_view kOpening = U"「『（";

/// What every broken Japanese text must hold to. Empty when it does.
std::string Faults(const Broken& broken, float ems) {
  const std::u32string_view codes = broken.codes;
  const std::vector<Word> words = WordsOf(codes);
  const auto withItsMarks = [&](std::size_t first, std::size_t end) {
    if (first > 0 && kOpening.find(codes[first - 1]) != std::u32string_view::npos) --first;
    while (end < codes.size() && kMarks.find(codes[end]) != std::u32string_view::npos) ++end;
    // And what the rules of every script keep with it (に /usr).
    while (end < codes.size() && !broken.MayBreakAfter(end - 1) && !IsKana(codes[end]) && !IsKanji(codes[end])) ++end;
    return broken.Width(codes.substr(first, end - first));
  };
  const auto partsAWord = [&](std::size_t at, const Word& word) {
    return word.first < at && at < word.end &&
           (withItsMarks(word.first, word.end) <= ems ||
            (at < word.head && at != word.joint && withItsMarks(word.first, word.head) <= ems));
  };
  const auto isLetter = [](char32_t code) { return code < 0x80 && std::isalnum(static_cast<int>(code)); };
  // Whether the rules let a line begin at `at`.
  const auto mayBreakAt = [&](std::size_t at) {
    const char32_t before = codes[at - 1], after = codes[at];
    return kNoLineBegins.find(after) == std::u32string_view::npos &&
           kOpening.find(before) == std::u32string_view::npos && !(isLetter(before) && isLetter(after)) &&
           !(IsDigit(before) && (IsKatakana(after) || IsKanji(after))) &&
           std::ranges::none_of(words, [&](const Word& word) { return partsAWord(at, word); });
  };
  const auto charactersIn = [&](std::size_t first, std::size_t end) {
    return std::count_if(codes.begin() + first, codes.begin() + end, [](char32_t code) {
      return code != U'\n' && code != U' ' && code != U'　' && kMarks.find(code) == std::u32string_view::npos;
    });
  };
  std::string faults;
  std::size_t lineStart = 0;
  for (std::size_t i = 1; i < broken.lines.size(); ++i) {
    const std::u32string& line = broken.lines[i];
    const std::u32string& above = broken.lines[i - 1];
    lineStart += above.size();
    const bool afterNewline = above.ends_with(U'\n');
    if (!line.empty() && !afterNewline && kNoLineBegins.find(line.front()) != std::u32string_view::npos) {
      faults += " a line begins with " + Encode(line.substr(0, 1)) + ";";
    }
    if (!line.empty() && !above.empty() && IsDigit(above.back()) &&
        (IsKatakana(line.front()) || IsKanji(line.front()))) {
      faults += " a number is parted from its counter " + Encode(line.substr(0, 1)) + ";";
    }
    if (afterNewline) continue;
    const bool endsItsParagraph = i + 1 == broken.lines.size() || line.ends_with(U'\n');
    // A line that can hold a word with its brackets and marks holds it whole, and one that cannot parts it among the
    // kana that end it, where its stem and okurigana fit a line.
    for (const Word& word : words) {
      if (lineStart <= word.first || lineStart >= word.end) continue;
      const std::string shown = Encode(codes.substr(word.first, lineStart - word.first)) + "/" +
                                Encode(codes.substr(lineStart, word.end - lineStart));
      if (lineStart == word.joint && endsItsParagraph) continue;
      if (withItsMarks(word.first, word.end) <= ems) {
        faults += " " + shown + " is split;";
      } else if (lineStart < word.head && lineStart != word.joint && withItsMarks(word.first, word.head) <= ems) {
        faults += " " + shown + " is split in its stem;";
      }
    }
    // A paragraph's last line holds two characters where the rules let the line above give it more.
    const std::size_t aboveStart = lineStart - above.size();
    const std::size_t lineEnd = lineStart + line.size() - (line.ends_with(U'\n') ? 1 : 0);
    if (!endsItsParagraph || charactersIn(lineStart, lineEnd) > 1) continue;
    for (std::size_t at = lineStart - 1; at > aboveStart; --at) {
      if (broken.Width(codes.substr(at, lineEnd - at)) > ems) break;
      if (charactersIn(aboveStart, at) >= 2 && charactersIn(at, lineEnd) >= 2 && mayBreakAt(at)) {
        faults += " its last line stands alone, where " + Encode(codes.substr(at, lineEnd - at)) + " could stand;";
        break;
      }
    }
  }
  return faults;
}

TEST(JapaneseLines, KeepEachWordWholeAndNoMarkOrLoneCharacterAtALinesStart) {
  const support::InterfaceStage stage;
  struct Case {
    const char* text;
    const char* word;  ///< Stays on one line at every width that holds it.
  };
  const Case cases[] = {
      {"ディスク遊びをやめて、おうちに帰りますか？", "帰りますか？"},
      {"ビスケットの間", "ビスケット"},
      {"{0}に、少しだけおこづかい。お父さんにはないしょよ。", "お父さん"},
      {"ありがとうございます！すぐに着せますか？", "着せますか？"},
      {"毛なみにチャームポイントをつけよう。", "チャームポイント"},
      {"オーナーレベル{0}でオープン", "オープン"},
      {"おなかがいっぱいみたい。またあとであげよう。", "う。"},
      {"頭やせなかにふれたまま、やさしく左右になでましょう。どの子にも、お気に入りの場所があります。", "お気に入り"},
      {"もっとなでてほしいみたい。あと2回、ハートをあふれさせましょう！", "2回、"},
      {"洋服屋さんがオープン！服やぼうし、首輪を買って、おうちメニューできせかえましょう。", "おうちメニュー"},
      {"{0}が「おかわり」をおぼえました！", "」を"},
      {"ディスクのキャッチ距離を合計500mにしよう。", "mに"},
      {"ドラッグしてはねをゆらしましょう。ときどき、つかまえさせてあげて。", "ゆらしましょう。"},
      {"おもちゃがすりきれてしまいました。たくさん遊んだね。", "ました。"},
      {"何曜日でも、つけあわせまでそろったごちそうを。", "った"},
      {"もようがえができるようになりました！かべやゆか、部屋のテーマを変えてみましょう。", "ました！"},
  };
  for (const Case& each : cases) {
    const std::u32string word = Decode(each.word);
    for (const float ems : Widths()) {
      const Broken broken(each.text, ems);
      if (broken.Width(word) > ems) continue;
      EXPECT_FALSE(broken.Splits(word)) << broken.Shown() << " at " << ems << " ems";
      EXPECT_EQ(Faults(broken, ems), "") << broken.Shown() << " at " << ems << " ems";
    }
  }
  // A word wider than the line breaks where the kana allow, not by shrinking the text.
  const Broken narrow("チャームポイント", 3);
  EXPECT_EQ(narrow.Shown(), "チャー/ムポイ/ント");
}

// Every Japanese text of the game, its screens' and its tables', at every width that its boxes give.
TEST(JapaneseLines, EveryJapaneseTextOfTheGameBreaksByTheRules) {
  const support::InterfaceStage stage;
  const fs::path root = fs::weakly_canonical(files::ProgramFolder() + "/../../../assets");
  int texts = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".csv") continue;
    const bake::CsvTable table(entry.path().string(), *files::ReadText(entry.path().string()));
    for (const bake::CsvTable::Row& row : table.Rows()) {
      for (std::size_t column = 0; column < table.Columns().size(); ++column) {
        const std::string& cell = row.cells[column];
        if (!bake::IsLanguageColumn(table.Columns()[column]) || !std::ranges::any_of(Decode(cell), IsKana)) continue;
        ++texts;
        for (const float ems : Widths()) {
          const Broken broken(cell, ems);
          if (!broken.whole) continue;  // A word that no line holds shrinks the text in its box until one does.
          const std::string faults = Faults(broken, ems);
          EXPECT_EQ(faults, "") << table.Where(row) << ": " << broken.Shown() << " at " << ems << " ems";
          if (!faults.empty()) break;
        }
      }
    }
  }
  EXPECT_GT(texts, 1000);
}

}  // namespace
}  // namespace engine

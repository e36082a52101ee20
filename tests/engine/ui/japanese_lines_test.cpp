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
bool IsKanji(char32_t code) { return code >= U'\u4E00' && code <= U'\u9FFF'; }
bool IsDigit(char32_t code) { return (code >= U'0' && code <= U'9') || (code >= U'\uFF10' && code <= U'\uFF19'); }
bool IsKana(char32_t code) { return (code >= U'\u3041' && code <= U'\u309F') || IsKatakana(code); }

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
  std::string faults;
  for (std::size_t i = 1; i < broken.lines.size(); ++i) {
    const std::u32string& line = broken.lines[i];
    const bool afterNewline = broken.lines[i - 1].ends_with(U'\n');
    if (!line.empty() && !afterNewline && kNoLineBegins.find(line.front()) != std::u32string_view::npos) {
      faults += " a line begins with " + Encode(line.substr(0, 1)) + ";";
    }
    const std::u32string& above = broken.lines[i - 1];
    if (!line.empty() && !above.empty() && IsDigit(above.back()) &&
        (IsKatakana(line.front()) || IsKanji(line.front()))) {
      faults += " a number is parted from its counter " + Encode(line.substr(0, 1)) + ";";
    }
    const bool endsItsParagraph = i + 1 == broken.lines.size() || line.ends_with(U'\n');
    const auto characters = std::ranges::count_if(line, [](char32_t code) {
      return code != U'\n' && code != U' ' && code != U'　' && kMarks.find(code) == std::u32string_view::npos;
    });
    // Unless it could take more only by splitting a word of katakana, which comes first.
    const bool afterAWord = !broken.lines[i - 1].empty() && IsKatakana(broken.lines[i - 1].back());
    if (endsItsParagraph && !afterNewline && characters < 2 && !afterAWord) faults += " its last line stands alone;";
  }
  // A run of katakana is one word, and a line that can hold it with its brackets and marks holds it whole.
  const std::u32string_view codes = broken.codes;
  for (std::size_t start = 0; start < codes.size();) {
    std::size_t end = start;
    while (end < codes.size() && IsKatakana(codes[end])) ++end;
    if (end - start > 1) {
      const std::size_t first =
          start > 0 && kOpening.find(codes[start - 1]) != std::u32string_view::npos ? start - 1 : start;
      std::size_t last = end;
      while (last < codes.size() && kMarks.find(codes[last]) != std::u32string_view::npos) ++last;
      const std::u32string_view word = codes.substr(start, end - start);
      if (broken.Width(codes.substr(first, last - first)) <= ems && broken.Splits(word)) {
        faults += " " + Encode(word) + " is split;";
      }
    }
    start = std::max(end, start + 1);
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
      {"もっとなでてほしいみたい。あと2回、ハートをあふれさせましょう！", "あと2回"},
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

/*
 * Turns one word of a script into a `Target` and back into text. The first character picks the
 * form, and a word that fits no other is tried as two numbers around a comma. A `Facing` target
 * keeps its whole word in `name`, which `Who` and `What` split again when asked.
 */
#include "playtest/target.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace playtest {
namespace {

bool IsQuoted(std::string_view word) { return word.size() >= 2 && word.front() == '"' && word.back() == '"'; }

}  // namespace

std::optional<Target> Target::Parse(std::string_view word) {
  if (word.size() < 2) return std::nullopt;
  if (word.front() == '@') return Target{Kind::TextId, std::string(word.substr(1))};
  if (word.front() == '/') {
    const std::size_t turn = word.find('>');
    if (turn == std::string_view::npos) return Target{Kind::Path, std::string(word)};
    const std::string_view what = word.substr(turn + 1);
    // Both sides of the '>' need more than a lone slash: "/a>/b" has its '>' at 2 and passes,
    // while "/>player" has it at 1 and "/a>/" leaves just "/".
    if (turn < 2 || !(what == "player" || (what.size() >= 2 && what.front() == '/'))) return std::nullopt;
    return Target{Kind::Facing, std::string(word)};
  }
  if (IsQuoted(word)) return Target{Kind::Text, Unquote(word)};

  const std::size_t comma = word.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<double> x = engine::ParseNumber(word.substr(0, comma));
  const std::optional<double> y = engine::ParseNumber(word.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return Target(engine::Vec2(*x, *y));
}

std::string Target::Describe() const {
  if (kind == Kind::Point) return engine::Format("{0},{1}", point.x, point.y);
  return kind == Kind::Text ? '"' + name + '"' : kind == Kind::TextId ? '@' + name : name;
}

// The view points into `name`, so it lasts no longer than the target. Without a '>' this and
// `What` both give the whole name.
std::string_view Target::Who() const { return std::string_view(name).substr(0, name.find('>')); }

std::string_view Target::What() const { return std::string_view(name).substr(name.find('>') + 1); }

std::string Unquote(std::string_view word) {
  if (!IsQuoted(word)) return std::string(word);
  std::string text;
  for (std::size_t i = 1; i + 1 < word.size(); ++i) {
    // A backslash right before the closing quote has nothing to escape and stays as it is.
    const bool escaped = word[i] == '\\' && i + 2 < word.size();
    if (escaped) ++i;
    text += escaped && word[i] == 'n' ? '\n' : word[i];
  }
  return text;
}

}  // namespace playtest

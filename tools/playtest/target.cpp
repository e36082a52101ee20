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
  if (word.front() == '/') return Target{Kind::Path, std::string(word)};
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

std::string Unquote(std::string_view word) {
  if (!IsQuoted(word)) return std::string(word);
  std::string text;
  for (std::size_t i = 1; i + 1 < word.size(); ++i) {
    const bool escaped = word[i] == '\\' && i + 2 < word.size();
    if (escaped) ++i;
    text += escaped && word[i] == 'n' ? '\n' : word[i];
  }
  return text;
}

}  // namespace playtest
